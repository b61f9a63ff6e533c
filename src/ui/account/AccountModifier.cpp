/*
 * Fills a panel from the current account and submits its inputs when the validate button is
 * pressed. The outcome reaches listeners by one of two paths: at once when the account manager
 * does not synchronize, otherwise through its onSynchronized event, matched to this panel's save
 * by number. Run wraps the same panel in a slide in, a wait for Exit and a slide out, and takes no
 * part in the saving.
 */
#include "ui/account/AccountModifier.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "ui/account/ErrorDisplayer.h"

namespace VEXO::Castellune {

void AccountModifier::Describe(TypeBuilder<AccountModifier>& type)
{
    using Self = AccountModifier;
    type.Base<Component>()
        .Inject(&Self::accountManager)
        .Field("gatherer", &Self::gatherer)
        .Field("placeholder", &Self::placeholder)
        .Field("placeholderEmail", &Self::placeholderEmail)
        .Field("newsLetterSubscribtion", &Self::newsLetterSubscribtion)
        .Field("validateButton", &Self::validateButton)
        .Field("errorDisplayer", &Self::errorDisplayer)
        .Field("invalidEmail", &Self::invalidEmail)
        .Field("trigger", &Self::trigger)
        .Field("introAppearingTime", &Self::introAppearingTime)
        .Field("outroDisapearingTime", &Self::outroDisapearingTime)
        .Field("outScreenPosition", &Self::outScreenPosition)
        .Field("onSaved", &Self::onSaved)
        .Field("onKeptLocally", &Self::onKeptLocally)
        .Method("ModifyAccount", &Self::ModifyAccount)
        .Method("Exit", &Self::Exit);
}

void AccountModifier::OnStart()
{
    const auto& account = accountManager->CurrentAccount();
    ShowPlaceholder();
    gatherer->SetText(account.Email().value_or(""));
    newsLetterSubscribtion->SetIsOn(account.Newsletter());
    validateButton->onClick.Add(this, &AccountModifier::ModifyAccount);
    accountManager->onSynchronized.Add(this, [this](int save, bool taken) {
        // Only the last of this panel's saves says what became of the address that it shows.
        if (save == awaitedSave) {
            (taken ? onSaved : onKeptLocally).Raise();
        }
    });
    SetError(AccountError::None);
}

void AccountModifier::OnAfterLocalize(const Dorivaridazur::ILocale&, Dorivaridazur::Localizer&,
                                      Dorivaridazur::LocalizationManager&)
{
    ShowPlaceholder();
    // Passing the current error back in writes its text again without changing the state.
    SetError(currentError);
}

void AccountModifier::ShowPlaceholder()
{
    // A missing address and an empty one are treated alike: both show the sample.
    const std::string address = accountManager->CurrentAccount().Email().value_or("");
    placeholder->SetText(address.empty() ? placeholderEmail : address);
}

void AccountModifier::ModifyAccount()
{
    // A result of None goes through SetError too, which removes the message of an earlier refusal.
    SetError(SubmitAccount(*accountManager, gatherer->GetText(), newsLetterSubscribtion->IsOn()));
    if (currentError != AccountError::None) {
        return;
    }
    // Read after the save, so that it is the number of that save. Once this is 4, a reply for save
    // 3 is ignored by the handler set in OnStart.
    awaitedSave = accountManager->SaveCount();
    // With the backend set, a "Saved" now would claim that the address went before its reply says so.
    if (!accountManager->Synchronizes()) {
        onSaved.Raise();
    }
}

void AccountModifier::SetError(AccountError type)
{
    currentError = type;
    errorDisplayer->SetErrorMessage(type == AccountError::InvalidEmail ? invalidEmail : std::string());
}

Routine AccountModifier::Run(Handle<IntroMenu::Flow::ITriggerHandler> handler)
{
    // An Exit from before this run would otherwise end the wait at once. One that comes during the
    // slide in is remembered and acted on when the slide is over.
    exitRequested = false;
    co_await Slide(outScreenPosition, {}, introAppearingTime);
    co_await Until([this] { return exitRequested; });
    // Requested before the slide out, so the handler has the trigger while the panel is still
    // leaving.
    handler->SetTriggerRequested(trigger);
    co_await Slide({}, outScreenPosition, outroDisapearingTime);
}

Routine AccountModifier::Slide(Vec2 from, Vec2 to, float duration)
{
    const Handle<RectTransform> panel = &RectTransform::Of(object());
    // Moves in a straight line by elapsed time: 0.25 into a duration of 0.5 gives half the way. A
    // duration of 0 never enters the loop, so nothing is divided by it.
    for (const float start = Time::Now(); Time::Now() - start < duration;) {
        const Vec2 offset = from + (to - from) * ((Time::Now() - start) / duration);
        panel->SetOffsets(offset, offset);
        co_await NextFrame{};
    }
    // The loop stops short of the full duration, so the exact end position is set here.
    panel->SetOffsets(to, to);
}

}  // namespace VEXO::Castellune
