// The parents' support report: the stored records go to the report host, and a mail to support names them.
#pragma once

#include <string>
#include <string_view>

#include "core/Engine.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace VEXO {
class DataPersistenceDumper;
}

namespace VEXO::Castellune {
struct SupportSettings;
}

namespace VEXO::IntroMenu::AccountManagement {
class AccountManager;
}

class OptionManager final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<OptionManager>& type);

    /// Each call makes a report of its own.
    void SendBugReport() { Start(UploadReport()); }
    /// The mail's body is the host's reply, or why there was none.
    engine::Routine UploadReport();
    void SendReportIDbyMail(const std::string& body) const;
    /// Mail programs do not read "+" as a space.
    static std::string MyEscapeURL(std::string_view text);

private:
    void OnStart() override;
    void OnDestroyed() override;
    std::string ReportName() const;

    /// These two show the account's and the build's identifiers, and nothing else: the report is named after them.
    engine::Handle<engine::Text> userUuid;
    engine::Handle<engine::Text> buildUuid;
    /// Optional; hidden unless the settings offer the report.
    engine::Handle<engine::Button> sendButReport;
    engine::Handle<VEXO::IntroMenu::AccountManagement::AccountManager> accountManager;
    engine::Handle<VEXO::DataPersistenceDumper> dataDumper;
    engine::Asset<VEXO::Castellune::SupportSettings> settings;
};
