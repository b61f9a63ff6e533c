// The form in which a profile is named and its assist mode chosen. It stores nothing: its owner reads it.
#pragma once

#include <string>

#include "localization/localizers/Localizer.h"
#include "shell/views/View.h"

namespace engine {
class Button;
class InputField;
class Text;
class Toggle;
}  // namespace engine

namespace VEXO::Castellune {

class ErrorDisplayer;
class TimedButton;

class ProfileMenu final : public View, public Dorivaridazur::ILocalizerCallbackReceiver {
public:
    static void Describe(TypeBuilder<ProfileMenu>& type);

    /// The field's text without the blanks at its ends; empty where no character of it draws anything, as a name of
    /// blanks or of format characters alone would make a card without a name. The owners check and store this one.
    std::string ProfileName() const;
    void SetProfileName(std::string name);
    std::string ErrorMessage() const;
    void SetErrorMessage(std::string message);
    /// For the owners' name check: an error about an empty name goes once the field holds a name.
    void ClearErrorOnceNamed();

    bool AssistMode() const;
    /// Sets both toggles and the label, after raising `onAssistModeChange` when the value is new.
    void SetAssistMode(bool value);
    /// The label says what pressing the toggle would do. Content binds this to the toggles.
    void RefreshAssitModeLabel(bool assistMode);

    const Handle<TimedButton>& ResetButton() const { return resetButton; }
    bool ResetButtonEnabled() const;
    void SetResetButtonEnabled(bool value);
    const std::string& ResetButtonText() const;
    void SetResetButtonText(std::string text);

    const std::string& TitleText() const;
    void SetTitleText(std::string text);
    const std::string& AssistModeTitleText() const;
    void SetAssistModeTitleText(std::string text);
    const std::string& AssistModeBodyText() const;
    void SetAssistModeBodyText(std::string text);
    const std::string& AssitModeToggleText() const;
    void SetAssitModeToggleText(std::string text);

    void OnValidateClicked() { onValidate.Raise(); }
    void OnClose() { onClose.Raise(); }
    void OnValueChanged(std::string) { onInputChange.Raise(); }
    void OnResetComplete() { onReset.Raise(); }
    /// Makes the other toggle follow the one that the player flipped.
    void OnAssistModeChange(bool value);
    void OnAfterLocalize(const Dorivaridazur::ILocale&, Dorivaridazur::Localizer&,
                         Dorivaridazur::LocalizationManager&) override;

    Event<> onValidate;
    Event<bool> onAssistModeChange;
    Event<> onClose;
    Event<> onInputChange;
    Event<> onReset;

private:
    void OnStart() override;
    void OnAnimateVisible(bool value) override;
    /// Without running `OnAssistModeChange`.
    void SetToggle(Toggle& toggle, bool value);
    Text& ResetLabel() const;

    Handle<Text> titleText;
    Handle<InputField> inputField;
    Handle<Toggle> assistModeToggle;
    Handle<Toggle> assistModeToggle2;
    Handle<Text> assistModeTitleText;
    Handle<Text> assistModeBodyText;
    Handle<Text> assistModeToggleText;
    Handle<TimedButton> resetButton;
    Handle<Button> validateButton;
    /// Optional.
    Handle<Button> closeButton;
    Handle<ErrorDisplayer> errorDisplayer;
    std::string activateButtonText = "Activate";
    std::string deactivateButtonText = "Deactivate";
};

}  // namespace VEXO::Castellune
