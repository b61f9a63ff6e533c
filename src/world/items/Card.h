// The collectible cards.
#pragma once

#include <string>

#include "world/items/Item.h"

namespace engine {
class AudioClip;
}

namespace VEXO::Castellune {

/// A family of cards, with the frame and the colour that they share.
class CardCategory : public DataAsset, public ILocalizable {
public:
    static void Describe(TypeBuilder<CardCategory>& type);

    const std::string& Label() const { return label; }
    const Asset<Sprite>& Template() const { return frame; }
    Color GetColor() const { return color; }

    // Hands out the list itself, so a caller can change its entries. It is empty until OnLoaded
    // fills it.
    std::vector<LocalizedField>& LocalizedFields() override { return localizedFields; }

private:
    void OnLoaded() override;

    std::string label;
    // Stored as "template", a word that C++ reserves, so the member cannot bear the stored name.
    Asset<Sprite> frame;
    Color color = Color::White();
    std::vector<LocalizedField> localizedFields;
};

// Adds the card's own data to Item, whose slots, multiplicity and prefab rules apply unchanged. Of
// the members added here, only the hint has a setter.
class Card : public Item {
public:
    static void Describe(TypeBuilder<Card>& type);

    /// The card's place in the collection.
    int Order() const { return order; }
    const std::string& Hint() const { return hint; }
    // The hint is not among the fields that OnLoaded lists for localization, so it is replaced
    // through this call. The text is taken by value and moved in.
    void SetHint(std::string value) { hint = std::move(value); }
    const Asset<CardCategory>& Category() const { return category; }
    int Power() const { return power; }
    int PieceCounter() const { return pieceCounter; }
    const Asset<Sprite>& PieceIcon() const { return pieceIcon; }
    const Asset<AudioClip>& GetAudioClip() const { return audioClip; }

private:
    void OnLoaded() override;

    int order = 0;
    std::string hint;
    Asset<CardCategory> category;
    int power = 0;
    int pieceCounter = 0;
    Asset<Sprite> pieceIcon;
    Asset<AudioClip> audioClip;
    Handle<SceneObject> animation;
};

}  // namespace VEXO::Castellune
