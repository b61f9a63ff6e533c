/*
 * Gives skins the steps for dressing a piece: picking a variant by index, showing or hiding limbs,
 * and matching accessories by name. Parts that are null are passed over.
 */
#include "presentation/skins/BoardPieceSkinner.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/renderers/SpriteRenderer.h"

namespace VEXO::Castellune {

void BoardPieceSkinner::Describe(TypeBuilder<BoardPieceSkinner>& type)
{
    type.Base<Component>()
        .Field("m_Limbs", &BoardPieceSkinner::m_Limbs)
        .Field("accessories", &BoardPieceSkinner::accessories)
        .Method("ApplySkin", &BoardPieceSkinner::ApplySkin);
}

void BoardPieceSkinner::Show(SpriteRenderer* part, const Asset<Sprite>& picture)
{
    if (part != nullptr) {
        part->sprite = picture;
    }
}

void BoardPieceSkinner::Show(SpriteMeshRenderer* part, const Asset<Sprite>& picture)
{
    if (part != nullptr) {
        part->spriteMesh = picture;
    }
}

// An index outside the list leaves the part's present picture in place.
void BoardPieceSkinner::SetSprite(SpriteRenderer* part, const SpriteList& variants, int index)
{
    if (index >= 0 && index < std::ssize(variants)) {
        Show(part, variants[index]);
    }
}

void BoardPieceSkinner::SetSpriteMesh(SpriteMeshRenderer* part, const SpriteList& variants, int index)
{
    if (index >= 0 && index < std::ssize(variants)) {
        Show(part, variants[index]);
    }
}

int BoardPieceSkinner::ClampId(float& id, const SpriteList& variants)
{
    id = id < 0.0F ? 0.0F : std::min(id, static_cast<float>(variants.size()) - 1.0F);
    return TruncateToInt(id);
}

void BoardPieceSkinner::ShowLimbs(const PieceSkinBase& skin)
{
    for (SceneObject* limb : m_Limbs) {
        if (limb != nullptr) {
            limb->SetActive(skin.m_ShowLimbs);
        }
    }
}

void BoardPieceSkinner::ShowAccessories(const PieceSkinBase& skin)
{
    for (SpriteRenderer* part : accessories) {
        if (part != nullptr) {
            // The part's object name is the key; a part that the skin does not mention loses its
            // picture.
            const auto picture = skin.accessories.find(part->object().name);
            part->sprite = picture != skin.accessories.end() ? picture->second : nullptr;
        }
    }
}

}  // namespace VEXO::Castellune
