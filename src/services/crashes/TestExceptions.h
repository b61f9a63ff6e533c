// Components that throw on purpose, to try the crash icon and the console.
#pragma once

#include "core/Engine.h"

namespace VEXO {

/// For the buttons of a debug page.
class DebugCrashTest final : public Component {
public:
    static void Describe(TypeBuilder<DebugCrashTest>& type);

    /// This platform offers no way to force a native crash.
    void Crash(int /*kind*/) {}
    void ThrowException() { throw Error("Debug Test Exception"); }
};

namespace CrashReporting::Testing {

/// Throws from a routine two seconds after it starts. `First` throws at once, from four calls deep.
class ThrowMeAnException final : public Component {
public:
    static void Describe(TypeBuilder<ThrowMeAnException>& type);

    void First() { Second(); }
    void Second() { Third(); }
    void Third() { Fourth(); }
    void Fourth() { throw Error("Boom!"); }

private:
    void OnStart() override { Start(ThrowLater()); }
    Routine ThrowLater();
};

}  // namespace CrashReporting::Testing
}  // namespace VEXO
