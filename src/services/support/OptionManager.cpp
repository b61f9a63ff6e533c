#include "services/support/OptionManager.h"

#include "engine/base/Text.h"
#include "engine/network/Http.h"
#include "engine/platform/Device.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/account/AccountManager.h"
#include "services/dumps/DataPersistenceDumper.h"
#include "services/support/SupportSettings.h"

using namespace engine;

namespace {

constexpr const char* ReportPath = "/upload/uploadxxx.php";

}  // namespace

void OptionManager::Describe(TypeBuilder<OptionManager>& type)
{
    type.Base<Component>()
        .Inject(&OptionManager::accountManager)
        .Inject(&OptionManager::dataDumper)
        .Field("settings", &OptionManager::settings)
        .Field("userUuid", &OptionManager::userUuid)
        .Field("buildUuid", &OptionManager::buildUuid)
        .Field("sendButReport", &OptionManager::sendButReport)
        .Method("SendBugReport", &OptionManager::SendBugReport);
}

void OptionManager::OnStart()
{
    userUuid->SetText(accountManager->CurrentAccount().UUID());
    buildUuid->SetText(GetDevice().BuildIdentifier());
    if (sendButReport) {
        // Otherwise a press would seem to do nothing: without both settings no mail opens to show what became of it.
        sendButReport->object().SetActive(settings->Offered());
        sendButReport->onClick.Add(this, &OptionManager::SendBugReport);
    }
}

void OptionManager::OnDestroyed()
{
    if (sendButReport) {
        sendButReport->onClick.Clear();
    }
}

std::string OptionManager::ReportName() const
{
    return userUuid->GetText() + "_" + buildUuid->GetText();
}

Routine OptionManager::UploadReport()
{
    if (settings->reportHost.empty()) {
        SendReportIDbyMail({});
        co_return;
    }
    const Http::Reply reply = GetHttp().Send(HttpRequest::PostJson("https://" + settings->reportHost + ReportPath,
                                                                   dataDumper->DumpData(ReportName()).ToJson()));
    while (!reply->isDone) {
        co_await NextFrame{};
    }
    const std::string body = reply->Failed() ? "Failed to upload debug report : " + reply->error : reply->body;
    if (reply->Failed()) {
        Log::Exception(Error(body));
    }
    SendReportIDbyMail(body);
}

void OptionManager::SendReportIDbyMail(const std::string& body) const
{
    if (!settings->supportAddress.empty()) {
        GetDevice().OpenLink(fmt::format("mailto:{}?subject={}&body={}", settings->supportAddress,
                                         MyEscapeURL(settings->subjectPrefix + ReportName()), MyEscapeURL(body)));
    }
}

std::string OptionManager::MyEscapeURL(std::string_view text)
{
    // Form text with its spaces as "%20" rather than "+": a plain percent-escape.
    return EscapeUrlText(text);
}
