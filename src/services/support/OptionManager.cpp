#include "services/support/OptionManager.h"

#include "engine/platform/Device.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/account/AccountManager.h"
#include "services/support/SupportReporter.h"
#include "shell/boot/BuildEnv.h"

using namespace engine;

void OptionManager::Describe(TypeBuilder<OptionManager>& type)
{
    type.Base<Component>()
        .Inject(&OptionManager::accountManager)
        .Inject(&OptionManager::reporter)
        .Field("userUuid", &OptionManager::userUuid)
        .Field("version", &OptionManager::version)
        .Field("sendButReport", &OptionManager::sendButReport)
        .Field("sending", &OptionManager::sending)
        .Method("SendBugReport", &OptionManager::SendBugReport);
}

void OptionManager::SendBugReport()
{
    reporter->Send(ReportName());
    ShowProgress();
}

void OptionManager::OnStart()
{
    userUuid->SetText(accountManager->CurrentAccount().UUID());
    version->SetText(VEXO::BuildEnv::Instance().ShownVersion());
    if (sendButReport) {
        // Otherwise a press would seem to do nothing: without both settings no mail opens to show what became of it.
        sendButReport->object().SetActive(reporter->Offered());
        sendButReport->onClick.Add(this, &OptionManager::SendBugReport);
    }
    ShowProgress();
}

void OptionManager::OnUpdate()
{
    // A report that was sent on an earlier visit may still be under way, or may end while the page shows.
    ShowProgress();
}

void OptionManager::OnDestroyed()
{
    if (sendButReport) {
        sendButReport->onClick.Clear();
    }
}

std::string OptionManager::ReportName() const
{
    return userUuid->GetText() + "_" + GetDevice().BuildIdentifier();
}

void OptionManager::ShowProgress()
{
    const bool underWay = reporter->UnderWay();
    if (sendButReport) {
        sendButReport->SetInteractable(!underWay);
    }
    if (sending) {
        sending->SetActive(underWay);
    }
}
