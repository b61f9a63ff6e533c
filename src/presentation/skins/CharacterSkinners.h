// The skinners of characters that are no chess piece.
#pragma once

#include "presentation/skins/BoardPieceSkinner.h"

namespace VEXO::Castellune {

// Has single pictures only, so UpdateSkin stays at its empty default.
class MorvashSkinner final : public SkinnerOf<MorvashSkin> {
public:
    static void Describe(TypeBuilder<MorvashSkinner>& type);

private:
    void ApplySkin_LL(const MorvashSkin& skin) override;

    Handle<SpriteMeshRenderer> m_Body, m_LeftArm, m_RightArm;
    Handle<SpriteRenderer> m_Helmet, m_Eyes, m_EyesBrowLeft, m_EyesBrowRight, m_Cape;
};

class PNJSkiner final : public SkinnerOf<PNJSkin> {
public:
    static void Describe(TypeBuilder<PNJSkiner>& type);

private:
    void ApplySkin_LL(const PNJSkin& skin) override;
    void UpdateSkin(const PNJSkin& skin) override;

    // The renderer type of the handle selects the overload of Show.
    Handle<SpriteMeshRenderer> m_Body, m_LeftLeg, m_RightLeg, m_ArmLeft, m_ArmRight;
    Handle<SpriteRenderer> m_Helmet, m_Mouth, m_Eyes, m_Nose;
    // Written as well as read: UpdateSkin brings them into the range of the current skin's lists.
    float m_MouthID = 0.0F, m_EyeID = 0.0F;
};

// Adds no parts; the type check and the accessories of its bases do all the work.
class AnimalsSkinner final : public SkinnerOf<AnimalSkin> {
public:
    static void Describe(TypeBuilder<AnimalsSkinner>& type);
};

}  // namespace VEXO::Castellune
