#pragma once

namespace VEXO {

/// For a component that wants to hear from the saver on its own object.
class ISaveCallbackReceiver {
public:
    virtual ~ISaveCallbackReceiver() = default;

    /// What this changes in saved fields is saved.
    virtual void OnBeforeSave() = 0;
    /// Savers wake early, so this usually comes before the receiver's `OnCreated`; it has been injected by then.
    virtual void OnAfterLoad() = 0;
};

}  // namespace VEXO
