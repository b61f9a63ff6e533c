/*
 * Dresses the non-chess characters with the pictures of their skins. SkinnerOf::ApplySkin checks
 * the skin's type, then runs ApplySkin_LL for single pictures and UpdateSkin for parts with
 * variants. Only PNJSkiner has such parts; the other two leave UpdateSkin empty and are finished
 * once a skin is on.
 */
#include "presentation/skins/CharacterSkinners.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/renderers/SpriteRenderer.h"

namespace VEXO::Castellune {

void MorvashSkinner::Describe(TypeBuilder<MorvashSkinner>& type)
{
    // m_CurrentSkin is declared in SkinnerOf, which describes nothing itself, so each skinner must
    // give it here.
    type.Base<BoardPieceSkinner>()
        .Field("m_CurrentSkin", &MorvashSkinner::m_CurrentSkin)
        .Field("m_Body", &MorvashSkinner::m_Body)
        .Field("m_Helmet", &MorvashSkinner::m_Helmet)
        .Field("m_Eyes", &MorvashSkinner::m_Eyes)
        .Field("m_EyesBrowLeft", &MorvashSkinner::m_EyesBrowLeft)
        .Field("m_EyesBrowRight", &MorvashSkinner::m_EyesBrowRight)
        .Field("m_Cape", &MorvashSkinner::m_Cape)
        .Field("m_LeftArm", &MorvashSkinner::m_LeftArm)
        .Field("m_RightArm", &MorvashSkinner::m_RightArm);
}

void MorvashSkinner::ApplySkin_LL(const MorvashSkin& skin)
{
    Show(m_Body, skin.m_Body);
    Show(m_Cape, skin.m_Cape);
    Show(m_Eyes, skin.m_Eyes);
    // The skin holds one brow picture, which serves both sides.
    Show(m_EyesBrowLeft, skin.m_EyesBrow);
    Show(m_EyesBrowRight, skin.m_EyesBrow);
    Show(m_Helmet, skin.m_Helmet);
    Show(m_LeftArm, skin.m_LeftArm);
    Show(m_RightArm, skin.m_RightArm);
    // Show accepts a missing part, but here the handle is followed directly and needs its own
    // test. A skin without a helmet switches the object off; a later one with a helmet switches it
    // on again.
    if (m_Helmet) {
        m_Helmet->object().SetActive(skin.m_Helmet != nullptr);
    }
}

void PNJSkiner::Describe(TypeBuilder<PNJSkiner>& type)
{
    type.Base<BoardPieceSkinner>()
        .Field("m_CurrentSkin", &PNJSkiner::m_CurrentSkin)
        .Field("m_Body", &PNJSkiner::m_Body)
        .Field("m_LeftLeg", &PNJSkiner::m_LeftLeg)
        .Field("m_RightLeg", &PNJSkiner::m_RightLeg)
        .Field("m_ArmLeft", &PNJSkiner::m_ArmLeft)
        .Field("m_ArmRight", &PNJSkiner::m_ArmRight)
        .Field("m_Helmet", &PNJSkiner::m_Helmet)
        .Field("m_Mouth", &PNJSkiner::m_Mouth)
        .Field("m_Eyes", &PNJSkiner::m_Eyes)
        .Field("m_Nose", &PNJSkiner::m_Nose)
        .Field("m_MouthID", &PNJSkiner::m_MouthID)
        .Field("m_EyeID", &PNJSkiner::m_EyeID);
}

void PNJSkiner::ApplySkin_LL(const PNJSkin& skin)
{
    Show(m_Body, skin.m_Body);
    Show(m_LeftLeg, skin.m_LeftLeg);
    Show(m_RightLeg, skin.m_RightLeg);
    Show(m_ArmLeft, skin.m_ArmLeft);
    Show(m_ArmRight, skin.m_ArmRight);
    Show(m_Helmet, skin.m_Helmet);
    Show(m_Nose, skin.m_Nose);
}

void PNJSkiner::UpdateSkin(const PNJSkin& skin)
{
    // The ids can change while the same skin is worn, so these two parts are chosen here and not
    // in ApplySkin_LL.
    SetSprite(m_Mouth, skin.m_LMouth, ClampId(m_MouthID, skin.m_LMouth));
    SetSprite(m_Eyes, skin.m_LEyes, ClampId(m_EyeID, skin.m_LEyes));
}

void AnimalsSkinner::Describe(TypeBuilder<AnimalsSkinner>& type)
{
    // No parts to list: an animal's pictures come through ShowAccessories, which
    // SkinnerOf::ApplySkin calls.
    type.Base<BoardPieceSkinner>().Field("m_CurrentSkin", &AnimalsSkinner::m_CurrentSkin);
}

}  // namespace VEXO::Castellune
