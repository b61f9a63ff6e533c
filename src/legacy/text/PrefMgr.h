// The older framework's preferences.
#pragma once

namespace PrefMgr {

/// No build is marked as one for production, so the crash icon and the log console are always there.
inline bool IsProdVersion()
{
    return false;
}

}  // namespace PrefMgr
