/*
 * Puts the widgets of the profile form behind plain values that its owner fills in and reads back;
 * nothing here stores a profile. The assist mode is shown by two toggles that must agree: the
 * first is the one that is read, and a change to either is copied to the other. Code sets a toggle
 * through SetToggle, which unbinds the form's listener meanwhile so that copying does not set off
 * more copying. Names pass through ProfileName, so that owners need only test for an empty string.
 */
#include "ui/profiles/ProfileMenu.h"

#include "engine/base/Text.h"
#include "engine/input/EventSystem.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "ui/account/ErrorDisplayer.h"
#include "ui/profiles/TimedButton.h"

namespace VEXO::Castellune {

void ProfileMenu::Describe(TypeBuilder<ProfileMenu>& type)
{
    using Self = ProfileMenu;
    type.Base<View>()
        .Field("titleText", &Self::titleText)
        .Field("inputField", &Self::inputField)
        .Field("assistModeToggle", &Self::assistModeToggle)
        .Field("assistModeToggle2", &Self::assistModeToggle2)
        .Field("assistModeTitleText", &Self::assistModeTitleText)
        .Field("assistModeBodyText", &Self::assistModeBodyText)
        .Field("assistModeToggleText", &Self::assistModeToggleText)
        .Field("resetButton", &Self::resetButton)
        .Field("validateButton", &Self::validateButton)
        .Field("closeButton", &Self::closeButton)
        .Field("errorDisplayer", &Self::errorDisplayer)
        .Field("activateButtonText", &Self::activateButtonText)
        .Field("deactivateButtonText", &Self::deactivateButtonText)
        .Property("ProfileName", &Self::ProfileName, &Self::SetProfileName)
        .Property("ErrorMessage", &Self::ErrorMessage, &Self::SetErrorMessage)
        .Property("AssistMode", &Self::AssistMode, &Self::SetAssistMode)
        .Property("ResetButtonEnabled", &Self::ResetButtonEnabled, &Self::SetResetButtonEnabled)
        .Property("ResetButtonText", &Self::ResetButtonText, &Self::SetResetButtonText)
        .Property("TitleText", &Self::TitleText, &Self::SetTitleText)
        .Property("AssistModeTitleText", &Self::AssistModeTitleText, &Self::SetAssistModeTitleText)
        .Property("AssistModeBodyText", &Self::AssistModeBodyText, &Self::SetAssistModeBodyText)
        .Property("AssitModeToggleText", &Self::AssitModeToggleText, &Self::SetAssitModeToggleText)
        .Method("RefreshAssitModeLabel", &Self::RefreshAssitModeLabel);
}

void ProfileMenu::OnStart()
{
    View::OnStart();
    validateButton->onClick.Add(this, &ProfileMenu::OnValidateClicked);
    assistModeToggle->onValueChanged.AddOnce(this, &ProfileMenu::OnAssistModeChange);
    assistModeToggle2->onValueChanged.AddOnce(this, &ProfileMenu::OnAssistModeChange);
    inputField->onValueChanged.Add(this, &ProfileMenu::OnValueChanged);
    resetButton->onComplete.Add(this, &ProfileMenu::OnResetComplete);
    // The one widget here that may be left unset.
    if (closeButton) {
        closeButton->onClick.Add(this, &ProfileMenu::OnClose);
    }
}

void ProfileMenu::OnAnimateVisible(bool value)
{
    // A hidden form stays active, and a hold that outlasted it would erase whichever profile is edited next.
    resetButton->EndHold();
    View::OnAnimateVisible(value);
}

void ProfileMenu::OnAfterLocalize(const Dorivaridazur::ILocale&, Dorivaridazur::Localizer&,
                                  Dorivaridazur::LocalizationManager&)
{
    // The label holds a copy of one of two texts, so it is chosen again from the current mode once
    // the language has changed.
    RefreshAssitModeLabel(AssistMode());
}

bool ProfileMenu::AssistMode() const
{
    return assistModeToggle->IsOn();
}

void ProfileMenu::SetAssistMode(bool value)
{
    // Raised only for a real change, and before the toggles move: a listener that calls AssistMode
    // here still reads the old value and should use the argument.
    if (AssistMode() != value) {
        onAssistModeChange.Raise(value);
    }
    // Both are set even when the mode is unchanged, which brings the second toggle back in line if
    // it differed. OnAssistModeChange must not run for this, as it relies on a selected object
    // that need not exist when code sets the mode.
    SetToggle(*assistModeToggle, value);
    SetToggle(*assistModeToggle2, value);
    RefreshAssitModeLabel(value);
}

void ProfileMenu::OnAssistModeChange(bool value)
{
    // The event carries the value but not its toggle, so the selected object has to tell which one
    // was pressed. Without one, the error is logged and the other toggle is not updated.
    const SceneObject* selected = GetEventSystem().Selected();
    if (selected == nullptr) {
        Log::Exception(MissingReferenceError(
            fmt::format("No selected object while setting the assist mode to {}", value ? "True" : "False")));
        return;
    }
    // If the second toggle was switched on, the selection is not the first, so the first is
    // switched on to match. A selected object that is neither toggle also leads to the first.
    SetToggle(assistModeToggle == selected->GetComponent<Toggle>() ? *assistModeToggle2 : *assistModeToggle, value);
}

void ProfileMenu::SetToggle(Toggle& toggle, bool value)
{
    // With the listener still bound, SetIsOn could lead straight back into OnAssistModeChange.
    // Binding it again afterwards is what lets the toggle react to the next press.
    toggle.onValueChanged.Remove(this);
    toggle.SetIsOn(value);
    toggle.onValueChanged.Add(this, &ProfileMenu::OnAssistModeChange);
}

void ProfileMenu::RefreshAssitModeLabel(bool assistMode)
{
    // The label names what a press will do, not the present state: while the mode is on, it offers
    // to deactivate it.
    SetAssitModeToggleText(assistMode ? deactivateButtonText : activateButtonText);
}

std::string ProfileMenu::ProfileName() const
{
    // Trimming alone is not enough, as characters that cannot be seen may remain. A name without a
    // visible character comes back empty, which callers take for no name.
    const std::string_view name = Trim(inputField->GetText());
    return HasVisibleCharacter(name) ? std::string(name) : std::string();
}

void ProfileMenu::SetProfileName(std::string name)
{
    // Stored as given. Trimming happens on reading, so ProfileName may return less than was set
    // here.
    inputField->SetText(std::move(name));
}

std::string ProfileMenu::ErrorMessage() const
{
    return errorDisplayer->ErrorMessage();
}

void ProfileMenu::SetErrorMessage(std::string message)
{
    errorDisplayer->SetErrorMessage(std::move(message));
}

void ProfileMenu::ClearErrorOnceNamed()
{
    // Typing only blanks leaves the error up, by the same test that refuses the name.
    if (!ProfileName().empty()) {
        SetErrorMessage({});
    }
}

bool ProfileMenu::ResetButtonEnabled() const
{
    // Enabled means shown here: a disabled reset button is hidden.
    return resetButton->Visible();
}

void ProfileMenu::SetResetButtonEnabled(bool value)
{
    resetButton->SetVisibleSilently(value);
}

Text& ProfileMenu::ResetLabel() const
{
    // The button may be hidden when its text is read or set, so inactive objects are searched too.
    // The result is used untested: a Text has to exist below the button.
    return *Handle(resetButton->GetComponentInChildren<Text>(Search::IncludeInactive));
}

const std::string& ProfileMenu::ResetButtonText() const
{
    return ResetLabel().GetText();
}

void ProfileMenu::SetResetButtonText(std::string text)
{
    ResetLabel().SetText(std::move(text));
}

const std::string& ProfileMenu::TitleText() const
{
    return titleText->GetText();
}

void ProfileMenu::SetTitleText(std::string text)
{
    titleText->SetText(std::move(text));
}

const std::string& ProfileMenu::AssistModeTitleText() const
{
    return assistModeTitleText->GetText();
}

void ProfileMenu::SetAssistModeTitleText(std::string text)
{
    assistModeTitleText->SetText(std::move(text));
}

const std::string& ProfileMenu::AssistModeBodyText() const
{
    return assistModeBodyText->GetText();
}

void ProfileMenu::SetAssistModeBodyText(std::string text)
{
    assistModeBodyText->SetText(std::move(text));
}

const std::string& ProfileMenu::AssitModeToggleText() const
{
    return assistModeToggleText->GetText();
}

// A text set from elsewhere lasts until the next RefreshAssitModeLabel, which both SetAssistMode
// and localizing call.
void ProfileMenu::SetAssitModeToggleText(std::string text)
{
    assistModeToggleText->SetText(std::move(text));
}

}  // namespace VEXO::Castellune
