// The parents' support page: the account's identifier and the game's version, and the button that sends a report.
#pragma once

#include <string>

#include "core/Engine.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace VEXO::Castellune {
class SupportReporter;
}

namespace VEXO::IntroMenu::AccountManagement {
class AccountManager;
}

class OptionManager final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<OptionManager>& type);

    /// The report itself belongs to the run, so that its mail opens even after the page has closed.
    void SendBugReport();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;
    std::string ReportName() const;
    void ShowProgress();

    /// The account's identifier, and nothing else: the report is named after it and the build's.
    engine::Handle<engine::Text> userUuid;
    /// The game's version, as home shows it.
    engine::Handle<engine::Text> version;
    /// Optional; hidden unless a report is offered, and dimmed while one is under way.
    engine::Handle<engine::Button> sendButReport;
    /// Optional; shown while a report is under way, which may be for as long as a minute.
    engine::Handle<engine::SceneObject> sending;
    engine::Handle<VEXO::IntroMenu::AccountManagement::AccountManager> accountManager;
    engine::Handle<VEXO::Castellune::SupportReporter> reporter;
};
