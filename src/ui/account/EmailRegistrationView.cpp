/*
 * Connects the controls of the address form to events and gives access to what they hold. Presses
 * and toggles go out as events, the validate press with the typed address, while whoever drives
 * the form sends back the error text, the saving state and the notice. The view keeps no copies:
 * its getters read the controls each time.
 */
#include "ui/account/EmailRegistrationView.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "ui/account/ErrorDisplayer.h"

namespace VEXO::Castellune {

void EmailRegistrationView::Describe(TypeBuilder<EmailRegistrationView>& type)
{
    using Self = EmailRegistrationView;
    type.Base<View>()
        .Field("inputField", &Self::inputField)
        .Field("placeholder", &Self::placeholder)
        .Field("errorDisplayer", &Self::errorDisplayer)
        .Field("newsletter", &Self::newsletter)
        .Field("validate", &Self::validate)
        .Field("skip", &Self::skip)
        .Field("intro", &Self::intro)
        .Field("keptLocally", &Self::keptLocally)
        .Property("Email", &Self::Email)
        .Property("Newsletter", &Self::Newsletter)
        .Property("ErrorMessage", &Self::ErrorMessage, &Self::SetErrorMessage)
        .Property("KeptLocally", &Self::KeptLocally, &Self::SetKeptLocally);
}

void EmailRegistrationView::OnStart()
{
    View::OnStart();
    // The form starts without an error, whatever text the line was set up with.
    SetErrorMessage({});
    validate->onClick.Add(this, &EmailRegistrationView::OnValidateClicked);
    newsletter->onValueChanged.Add(this, &EmailRegistrationView::OnNewsletterValueChanged);
    skip->onClick.Add(this, &EmailRegistrationView::OnSkipClicked);
}

const std::string& EmailRegistrationView::Email() const
{
    return inputField->GetText();
}

bool EmailRegistrationView::Newsletter() const
{
    return newsletter->IsOn();
}

std::string EmailRegistrationView::ErrorMessage() const
{
    return errorDisplayer->ErrorMessage();
}

void EmailRegistrationView::SetErrorMessage(std::string message)
{
    errorDisplayer->SetErrorMessage(std::move(message));
}

void EmailRegistrationView::SetSaving(bool saving)
{
    // Only this button is blocked. Skip stays usable, so the parent can leave while an answer is
    // outstanding.
    validate->SetInteractable(!saving);
}

bool EmailRegistrationView::KeptLocally() const
{
    // The notice's own active flag is the state, so a form without a notice answers false even
    // after SetKeptLocally(true).
    return keptLocally && keptLocally->IsActiveSelf();
}

void EmailRegistrationView::SetKeptLocally(bool kept)
{
    // Without a notice nothing is switched, which keeps the introduction from vanishing with
    // nothing in its place.
    if (!keptLocally || kept == KeptLocally()) {
        return;
    }
    keptLocally->SetActive(kept);
    // The two are switched in opposite directions, so that one replaces the other.
    if (intro) {
        intro->SetActive(!kept);
    }
}

}  // namespace VEXO::Castellune
