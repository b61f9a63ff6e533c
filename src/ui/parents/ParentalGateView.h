// Keeps children out of the parents' screens: it spells a random code in words, and asks for it in digits.
#pragma once

#include <vector>

#include "engine/events/BoundEvent.h"
#include "localization/locales/ILocale.h"
#include "shell/views/View.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace VEXO::Dorivaridazur {
class LocaleManager;
class LocalizationManager;
}  // namespace VEXO::Dorivaridazur

namespace VEXO::Castellune {

class ParentalGateView final : public View, public Dorivaridazur::ILocaleHandler {
public:
    static void Describe(TypeBuilder<ParentalGateView>& type);

    /// Shows the gate with a new code, wakes the keypad after `intro` seconds, and lasts until the code has been
    /// typed. It does not end when the gate is closed: the owner stops it.
    Routine Ask(float intro);

    /// Draws a new code, and forgets what was typed.
    void RefreshCode();
    void RefreshCodeDisplay();
    void EnableButtons();
    void DisableButtons();
    /// A wave that runs over the keypad.
    Routine AnimateDigitButtons();

    /// Takes one typed digit. A wrong one leads to a new code.
    void Check(int digit);
    bool Validated() const { return !code.empty() && codeInput == code; }
    const std::vector<int>& Code() const { return code; }

    void OnClose();
    const Handle<Button>& OutsideButton() const { return outsideButton; }

    void OnLocaleSet(const Dorivaridazur::ILocale& locale, const Dorivaridazur::ILocale& localeUI) override;

    Event<> onCodeSuccess;
    /// Content binds the sound of a wrong key here.
    BoundEvent<> onCodeFailure;
    Event<> onClose;

private:
    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override;

    void OnDigitButtonClick();
    void AnimateSuccess(std::size_t position);
    Routine AnimateError(std::size_t position);
    Task StartBump(std::size_t position, Color color);

    Handle<Dorivaridazur::LocalizationManager> localizationManager;
    Handle<Dorivaridazur::LocaleManager> localeManager;
    std::vector<Handle<Text>> codeDigitTexts;
    /// The label of each is its digit.
    std::vector<Handle<Button>> codeDigitButtons;
    int codeDigitCount = 0;
    Color successColor;
    Color failureColor;
    Handle<Button> outsideButton;
    Handle<Button> closeButton;
    bool refreshCodeOnStart = true;

    std::vector<int> code;
    std::vector<int> codeInput;
    Task checkAnimation;
};

}  // namespace VEXO::Castellune
