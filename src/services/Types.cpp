/*
 * Enters the service, debug and test components in the type registry, each under a fixed name. It
 * is one flat list with no conditions, so a call adds every entry or stops at the first that
 * throws. Each name is the class's own name without its namespaces, written out as a string;
 * renaming a class in code therefore leaves its registered name as it was until the string is
 * changed too.
 */
#include "services/Types.h"

#include "engine/reflection/TypeRegistry.h"
#include "services/account/AccountInstaller.h"
#include "services/account/AccountManager.h"
#include "services/analytics/AnalyticsInstaller.h"
#include "services/analytics/ChessAnalyticsMgr.h"
#include "services/analytics/LoggerServiceBehaviour.h"
#include "services/benches/AudioClipMemoryTest.h"
#include "services/benches/BackendTester.h"
#include "services/benches/ProfileTester.h"
#include "services/benches/ScTest.h"
#include "services/benches/TestAnimsManager.h"
#include "services/crashes/CrashNotification.h"
#include "services/crashes/CrashReporting.h"
#include "services/crashes/TestExceptions.h"
#include "services/debug/ChessPieceDebugMenu.h"
#include "services/debug/GameDebugMenus.h"
#include "services/debug/InventoryDebugMenu.h"
#include "services/debug/ProfileSwitcherDebugger.h"
#include "services/debug/SaveDebugMenu.h"
#include "services/debug/WorldDebugMenus.h"
#include "services/diagnostics/MemoryMonitoringTool.h"
#include "services/dumps/DataDumpViewPopup.h"
#include "services/dumps/DataDumperView.h"
#include "services/dumps/DataPersistenceDumper.h"
#include "services/support/OptionManager.h"
#include "services/support/SupportReporter.h"
#include "services/support/SupportSettings.h"

namespace VEXO::Castellune {

// The registry belongs to the caller and is only added to here. There are more entries than
// service headers above, since one header may declare several of the types.
void RegisterServicesTypes(engine::TypeRegistry& types)
{
    types.Add<AccountInstaller>("AccountInstaller");
    // IntroMenu is found in VEXO, the namespace around this one. AccountInstaller also binds this
    // class in its container, which is separate from the entry here.
    types.Add<IntroMenu::AccountManagement::AccountManager>("AccountManager");
    types.Add<Analytics::AnalyticsInstaller>("AnalyticsInstaller");
    types.Add<ChessAnalyticsInstaller>("ChessAnalyticsInstaller");
    types.Add<ChessAnalyticsMgr>("ChessAnalyticsMgr");
    types.Add<DataPersistenceDumper>("DataPersistenceDumper");
    // An installer is a class of its own beside the service it installs, so the pair needs two
    // entries; the same goes for SupportReporter below.
    types.Add<DataPersistenceDumperInstaller>("DataPersistenceDumperInstaller");
    types.Add<OptionManager>("OptionManager");
    types.Add<SupportReporter>("SupportReporter");
    types.Add<SupportReporterInstaller>("SupportReporterInstaller");
    types.Add<SupportSettings>("SupportSettings");
    types.Add<Analytics::LoggerServiceBehaviour>("LoggerServiceBehaviour");
    types.Add<CrashReporterInstaller>("CrashReporterInstaller");
    types.Add<CrashReporterScript>("CrashReporterScript");
    types.Add<CrashReporting::CrashNotification>("CrashNotification");
    // The Castellune named here is the one inside CrashReporting, not the namespace this function
    // stands in, so the full path is needed.
    types.Add<CrashReporting::Castellune::CrashReportingActivator>("CrashReportingActivator");
    types.Add<CrashReporting::Testing::ThrowMeAnException>("ThrowMeAnException");
    types.Add<DebugCrashTest>("DebugCrashTest");
    types.Add<DataDumperButton>("DataDumperButton");
    types.Add<DataDumperDebugButton>("DataDumperDebugButton");
    types.Add<DataDumperView>("DataDumperView");
    types.Add<DataDumpPopupButton>("DataDumpPopupButton");
    types.Add<DataDumpViewPopup>("DataDumpViewPopup");
    // The debug menus, like the testers further down, are registered with no preprocessor
    // condition around them, so they are known by name wherever this function runs.
    types.Add<ChessAnalyticDebug>("ChessAnalyticDebug");
    types.Add<ChessAnalyticDebugButton>("ChessAnalyticDebugButton");
    types.Add<ChessPieceDebugMenu>("ChessPieceDebugMenu");
    types.Add<ChessPieceIncrementer>("ChessPieceIncrementer");
    types.Add<DebugPanel>("DebugPanel");
    types.Add<DemoDebugMenu>("DemoDebugMenu");
    types.Add<DemoDebugSceneButton>("DemoDebugSceneButton");
    types.Add<GameDebugMenu>("GameDebugMenu");
    types.Add<InventoryDebugMenu>("InventoryDebugMenu");
    types.Add<InventoryItemDebug>("InventoryItemDebug");
    types.Add<ProfileSwitcherDebugger>("ProfileSwitcherDebugger");
    types.Add<SaveDebugMenu>("SaveDebugMenu");
    types.Add<WorldDebugMenu>("WorldDebugMenu");
    types.Add<MemoryMonitoringTool>("MemoryMonitoringTool");
    types.Add<AudioClipMemoryTest>("AudioClipMemoryTest");
    // Two namespaces are dropped from the name here. A class of the same short name from another
    // namespace would end up with the same string if it followed this pattern.
    types.Add<Backend::Testing::AccountSerializationTester>("AccountSerializationTester");
    types.Add<Backend::Testing::BackendTester>("BackendTester");
    types.Add<ProfileTester>("ProfileTester");
    types.Add<ScTest>("ScTest");
    types.Add<TestAnimsManager>("TestAnimsManager");
    types.Add<TestAsset>("TestAsset");
}

}  // namespace VEXO::Castellune
