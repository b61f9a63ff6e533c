/*
 * Binds what crash display needs in the container, and decides at creation whether the icon and
 * the console are on. The installer and the activator each hold their own link to the console, and
 * neither calls the other. The obsolete reporter component does no reporting and only explains
 * what to use in its place.
 */
#include "services/crashes/CrashReporting.h"

#include "core/serialization/Serializors.h"
#include "engine/platform/Device.h"
#include "engine/reflection/TypeBuilder.h"
#include "legacy/text/PrefMgr.h"
#include "services/crashes/CrashNotification.h"
#include "shell/boot/BuildEnv.h"
#include "shell/debug/LogConsole.h"

namespace VEXO {

void CrashReporterInstaller::Describe(TypeBuilder<CrashReporterInstaller>& type)
{
    type.Base<Installer>().Field("consoleDisplay", &CrashReporterInstaller::consoleDisplay);
}

void CrashReporterInstaller::InstallBindings(Container& container)
{
    // The console is bound by reference to the linked object, so the link must be set before the
    // installer runs.
    container.Bind<LogConsole>(*consoleDisplay);
    // A serializer that is already bound wins, so whether this one is used depends on the order of
    // the installers.
    if (!container.HasBinding<ISerializor<std::string>>()) {
        container.BindNew<ISerializor<std::string>, JsonSerializor>();
    }
}

}  // namespace VEXO

namespace VEXO::CrashReporting {

std::string SystemInfoUtil::GetDeviceModel()
{
    return GetDevice().Model();
}

std::string SystemInfoUtil::GetDeviceUniqueIdentifier()
{
    return "N/A";
}

void Castellune::CrashReportingActivator::Describe(TypeBuilder<CrashReportingActivator>& type)
{
    type.Base<Component>()
        .Field("notification", &CrashReportingActivator::notification)
        .Field("consoleDisplay", &CrashReportingActivator::consoleDisplay);
}

void Castellune::CrashReportingActivator::OnCreated()
{
    // Both switches are set either way, so whatever state the scene was stored with is overridden.
    // In a production build that also means turning off an icon or a console that was left on.
    const bool isDevelopment = !PrefMgr::IsProdVersion();
    notification->active = isDevelopment;
    consoleDisplay->SetActive(isDevelopment);
}

}  // namespace VEXO::CrashReporting

void CrashReporterScript::Describe(engine::TypeBuilder<CrashReporterScript>& type)
{
    type.Base<Component>().Field("appID", &CrashReporterScript::appID);
}

std::string CrashReporterScript::GetVersion()
{
    return VEXO::BuildEnv::Instance().GetFullVersionNumber();
}

void CrashReporterScript::OnStart()
{
    // Logged before the throw, which ends the method. This message names the application and the
    // product and says how to replace the component, while the exception's own text does not.
    engine::Log::Error(
        fmt::format("The crash reporter is obsolete. Report through the engine's log instead: give application \"{}\" "
                    "(product \"{}\") a CrashNotification and a CrashReportingActivator, then remove this component.",
                    appID, VEXO::BuildEnv::Instance().GetBuildProductId()));
    throw engine::NotSupportedError("The CrashReporterScript is no longer supported");
}
