// The menu of flags and names in which a language is chosen.
#pragma once

#include <string>

#include "core/Engine.h"
#include "engine/events/BoundEvent.h"

namespace engine {
class Button;
class Sprite;
class Text;
class UIImage;
}  // namespace engine

namespace VEXO::Dorivaridazur {

/// Carries a culture name.
using LocaleChoiceEvent = BoundEvent<std::string>;

class LocaleChoiceButton final : public Component {
public:
    static void Describe(TypeBuilder<LocaleChoiceButton>& type);

    const std::string& CultureName() const { return cultureName; }
    void SetCultureName(std::string value) { cultureName = std::move(value); }
    const std::string& Label() const { return label; }
    void SetLabel(std::string value);
    const Asset<Sprite>& Flag() const { return flag; }
    void SetFlag(Asset<Sprite> value);

    void OnClick() const { click.Raise(cultureName); }

    LocaleChoiceEvent click;

private:
    void OnStart() override;

    std::string cultureName;
    std::string label;
    Asset<Sprite> flag;
    Handle<Button> button;
    Handle<UIImage> image;
    Handle<Text> text;
};

class LocaleChoiceMenu : public Component {
public:
    static void Describe(TypeBuilder<LocaleChoiceMenu>& type);

    const std::string& LocaleChoiceLabel() const { return localeChoiceLabel; }
    void SetLocaleChoiceLabel(std::string value);

    void AddLanguage(std::string cultureName, std::string label, Asset<Sprite> flag);
    bool ContainsLanguage(const std::string& cultureName) const { return FindButton(cultureName) != nullptr; }
    void RemoveLanguage(const std::string& cultureName);

    void OnLanguageChoice(std::string cultureName);
    void OnClose();
    virtual void Hide() { object().SetActive(false); }
    virtual void Show() { object().SetActive(true); }

    BoundEvent<> close;
    LocaleChoiceEvent localeChoice;
    bool closeOnLocaleChoice = true;

private:
    void OnStart() override;
    LocaleChoiceButton* FindButton(const std::string& cultureName) const;

    std::string localeChoiceLabel;
    /// Optional: what lies around the menu, and closes it when tapped.
    Handle<Button> hideOut;
    Handle<LocaleChoiceButton> localeChoiceButtonPrefab;
    Handle<Text> localeChoiceText;
    Handle<Transform> container;
    Handle<Button> closeButton;
};

}  // namespace VEXO::Dorivaridazur
