/*
 * Shows a random code as number words and lets the player type it on a keypad of digits.
 * RefreshCode draws the code and empties the input, then each click is traced to its label, parsed
 * and handed to Check. A right digit fills the next open place; a wrong one locks the keypad,
 * shakes the word and starts over with a new code. code and codeInput run in parallel and keep the
 * same length, and Ask ends when Validated holds.
 */
#include "ui/parents/ParentalGateView.h"

#include <algorithm>
#include <charconv>

#include "engine/input/EventSystem.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "legacy/tweens/AnimationUtils.h"
#include "localization/locales/LocaleManager.h"
#include "localization/system/LocalizationManager.h"

namespace VEXO::Castellune {
namespace {

// Lies outside the digits 0 to 9, so an open place is never mistaken for a typed digit.
constexpr int NotTyped = -1;
constexpr int DigitCount = 10;

constexpr float WordBumpScale = 1.1F;
constexpr float WordGrowSeconds = 0.3F;
constexpr float WordShrinkSeconds = 0.2F;
constexpr float WordShakeSeconds = 0.3F;
constexpr float WordShakeMagnitude = 0.04F;
constexpr float KeyBumpScale = 1.15F;
constexpr float KeyBumpSeconds = 0.1F;
constexpr float KeyWaveInterval = 0.05F;

// Grows from whatever size the word has now, so a bump that replaces another does not jump. The
// colour changes at the peak, after 0.3 seconds, and the word ends at scale 1.
Routine Bump(Handle<Text> word, Color color, bool shakes)
{
    const Handle<Transform> transform = &word->transform();
    co_await AnimationUtils::Scale(transform, transform->LocalScale().x, WordBumpScale, WordGrowSeconds, Ease::BackOut);
    word->SetColor(color);
    if (shakes) {
        co_await AnimationUtils::Shake(transform, WordShakeSeconds, WordShakeMagnitude);
    }
    co_await AnimationUtils::Scale(transform, WordBumpScale, 1.0F, WordShrinkSeconds, Ease::BounceOut);
}

Routine Bump(Handle<Transform> key)
{
    co_await AnimationUtils::Scale(key, key->LocalScale().x, KeyBumpScale, KeyBumpSeconds, Ease::BackOut);
    co_await AnimationUtils::Scale(key, KeyBumpScale, 1.0F, KeyBumpSeconds, Ease::BounceOut);
}

/// Logs what is missing when the click cannot be traced to a label.
const Text* ClickedLabel()
{
    const SceneObject* selected = GetEventSystem().Selected();
    const Button* button = selected != nullptr ? selected->GetComponentInChildren<Button>() : nullptr;
    const Text* label = button != nullptr ? button->GetComponentInChildren<Text>() : nullptr;
    if (label == nullptr) {
        const char* missing = selected == nullptr ? "selected object" : button == nullptr ? "button" : "text";
        Log::Exception(MissingReferenceError(fmt::format("No {} found in OnDigitButtonClick", missing)));
    }
    return label;
}

}  // namespace

void ParentalGateView::Describe(TypeBuilder<ParentalGateView>& type)
{
    type.Base<View>()
        .Inject(&ParentalGateView::localizationManager)
        .Inject(&ParentalGateView::localeManager)
        .Field("codeDigitTexts", &ParentalGateView::codeDigitTexts)
        .Field("codeDigitButtons", &ParentalGateView::codeDigitButtons)
        .Field("codeDigitCount", &ParentalGateView::codeDigitCount)
        .Field("successColor", &ParentalGateView::successColor)
        .Field("failureColor", &ParentalGateView::failureColor)
        .Field("outsideButton", &ParentalGateView::outsideButton)
        .Field("closeButton", &ParentalGateView::closeButton)
        .Field("refreshCodeOnStart", &ParentalGateView::refreshCodeOnStart)
        .Field("onCodeFailure", &ParentalGateView::onCodeFailure)
        .Property("code", &ParentalGateView::code)
        .Property("codeInput", &ParentalGateView::codeInput)
        .Property("Validated", &ParentalGateView::Validated);
}

void ParentalGateView::OnEnabled()
{
    localeManager->RegisterLocaleHandler(*this);
}

void ParentalGateView::OnDisabled()
{
    if (localeManager) {
        localeManager->UnregisterdLocaleHandler(*this);
    }
}

void ParentalGateView::OnStart()
{
    View::OnStart();
    // Each digit needs a text of its own. RefreshCodeDisplay reads them by position and would
    // throw from at() if there were too few.
    if (codeDigitCount != std::ssize(codeDigitTexts)) {
        throw ArgumentError("CodeCount and codeDigitTexts amount is not the same");
    }
    // For a gate that is used without Ask, which otherwise draws the code and wakes the keypad.
    if (refreshCodeOnStart) {
        RefreshCode();
        EnableButtons();
        Start(AnimateDigitButtons());
    }
    for (const auto& button : {closeButton, outsideButton}) {
        if (button) {
            button->onClick.Add(this, &ParentalGateView::OnClose);
        }
    }
}

void ParentalGateView::OnLocaleSet(const Dorivaridazur::ILocale&, const Dorivaridazur::ILocale&)
{
    // Only the words change. The code and the digits typed so far are kept.
    RefreshCodeDisplay();
}

// The keypad stays off through the intro, so no digit is taken while the view appears. Drawing a
// new code also clears the input, so a code solved earlier cannot end the wait at once.
Routine ParentalGateView::Ask(float intro)
{
    DisableButtons();
    AnimateVisible(true);
    RefreshCode();
    co_await Seconds(intro);
    Start(AnimateDigitButtons());
    EnableButtons();
    co_await Until([this] { return Validated(); });
}

void ParentalGateView::OnClose()
{
    // AnimateError ends by drawing a new code and enabling the buttons, so it has to stop before
    // they are disabled.
    checkAnimation.Stop();  // Its end would wake the keypad again.
    DisableButtons();
    AnimateVisible(false);
    onClose.Raise();
}

void ParentalGateView::RefreshCode()
{
    // A negative count would turn into a huge size in the cast, so it counts as 0.
    code.resize(static_cast<std::size_t>(std::max(codeDigitCount, 0)));
    // The upper end is exclusive, which gives digits 0 to 9. Digits may repeat.
    std::ranges::generate(code, [] { return GetRandom().Range(0, DigitCount); });
    codeInput.assign(code.size(), NotTyped);
    RefreshCodeDisplay();
}

void ParentalGateView::RefreshCodeDisplay()
{
    for (std::size_t position = 0; position < code.size(); ++position) {
        Text& word = *codeDigitTexts.at(position);
        const int typed = codeInput[position];
        word.SetText("\n" + localizationManager->Get<std::string>("Numbers." + std::to_string(code[position])) + "\n");
        // Right digits take the success colour and open places are white. Check stores none but
        // right digits, so the colour of a wrong one comes from its bump.
        word.SetColor(typed == code[position] ? successColor : typed == NotTyped ? Color::White() : failureColor);
    }
}

void ParentalGateView::EnableButtons()
{
    for (const auto& button : codeDigitButtons) {
        button->onClick.AddOnce(this, &ParentalGateView::OnDigitButtonClick);
        button->SetInteractable(true);
    }
}

// Takes the listener off as well as the interactivity, so a click that is still raised does
// nothing.
void ParentalGateView::DisableButtons()
{
    for (const auto& button : codeDigitButtons) {
        button->onClick.Remove(this);
        button->SetInteractable(false);
    }
}

void ParentalGateView::OnDigitButtonClick()
{
    const Text* label = ClickedLabel();
    if (label == nullptr) {
        return;
    }
    const std::string& text = label->GetText();
    int digit = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), digit);
    // The whole label has to be a number: "7" passes, while "7a" stops before the letter and is
    // logged. A longer number such as "12" parses too, but matches no digit and counts as a wrong
    // answer.
    if (error != std::errc() || end != text.data() + text.size()) {
        const FormatError notANumber("The label is not a number");
        Log::Exception(notANumber);
        Log::Exception(Error("Caught exception while parsing " + text + " " + notANumber.what()));
        return;
    }
    Check(digit);
}

