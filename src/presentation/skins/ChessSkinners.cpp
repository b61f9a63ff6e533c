/*
 * Dresses the chess pieces in two passes that SkinnerOf drives. When a fitting skin is put on,
 * ApplySkin_LL sets pictures without variants and UpdateSkin then picks from the skin's lists by
 * the id fields. UpdateSkin also runs alone in every late update while a skin is worn, so ids
 * keyed by an animation take effect without dressing the piece again. Where both passes set the
 * same part, UpdateSkin has the last word.
 */
#include "presentation/skins/ChessSkinners.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/renderers/SpriteRenderer.h"

namespace VEXO::Castellune {

template <class T>
void FootSoldierSkinner<T>::Describe(TypeBuilder<FootSoldierSkinner>& type)
{
    // The builder's type depends on T, so the word template is needed for Base to be read as a
    // member template.
    type.template Base<BoardPieceSkinner>()
        .Field("m_CurrentSkin", &FootSoldierSkinner::m_CurrentSkin)
        .Field("m_Body", &FootSoldierSkinner::m_Body)
        .Field("m_Helmet", &FootSoldierSkinner::m_Helmet)
        .Field("m_Mouth", &FootSoldierSkinner::m_Mouth)
        .Field("m_Eyes", &FootSoldierSkinner::m_Eyes)
        .Field("m_ArmLeft", &FootSoldierSkinner::m_ArmLeft)
        .Field("m_ArmRight", &FootSoldierSkinner::m_ArmRight)
        .Field("m_MouthID", &FootSoldierSkinner::m_MouthID)
        .Field("m_EyeID", &FootSoldierSkinner::m_EyeID)
        .Field("m_ArmLeftID", &FootSoldierSkinner::m_ArmLeftID)
        .Field("m_ArmRightID", &FootSoldierSkinner::m_ArmRightID)
        .Field("m_BodyID", &FootSoldierSkinner::m_BodyID);
}

template <class T>
void FootSoldierSkinner<T>::ApplySkin_LL(const T& skin)
{
    // The base class depends on T, so its functions are found only through this->; a bare Show
    // would not be looked up there.
    this->Show(m_Helmet, skin.m_Helmet);
}

template <class T>
void FootSoldierSkinner<T>::UpdateSkin(const T& skin)
{
    // ClampId takes the id by reference and corrects the field itself, so each id must go with the
    // very list it indexes. With three mouths, an id keyed to 7 is brought back into the range 0
    // to 2 before SetSprite uses the entry.
    this->SetSprite(m_Mouth, skin.m_LMouth, this->ClampId(m_MouthID, skin.m_LMouth));
    this->SetSprite(m_Eyes, skin.m_LEyes, this->ClampId(m_EyeID, skin.m_LEyes));
    this->SetSprite(m_Body, skin.m_LBody, this->ClampId(m_BodyID, skin.m_LBody));
    // Both arms draw from the one list m_LArm but keep separate ids, so the left can show entry 0
    // while the right shows entry 2.
    this->SetSprite(m_ArmLeft, skin.m_LArm, this->ClampId(m_ArmLeftID, skin.m_LArm));
    this->SetSprite(m_ArmRight, skin.m_LArm, this->ClampId(m_ArmRightID, skin.m_LArm));
    this->ShowLimbs(skin);
}

// These must follow the member definitions above, as an explicit instantiation covers just the
// members defined before it. The header declares the same two, so a further kind of skin needs a
// line in both files.
template class FootSoldierSkinner<BishopSkin>;
template class FootSoldierSkinner<PawnSkin>;

void ChessKingSkinner::Describe(TypeBuilder<ChessKingSkinner>& type)
{
    // SkinnerOf::OnLoaded dresses the piece from m_CurrentSkin, so the skin has to be a described
    // field for a template to name it.
    type.Base<BoardPieceSkinner>()
        .Field("m_CurrentSkin", &ChessKingSkinner::m_CurrentSkin)
        .Field("m_Body", &ChessKingSkinner::m_Body)
        .Field("m_Helmet", &ChessKingSkinner::m_Helmet)
        .Field("m_Eyes", &ChessKingSkinner::m_Eyes)
        .Field("m_Mouth", &ChessKingSkinner::m_Mouth)
        .Field("m_Cape", &ChessKingSkinner::m_Cape)
        .Field("m_Sceptre", &ChessKingSkinner::m_Sceptre)
        .Field("m_Nose", &ChessKingSkinner::m_Nose)
        .Field("m_RightArm", &ChessKingSkinner::m_RightArm)
        .Field("m_BodyID", &ChessKingSkinner::m_BodyID)
        .Field("m_MouthID", &ChessKingSkinner::m_MouthID)
        .Field("m_EyeID", &ChessKingSkinner::m_EyeID)
        .Field("m_RightArmID", &ChessKingSkinner::m_RightArmID);
}

void ChessKingSkinner::ApplySkin_LL(const KingSkin& skin)
{
    // A first choice: UpdateSkin runs straight afterwards and replaces it when m_LBody has
    // entries. With an empty list no index is valid, SetSprite changes nothing and this picture
    // stays.
    Show(m_Body, skin.m_Body);
    Show(m_Helmet, skin.m_Helmet);
    Show(m_Cape, skin.m_Cape);
    Show(m_Sceptre, skin.m_Sceptre);
    Show(m_Nose, skin.m_Nose);
}

void ChessKingSkinner::UpdateSkin(const KingSkin& skin)
{
    SetSprite(m_Mouth, skin.m_LMouth, ClampId(m_MouthID, skin.m_LMouth));
    SetSprite(m_Eyes, skin.m_LEyes, ClampId(m_EyeID, skin.m_LEyes));
    SetSprite(m_Body, skin.m_LBody, ClampId(m_BodyID, skin.m_LBody));
    SetSprite(m_RightArm, skin.m_LArm, ClampId(m_RightArmID, skin.m_LArm));
    ShowLimbs(skin);
}

void ChessKnightSkinner::Describe(TypeBuilder<ChessKnightSkinner>& type)
{
    type.Base<BoardPieceSkinner>()
        .Field("m_CurrentSkin", &ChessKnightSkinner::m_CurrentSkin)
        .Field("m_Body", &ChessKnightSkinner::m_Body)
        .Field("m_Helmet", &ChessKnightSkinner::m_Helmet)
        .Field("m_Mouth", &ChessKnightSkinner::m_Mouth)
        .Field("m_Nose", &ChessKnightSkinner::m_Nose)
        .Field("m_Eyes", &ChessKnightSkinner::m_Eyes)
        .Field("m_EyesPupil", &ChessKnightSkinner::m_EyesPupil)
        .Field("m_Eyes2Pupil", &ChessKnightSkinner::m_Eyes2Pupil)
        .Field("m_HorseMouth", &ChessKnightSkinner::m_HorseMouth)
        .Field("m_HorseBody", &ChessKnightSkinner::m_HorseBody)
        .Field("m_HorseLegLeft", &ChessKnightSkinner::m_HorseLegLeft)
        .Field("m_HorseLegRight", &ChessKnightSkinner::m_HorseLegRight)
        .Field("m_MouthID", &ChessKnightSkinner::m_MouthID)
        .Field("m_EyesID", &ChessKnightSkinner::m_EyesID)
        .Field("m_BodyID", &ChessKnightSkinner::m_BodyID);
}

void ChessKnightSkinner::ApplySkin_LL(const KnightSkin& skin)
{
    Show(m_Helmet, skin.m_Helmet);
    Show(m_Nose, skin.m_Nose);
    Show(m_EyesPupil, skin.m_EyesPupil);
    Show(m_Eyes2Pupil, skin.m_Eyes2Pupil);
    Show(m_HorseMouth, skin.m_HorseMouth);
    Show(m_HorseBody, skin.m_HorseBody);
    Show(m_HorseLegLeft, skin.m_HorseLegLeft);
    Show(m_HorseLegRight, skin.m_HorseLegRight);
}

void ChessKnightSkinner::UpdateSkin(const KnightSkin& skin)
{
    SetSprite(m_Mouth, skin.m_LMouth, ClampId(m_MouthID, skin.m_LMouth));
    SetSprite(m_Eyes, skin.m_LEyes, ClampId(m_EyesID, skin.m_LEyes));
    // KnightSkin has no single body picture, so with an empty m_LBody the part keeps the sprite it
    // already has.
    SetSprite(m_Body, skin.m_LBody, ClampId(m_BodyID, skin.m_LBody));
    ShowLimbs(skin);
}

void ChessQueenSkinner::Describe(TypeBuilder<ChessQueenSkinner>& type)
{
    type.Base<BoardPieceSkinner>()
        .Field("m_CurrentSkin", &ChessQueenSkinner::m_CurrentSkin)
        .Field("m_Body", &ChessQueenSkinner::m_Body)
        .Field("m_LeftLeg", &ChessQueenSkinner::m_LeftLeg)
        .Field("m_RightLeg", &ChessQueenSkinner::m_RightLeg)
        .Field("m_Cape", &ChessQueenSkinner::m_Cape)
        .Field("m_Helmet", &ChessQueenSkinner::m_Helmet)
        .Field("m_Medal", &ChessQueenSkinner::m_Medal)
        .Field("m_Eyes", &ChessQueenSkinner::m_Eyes)
        .Field("m_Mouth", &ChessQueenSkinner::m_Mouth)
        .Field("m_Sword", &ChessQueenSkinner::m_Sword)
        .Field("m_Hair", &ChessQueenSkinner::m_Hair)
        .Field("m_MouthID", &ChessQueenSkinner::m_MouthID)
        .Field("m_EyeID", &ChessQueenSkinner::m_EyeID)
        .Field("m_LeftLegID", &ChessQueenSkinner::m_LeftLegID)
        .Field("m_RightLegID", &ChessQueenSkinner::m_RightLegID)
        .Field("m_BodyID", &ChessQueenSkinner::m_BodyID);
}

// The queen has no ApplySkin_LL, so this does both jobs: her single pictures are shown again after
// every frame, not just when the skin is put on.
void ChessQueenSkinner::UpdateSkin(const QueenSkin& skin)
{
    Show(m_Cape, skin.m_Cape);
    Show(m_Helmet, skin.m_Helmet);
    Show(m_Medal, skin.m_Medal);
    Show(m_Sword, skin.m_Sword);
    Show(m_Hair, skin.m_Hair);
    SetSprite(m_Mouth, skin.m_LMouth, ClampId(m_MouthID, skin.m_LMouth));
    SetSprite(m_Eyes, skin.m_LEyes, ClampId(m_EyeID, skin.m_LEyes));
    // Body and legs are mesh renderers. Unlike the overloads of Show, the two variant setters have
    // different names, so the call must be matched to the part's handle type.
    SetSpriteMesh(m_Body, skin.m_LBody, ClampId(m_BodyID, skin.m_LBody));
    // One list serves both legs, each with its own id.
    SetSpriteMesh(m_LeftLeg, skin.m_LLeg, ClampId(m_LeftLegID, skin.m_LLeg));
    SetSpriteMesh(m_RightLeg, skin.m_LLeg, ClampId(m_RightLegID, skin.m_LLeg));
    ShowLimbs(skin);
}

void ChessRookSkinner::Describe(TypeBuilder<ChessRookSkinner>& type)
{
    type.Base<BoardPieceSkinner>()
        .Field("m_CurrentSkin", &ChessRookSkinner::m_CurrentSkin)
        .Field("m_Body", &ChessRookSkinner::m_Body)
        .Field("m_Flag", &ChessRookSkinner::m_Flag)
        .Field("m_Top", &ChessRookSkinner::m_Top)
        .Field("m_Down", &ChessRookSkinner::m_Down)
        .Field("m_FlagID", &ChessRookSkinner::m_FlagID);
}

void ChessRookSkinner::ApplySkin_LL(const RookSkin& skin)
{
    Show(m_Body, skin.m_Body);
    Show(m_Top, skin.m_Top);
    Show(m_Down, skin.m_Down);
}

void ChessRookSkinner::UpdateSkin(const RookSkin& skin)
{
    // With two flags, an m_FlagID of 1 shows the second. The other parts of the rook have no
    // variants and are left to ApplySkin_LL.
    SetSpriteMesh(m_Flag, skin.m_LFlag, ClampId(m_FlagID, skin.m_LFlag));
    ShowLimbs(skin);
}

}  // namespace VEXO::Castellune
