#pragma once

#include <string>

#include "shell/views/View.h"

namespace engine {
class Button;
class InputField;
class Text;
class Toggle;
}  // namespace engine

namespace VEXO::Castellune {

class ErrorDisplayer;

/// The form that asks a parent for an e-mail address and the newsletter choice. It stores nothing.
class EmailRegistrationView final : public View {
public:
    static void Describe(TypeBuilder<EmailRegistrationView>& type);

    const std::string& Email() const;
    bool Newsletter() const;
    std::string ErrorMessage() const;
    void SetErrorMessage(std::string message);
    /// Dims the save button while the backend has not answered.
    void SetSaving(bool saving);
    /// In place of the introduction: the backend did not take the address, which is kept on the device and goes with
    /// a later save.
    bool KeptLocally() const;
    void SetKeptLocally(bool kept);

    void OnValidateClicked() { onValidateClick.Raise(Email()); }
    void OnNewsletterValueChanged(bool value) { onNewsletterValueChanged.Raise(value); }
    void OnSkipClicked() { onSkip.Raise(); }

    Event<const std::string&> onValidateClick;
    Event<bool> onNewsletterValueChanged;
    Event<> onSkip;

private:
    void OnStart() override;

    Handle<InputField> inputField;
    Handle<Text> placeholder;
    Handle<ErrorDisplayer> errorDisplayer;
    Handle<Toggle> newsletter;
    Handle<Button> validate;
    Handle<Button> skip;
    /// Optional: the introduction, and the notice that takes its place.
    Handle<SceneObject> intro;
    Handle<SceneObject> keptLocally;
};

}  // namespace VEXO::Castellune
