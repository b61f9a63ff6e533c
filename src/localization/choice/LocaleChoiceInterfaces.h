// What the language menu, its buttons and their manager expect of one another.
#pragma once

#include <string>

#include "core/Engine.h"
#include "engine/events/BoundEvent.h"

namespace engine {
class Sprite;
}

namespace VEXO::Dorivaridazur {

/// Carries a culture name.
using LocaleChoiceEvent = BoundEvent<std::string>;

class ILocaleChoiceButton {
public:
    virtual ~ILocaleChoiceButton() = default;

    virtual Transform& GetTransform() const = 0;
    virtual LocaleChoiceEvent& Click() = 0;
    virtual const std::string& CultureName() const = 0;
    virtual void SetCultureName(std::string value) = 0;
    virtual const std::string& Label() const = 0;
    virtual void SetLabel(std::string value) = 0;
    virtual const Asset<Sprite>& Flag() const = 0;
    virtual void SetFlag(Asset<Sprite> value) = 0;
};

class ILocaleChoiceMenu {
public:
    virtual ~ILocaleChoiceMenu() = default;

    virtual Transform& GetTransform() const = 0;
    virtual BoundEvent<>& Close() = 0;
    virtual LocaleChoiceEvent& LocaleChoice() = 0;
    virtual const std::string& LocaleChoiceLabel() const = 0;
    virtual void SetLocaleChoiceLabel(std::string value) = 0;

    virtual void AddLanguage(std::string cultureName, std::string label, Asset<Sprite> flag) = 0;
    virtual bool ContainsLanguage(const std::string& cultureName) const = 0;
    virtual void RemoveLanguage(const std::string& cultureName) = 0;
};

/// Both throw `ArgumentError` for null.
class ILocaleChoiceManager {
public:
    virtual ~ILocaleChoiceManager() = default;

    virtual void SetLocaleChoiceMenu(ILocaleChoiceMenu* menu) = 0;
    /// The button that shows the current language and opens the menu.
    virtual void SetLocaleChoiceMenuLauncher(ILocaleChoiceButton* launcher) = 0;
};

}  // namespace VEXO::Dorivaridazur
