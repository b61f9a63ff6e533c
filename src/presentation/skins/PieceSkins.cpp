/*
 * Tells the reflection system which fields each skin holds; the skins are plain data with no other
 * code. Each Describe names its direct base, so the fields of PieceSkinBase and FootSoldierSkin
 * are given once and not repeated further down. A member added to a skin class stays unknown to
 * the type builder until it is given here as well.
 */
#include "presentation/skins/PieceSkins.h"

#include "engine/graphics/Sprite.h"
#include "engine/reflection/TypeBuilder.h"

namespace VEXO::Castellune {

void PieceSkinBase::Describe(TypeBuilder<PieceSkinBase>& type)
{
    // accessories is keyed by object name, so a skin holds at most one picture per name.
    type.Base<DataAsset>()
        .Field("m_ShowLimbs", &PieceSkinBase::m_ShowLimbs)
        .Field("accessories", &PieceSkinBase::accessories);
}

void FootSoldierSkin::Describe(TypeBuilder<FootSoldierSkin>& type)
{
    // m_LArm dresses both arms; the skinner holds an id for each.
    type.Base<PieceSkinBase>()
        .Field("m_LMouth", &FootSoldierSkin::m_LMouth)
        .Field("m_LEyes", &FootSoldierSkin::m_LEyes)
        .Field("m_LArm", &FootSoldierSkin::m_LArm)
        .Field("m_LBody", &FootSoldierSkin::m_LBody)
        .Field("m_Helmet", &FootSoldierSkin::m_Helmet);
}

void BishopSkin::Describe(TypeBuilder<BishopSkin>& type)
{
    // No fields of its own, yet a separate type: SkinnerOf tells skins apart by dynamic_cast, so a
    // pawn's skin put on a bishop is ignored although both hold the same fields.
    type.Base<FootSoldierSkin>();
}

void PawnSkin::Describe(TypeBuilder<PawnSkin>& type)
{
    type.Base<FootSoldierSkin>();
}

void KingSkin::Describe(TypeBuilder<KingSkin>& type)
{
    // m_Body and m_LBody feed the same part. The single picture is shown first and a variant then
    // replaces it, so m_Body lasts only where the list is empty.
    type.Base<PieceSkinBase>()
        .Field("m_LMouth", &KingSkin::m_LMouth)
        .Field("m_LEyes", &KingSkin::m_LEyes)
        .Field("m_LBody", &KingSkin::m_LBody)
        .Field("m_LArm", &KingSkin::m_LArm)
        .Field("m_Helmet", &KingSkin::m_Helmet)
        .Field("m_Body", &KingSkin::m_Body)
        .Field("m_Cape", &KingSkin::m_Cape)
        .Field("m_Sceptre", &KingSkin::m_Sceptre)
        .Field("m_Nose", &KingSkin::m_Nose);
}

void KnightSkin::Describe(TypeBuilder<KnightSkin>& type)
{
    // The body comes from a list alone, while the horse's parts are single pictures.
    type.Base<PieceSkinBase>()
        .Field("m_LMouth", &KnightSkin::m_LMouth)
        .Field("m_LEyes", &KnightSkin::m_LEyes)
        .Field("m_LBody", &KnightSkin::m_LBody)
        .Field("m_Helmet", &KnightSkin::m_Helmet)
        .Field("m_Nose", &KnightSkin::m_Nose)
        .Field("m_EyesPupil", &KnightSkin::m_EyesPupil)
        .Field("m_Eyes2Pupil", &KnightSkin::m_Eyes2Pupil)
        .Field("m_HorseMouth", &KnightSkin::m_HorseMouth)
        .Field("m_HorseBody", &KnightSkin::m_HorseBody)
        .Field("m_HorseLegLeft", &KnightSkin::m_HorseLegLeft)
        .Field("m_HorseLegRight", &KnightSkin::m_HorseLegRight);
}

void QueenSkin::Describe(TypeBuilder<QueenSkin>& type)
{
    // m_LLeg serves both legs through two ids.
    type.Base<PieceSkinBase>()
        .Field("m_LMouth", &QueenSkin::m_LMouth)
        .Field("m_LEyes", &QueenSkin::m_LEyes)
        .Field("m_LLeg", &QueenSkin::m_LLeg)
        .Field("m_LBody", &QueenSkin::m_LBody)
        .Field("m_Helmet", &QueenSkin::m_Helmet)
        .Field("m_Medal", &QueenSkin::m_Medal)
        .Field("m_LeftLeg", &QueenSkin::m_LeftLeg)
        .Field("m_RightLeg", &QueenSkin::m_RightLeg)
        .Field("m_Sword", &QueenSkin::m_Sword)
        .Field("m_Hair", &QueenSkin::m_Hair)
        .Field("m_Cape", &QueenSkin::m_Cape);
}

void RookSkin::Describe(TypeBuilder<RookSkin>& type)
{
    // m_LFlag is the one list; the other three pictures are set only when the skin is put on.
    type.Base<PieceSkinBase>()
        .Field("m_LFlag", &RookSkin::m_LFlag)
        .Field("m_Body", &RookSkin::m_Body)
        .Field("m_Top", &RookSkin::m_Top)
        .Field("m_Down", &RookSkin::m_Down);
}

void MorvashSkin::Describe(TypeBuilder<MorvashSkin>& type)
{
    // m_EyesBrow is shown on both brows, and a null m_Helmet switches the helmet's object off.
    type.Base<PieceSkinBase>()
        .Field("m_Body", &MorvashSkin::m_Body)
        .Field("m_Cape", &MorvashSkin::m_Cape)
        .Field("m_LeftArm", &MorvashSkin::m_LeftArm)
        .Field("m_RightArm", &MorvashSkin::m_RightArm)
        .Field("m_Eyes", &MorvashSkin::m_Eyes)
        .Field("m_EyesBrow", &MorvashSkin::m_EyesBrow)
        .Field("m_Helmet", &MorvashSkin::m_Helmet);
}

void PNJSkin::Describe(TypeBuilder<PNJSkin>& type)
{
    // Unlike a foot soldier's, the arms and body are single pictures; just mouth and eyes have
    // variants.
    type.Base<PieceSkinBase>()
        .Field("m_LMouth", &PNJSkin::m_LMouth)
        .Field("m_LEyes", &PNJSkin::m_LEyes)
        .Field("m_Body", &PNJSkin::m_Body)
        .Field("m_LeftLeg", &PNJSkin::m_LeftLeg)
        .Field("m_RightLeg", &PNJSkin::m_RightLeg)
        .Field("m_ArmLeft", &PNJSkin::m_ArmLeft)
        .Field("m_ArmRight", &PNJSkin::m_ArmRight)
        .Field("m_Helmet", &PNJSkin::m_Helmet)
        .Field("m_Nose", &PNJSkin::m_Nose);
}

void AnimalSkin::Describe(TypeBuilder<AnimalSkin>& type)
{
    // An animal is dressed by the inherited accessories alone.
    type.Base<PieceSkinBase>();
}

}  // namespace VEXO::Castellune
