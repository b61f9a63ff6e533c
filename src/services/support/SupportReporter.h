// The support report's way: every stored record goes to the report host, then a mail to support carries the reply.
#pragma once

#include <string>
#include <string_view>

#include "core/injection/ServiceInstaller.h"

namespace VEXO {
class DataPersistenceDumper;
}

namespace VEXO::Castellune {

struct SupportSettings;

/// Lives as long as the run, not the parents' corner: a grown-up may close the corner before the host answers, and
/// the mail must open all the same. One report at a time.
class SupportReporter final : public Component {
public:
    static void Describe(TypeBuilder<SupportReporter>& type);

    /// A report is offered only when it can go all the way: uploaded, and then followed by its mail.
    bool Offered() const;
    /// From the press until its mail has been opened.
    bool UnderWay() const { return upload.IsRunning(); }
    /// The report and its mail are named `name`. Nothing happens while a report is under way, or where none is
    /// offered, so that one press sends one report.
    void Send(const std::string& name);

    /// Mail programs do not read "+" as a space.
    static std::string MyEscapeURL(std::string_view text);

private:
    /// The mail's body is the host's reply, or why there was none.
    Routine UploadReport(std::string name);
    void SendReportIDbyMail(const std::string& name, const std::string& body) const;

    Handle<DataPersistenceDumper> dataDumper;
    Asset<SupportSettings> settings;
    Task upload;
};

class SupportReporterInstaller final : public ServiceInstaller<SupportReporter> {
public:
    static void Describe(TypeBuilder<SupportReporterInstaller>& type);
};

}  // namespace VEXO::Castellune
