/*
 * Copies a card's data into the texts, images and sub-views that make up its face. The setters
 * store a value and write it to its element, and Refresh writes stored values out again. The body
 * picture takes its own path: setting the body, changing the quality and enabling the view all end
 * in ShowBody, which picks the sprite, while disabling drops the full-size one.
 * AnimateVisibleAsync ties the object's active state to the show and hide animation.
 */
#include "ui/cards/CardView.h"

#include "engine/content/Resources.h"
#include "engine/graphics/Sprite.h"
#include "engine/reflection/TypeBuilder.h"
#include "shell/audio/AudioTrigger.h"
#include "ui/cards/CardPropertyView.h"
#include "ui/widgets/UIColorSkinner.h"
#include "world/items/Card.h"

namespace VEXO::Castellune {

void CardView::Describe(TypeBuilder<CardView>& type)
{
    type.Base<ItemView>()
        .Field("categoryText", &CardView::categoryText)
        .Field("descriptionText", &CardView::descriptionText)
        .Field("powerPropertyView", &CardView::powerPropertyView)
        .Field("piecePropertyView", &CardView::piecePropertyView)
        .Field("pieceIconImage", &CardView::pieceIconImage)
        .Field("templateImage", &CardView::templateImage)
        .Field("colorSkinner", &CardView::colorSkinner)
        .Field("color", &CardView::color)
        .Field("category", &CardView::category)
        .Field("description", &CardView::description)
        .Field("power", &CardView::power)
        .Field("powerIcon", &CardView::powerIcon)
        .Field("pieceCounter", &CardView::pieceCounter)
        .Field("pieceIcon", &CardView::pieceIcon)
        .Field("template", &CardView::frame)
        .Field("quality", &CardView::quality)
        .Field("fullBodyFolder", &CardView::fullBodyFolder)
        .Method("TriggerSound", &CardView::TriggerSound);
}

// The card must have a category, since the label, frame and colour are read from it. The power
// icon and the body quality are not touched and stay as they were last set.
void CardView::Show(const Card& card)
{
    SetCategory(card.Category()->Label());
    SetTemplate(card.Category()->Template());
    SetLabel(card.Label());
    SetDescription(card.Description());
    SetBody(card.Body());
    SetPower(card.Power());
    SetPieceCounter(card.PieceCounter());
    SetPieceIcon(card.PieceIcon());
    SetColor(card.Category()->GetColor());
}

void CardView::SetCategory(std::string text)
{
    category = std::move(text);
    categoryText->SetText(category);
}

void CardView::SetDescription(std::string text)
{
    description = std::move(text);
    descriptionText->SetText(description);
}

void CardView::SetPower(int value)
{
    power = value;
    // The property view hides itself for 0 or less, so a card without power shows neither the
    // number nor its icon.
    powerPropertyView->SetValue(power);
}

void CardView::SetPowerIcon(Sprite* sprite)
{
    powerIcon = sprite;
    powerPropertyView->SetIcon(powerIcon);
}

void CardView::SetPieceCounter(int value)
{
    pieceCounter = value;
    piecePropertyView->SetValue(pieceCounter);
}

void CardView::SetPieceIcon(Sprite* sprite)
{
    pieceIcon = sprite;
    // The icon goes to two places that are hidden by different rules: the property view follows
    // the piece counter, the separate image follows whether there is a sprite.
    piecePropertyView->SetIcon(pieceIcon);
    pieceIconImage->SetSprite(pieceIcon);
    pieceIconImage->object().SetActive(sprite != nullptr);
}

void CardView::SetTemplate(Sprite* sprite)
{
    frame = sprite;
    templateImage->SetSprite(frame);
}

void CardView::SetColor(Color value)
{
    color = value;
    colorSkinner->SetColor(color);
}

void CardView::SetBody(Sprite* sprite)
{
    body = sprite;
    ShowBody();
}

void CardView::SetBodyQuality(Quality value)
{
    quality = value;
    ShowBody();
}

// Mini shows the stored body itself. Full uses the body only for its name: with the folder "Cards"
// and a body named "Fox" it loads "Cards/Fox".
void CardView::ShowBody()
{
    Asset<Sprite> picture = body;
    if (body && quality == Quality::Full) {
        // While the view is disabled nothing is loaded and the image is left empty; OnEnabled
        // calls this method again and loads the picture then.
        picture = IsActiveAndEnabled() ? GetResources().Load<Sprite>(fullBodyFolder + "/" + body->name) : nullptr;
    }
    bodyImage->SetSprite(picture);
    // Without a sprite it would draw a plain box.
    bodyImage->SetEnabled(static_cast<bool>(picture));
}

void CardView::OnDisabled()
{
    // The mini picture is the sprite that the body field holds anyway, so taking it off the image
    // would free nothing.
    if (quality == Quality::Full && bodyImage) {
        bodyImage->SetSprite(nullptr);
    }
}

void CardView::TriggerSound()
{
    if (auto* trigger = GetComponent<AudioTrigger>()) {
        trigger->Trigger();
    }
}

Routine CardView::AnimateVisibleAsync(bool value)
{
    if (value) {
        object().SetActive(true);
    }
    // The object is activated before this wait and deactivated after it, so that the animation
    // plays on an active object in both directions.
    co_await View::AnimateVisibleAsync(value);
    // Another card may have been shown while this one was leaving.
    if (!value && !visible) {
        object().SetActive(false);
    }
}

void CardView::Refresh()
{
    SetLabel(label);
    // The body is already stored, so only the choice of picture is repeated, by the current
    // quality.
    ShowBody();
    SetDescription(description);
    SetPower(power);
    SetPowerIcon(powerIcon);
    SetPieceCounter(pieceCounter);
    SetPieceIcon(pieceIcon);
    SetColor(color);
}

void CardView::CheckDependencies()
{
    // The setters use the links below without testing them, so a new element that is used in the
    // same way belongs in this list too.
    ItemView::CheckDependencies();
    RequireLink(templateImage, "no templateImage in ", *this);
    RequireLink(categoryText, "no category text in ", *this);
    RequireLink(descriptionText, "no description text in ", *this);
    RequireLink(powerPropertyView, "no powerPropertyView in ", *this);
    RequireLink(piecePropertyView, "no piecePropertyView in ", *this);
    RequireLink(pieceIconImage, "no pieceIconImage in ", *this);
    RequireLink(colorSkinner, "no colorSkinner in ", *this);
}

}  // namespace VEXO::Castellune
