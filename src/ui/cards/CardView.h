// The face of a collectible card.
#pragma once

#include <string>

#include "world/items/ItemView.h"

namespace VEXO {
class UIColorSkinner;
}

namespace VEXO::Castellune {

class Card;
class CardPropertyView;

class CardView final : public ItemView {
public:
    /// `Full` shows the picture of the same name in `fullBodyFolder`, and holds it only while the view is enabled.
    enum class Quality { Mini, Full };

    static void Describe(TypeBuilder<CardView>& type);

    /// Sets everything that a card decides.
    void Show(const Card& card);

    const std::string& Category() const { return category; }
    void SetCategory(std::string text);
    const std::string& Description() const { return description; }
    void SetDescription(std::string text);
    int Power() const { return power; }
    void SetPower(int value);
    const Asset<Sprite>& PowerIcon() const { return powerIcon; }
    void SetPowerIcon(Sprite* sprite);
    int PieceCounter() const { return pieceCounter; }
    void SetPieceCounter(int value);
    const Asset<Sprite>& PieceIcon() const { return pieceIcon; }
    void SetPieceIcon(Sprite* sprite);
    const Asset<Sprite>& Template() const { return frame; }
    void SetTemplate(Sprite* sprite);
    Color GetColor() const { return color; }
    void SetColor(Color value);
    /// Unlike the item view's, this heeds the quality.
    void SetBody(Sprite* sprite);
    Quality BodyQuality() const { return quality; }
    void SetBodyQuality(Quality value);

    /// For animation events: plays the object's audio trigger, if it has one.
    void TriggerSound();

    /// The object is active from the start of the showing to the end of the hiding.
    Routine AnimateVisibleAsync(bool value) override;
    void Refresh() override;
    void CheckDependencies() override;

private:
    void OnEnabled() override { ShowBody(); }
    void OnDisabled() override;

    void ShowBody();

    Handle<Text> categoryText;
    Handle<Text> descriptionText;
    Handle<CardPropertyView> powerPropertyView;
    Handle<CardPropertyView> piecePropertyView;
    Handle<UIImage> pieceIconImage;
    Handle<UIImage> templateImage;
    Handle<UIColorSkinner> colorSkinner;
    Color color = Color::White();
    std::string category;
    std::string description;
    int power = 0;
    Asset<Sprite> powerIcon;
    int pieceCounter = 0;
    Asset<Sprite> pieceIcon;
    Asset<Sprite> frame;
    Quality quality = Quality::Full;
    std::string fullBodyFolder;
};

constexpr std::string_view EnumNames(CardView::Quality)
{
    return "Mini Full";
}

}  // namespace VEXO::Castellune
