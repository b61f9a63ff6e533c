// What sets the crash icon and the log console up.
#pragma once

#include <string>

#include "core/Engine.h"
#include "engine/injection/Container.h"

namespace VEXO {

class LogConsole;

/// Binds the console, and a string serializer unless there is one.
class CrashReporterInstaller final : public Installer {
public:
    static void Describe(TypeBuilder<CrashReporterInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    Handle<LogConsole> consoleDisplay;
};

namespace CrashReporting {

class CrashNotification;

namespace SystemInfoUtil {

std::string GetDeviceModel();
/// Always "N/A": the game never identifies a child's device.
std::string GetDeviceUniqueIdentifier();

}  // namespace SystemInfoUtil

namespace Castellune {

/// Switches the icon and the console on, except in a production build.
class CrashReportingActivator final : public Component {
public:
    static void Describe(TypeBuilder<CrashReportingActivator>& type);

private:
    void OnCreated() override;

    Handle<CrashNotification> notification;
    Handle<LogConsole> consoleDisplay;
};

}  // namespace Castellune
}  // namespace CrashReporting
}  // namespace VEXO

/// Obsolete: a scene that still holds one is told so when it starts.
class CrashReporterScript final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CrashReporterScript>& type);

    static std::string GetVersion();

private:
    void OnStart() override;

    std::string appID;
};
