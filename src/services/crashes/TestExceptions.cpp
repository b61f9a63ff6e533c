/*
 * Describes the throwing methods so that they can be called by name, and holds the delayed throw.
 */
#include "services/crashes/TestExceptions.h"

#include "engine/reflection/TypeBuilder.h"

namespace VEXO {

void DebugCrashTest::Describe(TypeBuilder<DebugCrashTest>& type)
{
    type.Base<Component>()
        .Method("Crash", &DebugCrashTest::Crash)
        .Method("ThrowException", &DebugCrashTest::ThrowException);
}

namespace CrashReporting::Testing {

void ThrowMeAnException::Describe(TypeBuilder<ThrowMeAnException>& type)
{
    type.Base<Component>().Method("First", &ThrowMeAnException::First);
}

Routine ThrowMeAnException::ThrowLater()
{
    constexpr float Delay = 2.0F;
    co_await Seconds(Delay);
    // Comes after the wait, so the exception leaves a resumed routine rather than `OnStart`.
    First();
}

}  // namespace CrashReporting::Testing
}  // namespace VEXO
