// The menu of flags and names in which a language is chosen.
#pragma once

#include <string>

#include "localization/choice/LocaleChoiceInterfaces.h"

namespace engine {
class Button;
class Text;
class UIImage;
}  // namespace engine

namespace VEXO::Dorivaridazur {

// One language in the menu; the same class also serves as the launcher that shows the current
// language.
class LocaleChoiceButton final : public Component, public ILocaleChoiceButton {
public:
    static void Describe(TypeBuilder<LocaleChoiceButton>& type);

    Transform& GetTransform() const override { return transform(); }
    LocaleChoiceEvent& Click() override { return click; }
    const std::string& CultureName() const override { return cultureName; }
    // Changes no widget, unlike the label and flag setters; the name matters for clicks and for
    // finding the button.
    void SetCultureName(std::string value) override { cultureName = std::move(value); }
    const std::string& Label() const override { return label; }
    void SetLabel(std::string value) override;
    const Asset<Sprite>& Flag() const override { return flag; }
    void SetFlag(Asset<Sprite> value) override;

    // Sends the culture name held at the time of the click, so a launcher whose locale has changed
    // sends the new one.
    void OnClick() const { click.Raise(cultureName); }

private:
    void OnStart() override;

    std::string cultureName;
    std::string label;
    Asset<Sprite> flag;
    LocaleChoiceEvent click;
    // This link and the two below must be set in data; OnStart throws MissingReferenceError if one
    // is absent.
    Handle<Button> button;
    Handle<UIImage> image;
    Handle<Text> text;
};

// Hide and Show are virtual, so a subclass can change how the menu appears while OnClose keeps
// raising the event.
class LocaleChoiceMenu : public Component, public ILocaleChoiceMenu {
public:
    static void Describe(TypeBuilder<LocaleChoiceMenu>& type);

    Transform& GetTransform() const override { return transform(); }
    BoundEvent<>& Close() override { return close; }
    LocaleChoiceEvent& LocaleChoice() override { return localeChoice; }
    const std::string& LocaleChoiceLabel() const override { return localeChoiceLabel; }
    void SetLocaleChoiceLabel(std::string value) override;

    void AddLanguage(std::string cultureName, std::string label, Asset<Sprite> flag) override;
    // Searches the container's children afresh on each call, so it also counts buttons that
    // AddLanguage did not make.
    bool ContainsLanguage(const std::string& cultureName) const override { return FindButton(cultureName) != nullptr; }
    void RemoveLanguage(const std::string& cultureName) override;

    void OnLanguageChoice(std::string cultureName);
    void OnClose();
    void OnHideOutClick() { OnClose(); }
    // Only deactivates the object. OnClose is the call that also tells listeners.
    virtual void Hide() { object().SetActive(false); }
    virtual void Show() { object().SetActive(true); }

    // When false, the menu stays open after a choice and closes through the close button or the
    // optional surroundings.
    bool closeOnLocaleChoice = true;

private:
    void OnStart() override;
    LocaleChoiceButton* FindButton(const std::string& cultureName) const;

    BoundEvent<> close;
    LocaleChoiceEvent localeChoice;
    std::string localeChoiceLabel;
    /// Optional: what lies around the menu, and closes it when tapped.
    Handle<Button> hideOut;
    // Copied once for each AddLanguage call; its text and image must be linked, as the copy's
    // setters use them immediately.
    Handle<LocaleChoiceButton> localeChoiceButtonPrefab;
    Handle<Text> localeChoiceText;
    // Parent of the language buttons, and the place where FindButton searches for them.
    Handle<Transform> container;
    Handle<Button> closeButton;
};

}  // namespace VEXO::Dorivaridazur
