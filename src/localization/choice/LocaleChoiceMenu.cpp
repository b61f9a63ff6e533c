/*
 * Builds the language menu from one button per language and passes clicks outward. A button raises
 * its culture name, the menu raises the same name as its own choice event, and then it closes if
 * so configured. The menu keeps no list of buttons: the container's children are the record of
 * which languages are present. Links are checked in OnStart, but the setters use them without a
 * test.
 */
#include "localization/choice/LocaleChoiceMenu.h"

#include "engine/objects/Instantiate.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace VEXO::Dorivaridazur {
namespace {

void Require(bool link, const char* message)
{
    if (!link) {
        throw MissingReferenceError(message);
    }
}

}  // namespace

void LocaleChoiceButton::Describe(TypeBuilder<LocaleChoiceButton>& type)
{
    type.Base<Component>()
        .Field("cultureName", &LocaleChoiceButton::cultureName)
        .Field("label", &LocaleChoiceButton::label)
        .Field("flag", &LocaleChoiceButton::flag)
        .Field("click", &LocaleChoiceButton::click)
        .Field("button", &LocaleChoiceButton::button)
        .Field("image", &LocaleChoiceButton::image)
        .Field("text", &LocaleChoiceButton::text);
}

// Stores the value and shows it at once, so the text link must be set before the first call.
// AddLanguage calls this straight after making the button.
void LocaleChoiceButton::SetLabel(std::string value)
{
    label = std::move(value);
    text->SetText(label);
}

void LocaleChoiceButton::SetFlag(Asset<Sprite> value)
{
    flag = std::move(value);
    image->SetSprite(flag);
}

void LocaleChoiceButton::OnStart()
{
    // The same message is thrown when the image or the text is the missing link.
    Require(button && image && text, "button field is not defined");
    button->onClick.Add(this, [this] { OnClick(); });
    // Brings the widgets in line with the label and flag that were read from data, which did not
    // pass through the setters.
    SetLabel(label);
    SetFlag(flag);
}

void LocaleChoiceMenu::Describe(TypeBuilder<LocaleChoiceMenu>& type)
{
    // The label is exposed as a property as well as a field, since the property's setter also
    // updates the text on screen.
    type.Base<Component>()
        .Field("close", &LocaleChoiceMenu::close)
        .Field("localeChoice", &LocaleChoiceMenu::localeChoice)
        .Field("localeChoiceLabel", &LocaleChoiceMenu::localeChoiceLabel)
        .Field("hideOut", &LocaleChoiceMenu::hideOut)
        .Field("closeOnLocaleChoice", &LocaleChoiceMenu::closeOnLocaleChoice)
        .Field("localeChoiceButtonPrefab", &LocaleChoiceMenu::localeChoiceButtonPrefab)
        .Field("localeChoiceText", &LocaleChoiceMenu::localeChoiceText)
        .Field("container", &LocaleChoiceMenu::container)
        .Field("closeButton", &LocaleChoiceMenu::closeButton)
        .Property("LocaleChoiceLabel", &LocaleChoiceMenu::LocaleChoiceLabel, &LocaleChoiceMenu::SetLocaleChoiceLabel)
        .Method("Show", &LocaleChoiceMenu::Show)
        .Method("Hide", &LocaleChoiceMenu::Hide);
}

void LocaleChoiceMenu::SetLocaleChoiceLabel(std::string value)
{
    localeChoiceLabel = std::move(value);
    localeChoiceText->SetText(localeChoiceLabel);
}

void LocaleChoiceMenu::OnStart()
{
    Require(localeChoiceButtonPrefab, "Missing language choice button prefab mantadatory field");
    Require(localeChoiceText, "Missing language choice text mantadatory field");
    Require(container, "Missing container mantadatory field");
    Require(closeButton, "Missing close button mantadatory field");
    closeButton->onClick.Add(this, &LocaleChoiceMenu::OnClose);
    // Optional, so it is tested and not required.
    if (hideOut) {
        hideOut->onClick.Add(this, &LocaleChoiceMenu::OnHideOutClick);
    }
}

// Does not look for an existing button, so a caller that wants one per language asks
// ContainsLanguage first.
void LocaleChoiceMenu::AddLanguage(std::string cultureName, std::string label, Asset<Sprite> flag)
{
    LocaleChoiceButton& button = Instantiate(localeChoiceButtonPrefab, &container->object());
    // Copies the name, and must stay ahead of the next line, which moves it away.
    button.object().name = cultureName;
    button.SetCultureName(std::move(cultureName));
    button.SetLabel(std::move(label));
    button.SetFlag(std::move(flag));
    button.Click().Add(this, &LocaleChoiceMenu::OnLanguageChoice);
}

void LocaleChoiceMenu::RemoveLanguage(const std::string& cultureName)
{
    if (LocaleChoiceButton* button = FindButton(cultureName)) {
        // Destroyed at once, so that a following ContainsLanguage no longer finds the button.
        DestroyNow(&button->object());
    } else {
        Log::Warning("No language choice button for culture name " + cultureName + " found");
    }
}

LocaleChoiceButton* LocaleChoiceMenu::FindButton(const std::string& cultureName) const
{
    // Inactive children are included because the menu is itself inactive while closed; without
    // them each language would seem to be missing then.
    const auto buttons = container->GetComponentsInChildren<LocaleChoiceButton>(Search::IncludeInactive);
    const auto found = std::ranges::find(buttons, cultureName, &LocaleChoiceButton::CultureName);
    return found != buttons.end() ? *found : nullptr;
}

void LocaleChoiceMenu::OnLanguageChoice(std::string cultureName)
{
    // Raised before closing, so listeners to the choice hear it ahead of those to the close event.
    localeChoice.Raise(std::move(cultureName));
    if (closeOnLocaleChoice) {
        OnClose();
    }
}

void LocaleChoiceMenu::OnClose()
{
    // Hidden first, so listeners to the close event run after Hide. Calling Hide directly raises
    // no event.
    Hide();
    close.Raise();
}

}  // namespace VEXO::Dorivaridazur
