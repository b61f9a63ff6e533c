#include "services/support/SupportReporter.h"

#include "engine/base/Text.h"
#include "engine/network/Http.h"
#include "engine/platform/Device.h"
#include "engine/reflection/TypeBuilder.h"
#include "services/dumps/DataPersistenceDumper.h"
#include "services/support/SupportSettings.h"

namespace VEXO::Castellune {
namespace {

constexpr const char* ReportPath = "/upload/uploadxxx.php";

}  // namespace

void SupportReporter::Describe(TypeBuilder<SupportReporter>& type)
{
    type.Base<Component>().Inject(&SupportReporter::dataDumper).Field("settings", &SupportReporter::settings);
}

bool SupportReporter::Offered() const
{
    return settings && settings->Offered();
}

void SupportReporter::Send(const std::string& name)
{
    if (Offered() && !UnderWay()) {
        upload = Start(UploadReport(name));
    }
}

Routine SupportReporter::UploadReport(std::string name)
{
    const Http::Reply reply = GetHttp().Send(
        HttpRequest::PostJson("https://" + settings->reportHost + ReportPath, dataDumper->DumpData(name).ToJson()));
    while (!reply->isDone) {
        co_await NextFrame{};
    }
    const std::string body = reply->Failed() ? "Failed to upload debug report : " + reply->error : reply->body;
    if (reply->Failed()) {
        Log::Exception(Error(body));
    }
    SendReportIDbyMail(name, body);
}

void SupportReporter::SendReportIDbyMail(const std::string& name, const std::string& body) const
{
    GetDevice().OpenLink(fmt::format("mailto:{}?subject={}&body={}", settings->supportAddress,
                                     MyEscapeURL(settings->subjectPrefix + name), MyEscapeURL(body)));
}

std::string SupportReporter::MyEscapeURL(std::string_view text)
{
    // Form text with its spaces as "%20" rather than "+": a plain percent-escape.
    return EscapeUrlText(text);
}

void SupportReporterInstaller::Describe(TypeBuilder<SupportReporterInstaller>& type)
{
    type.Base<Installer>().Field("supportReporter", &SupportReporterInstaller::service);
}

}  // namespace VEXO::Castellune