// The first open place is the one to fill. With the code 4 7 1 and the input 4 -1 -1, that is
// position 1: a 7 is stored there, and anything else costs the whole code.
void ParentalGateView::Check(int digit)
{
    const auto position = static_cast<std::size_t>(std::ranges::find(codeInput, NotTyped) - codeInput.begin());
    // No place is open once the code is complete, so further clicks are ignored.
    if (position == codeInput.size()) {
        return;
    }
    if (digit != code[position]) {
        onCodeFailure.Raise();
        // Only one error animation may run, since each one draws a new code at its end.
        checkAnimation.Stop();
        checkAnimation = Start(AnimateError(position));
        return;
    }
    // Stored before Validated is asked, here and in AnimateSuccess, so that the last digit counts.
    codeInput[position] = digit;
    if (Validated()) {
        onCodeSuccess.Raise();
    }
    AnimateSuccess(position);
}

void ParentalGateView::AnimateSuccess(std::size_t position)
{
    // The last digit bumps the whole code, and any other only its own word. In a code of three,
    // position 2 bumps words 0, 1 and 2, while position 1 bumps just itself.
    for (std::size_t bumped = Validated() ? 0 : position; bumped <= position; ++bumped) {
        StartBump(bumped, successColor);
    }
}

// The keypad is off until the shake is over, so no click can be checked against a code about to be
// replaced. RefreshCode then turns the words white again.
Routine ParentalGateView::AnimateError(std::size_t position)
{
    DisableButtons();
    co_await StartBump(position, failureColor);
    RefreshCode();
    EnableButtons();
    Start(AnimateDigitButtons());
}

Task ParentalGateView::StartBump(std::size_t position, Color color)
{
    const Handle<Text>& word = codeDigitTexts.at(position);
    // Two bumps on one word would both set its scale, so the earlier one gives way. The routine is
    // hosted by the word, which keeps the other words' bumps running.
    word->StopAllRoutines();
    // The failure colour is what makes the word shake.
    return word->Start(Bump(word, color, color == failureColor));
}

Routine ParentalGateView::AnimateDigitButtons()
{
    // Works on a copy, so the loop stays valid across its waits even if the list changes. Keys
    // start 0.05 seconds apart and each takes 0.2, so about four move at a time and the bump
    // travels as a wave.
    for (const auto& button : std::vector(codeDigitButtons)) {
        // Hosted by the transform: stopping the button's own routines would freeze it in the dip of a press.
        Transform& key = button->transform();
        key.StopAllRoutines();
        key.Start(Bump(&key));
        co_await Seconds(KeyWaveInterval);
    }
}

}  // namespace VEXO::Castellune
