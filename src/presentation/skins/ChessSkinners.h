// The skinners of the six chess pieces.
#pragma once

#include "presentation/skins/BoardPieceSkinner.h"

namespace VEXO::Castellune {

/// Bishops and pawns have the same parts.
template <class T>
class FootSoldierSkinner final : public SkinnerOf<T> {
public:
    static void Describe(TypeBuilder<FootSoldierSkinner>& type);

private:
    // Sets the helmet, the one part without variants.
    void ApplySkin_LL(const T& skin) override;
    void UpdateSkin(const T& skin) override;

    // Any of these may be left unset, as the setters accept a null part.
    Handle<SpriteRenderer> m_Body, m_Helmet, m_Mouth, m_Eyes, m_ArmLeft, m_ArmRight;
    // UpdateSkin corrects these in place, so after a change to a skin with shorter lists an id may
    // stay lower than it was keyed.
    float m_MouthID = 0.0F, m_EyeID = 0.0F, m_ArmLeftID = 0.0F, m_ArmRightID = 0.0F, m_BodyID = 0.0F;
};

// Keeps files that include this header from instantiating the class themselves. The member
// definitions are in ChessSkinners.cpp, so another T would find nothing to link to.
extern template class FootSoldierSkinner<BishopSkin>;
extern template class FootSoldierSkinner<PawnSkin>;
using ChessBishopSkinner = FootSoldierSkinner<BishopSkin>;
using ChessPawnSkinner = FootSoldierSkinner<PawnSkin>;

// The body has both a single picture and variants; a variant wins where the skin has one.
class ChessKingSkinner final : public SkinnerOf<KingSkin> {
public:
    static void Describe(TypeBuilder<ChessKingSkinner>& type);

private:
    void ApplySkin_LL(const KingSkin& skin) override;
    void UpdateSkin(const KingSkin& skin) override;

    Handle<SpriteRenderer> m_Body, m_Helmet, m_Eyes, m_Mouth, m_Cape, m_Sceptre, m_Nose, m_RightArm;
    float m_BodyID = 0.0F, m_MouthID = 0.0F, m_EyeID = 0.0F, m_RightArmID = 0.0F;
};

class ChessKnightSkinner final : public SkinnerOf<KnightSkin> {
public:
    static void Describe(TypeBuilder<ChessKnightSkinner>& type);

private:
    void ApplySkin_LL(const KnightSkin& skin) override;
    void UpdateSkin(const KnightSkin& skin) override;

    Handle<SpriteRenderer> m_Body, m_Helmet, m_Mouth, m_Nose, m_Eyes, m_EyesPupil, m_Eyes2Pupil, m_HorseMouth;
    // Mesh parts of the horse; they have no variants and are set in ApplySkin_LL.
    Handle<SpriteMeshRenderer> m_HorseBody, m_HorseLegLeft, m_HorseLegRight;
    float m_MouthID = 0.0F, m_EyesID = 0.0F, m_BodyID = 0.0F;
};

// Leaves ApplySkin_LL at its empty default and sets all its own parts in UpdateSkin.
class ChessQueenSkinner final : public SkinnerOf<QueenSkin> {
public:
    static void Describe(TypeBuilder<ChessQueenSkinner>& type);

private:
    void UpdateSkin(const QueenSkin& skin) override;

    Handle<SpriteMeshRenderer> m_Body, m_LeftLeg, m_RightLeg, m_Cape;
    Handle<SpriteRenderer> m_Helmet, m_Medal, m_Eyes, m_Mouth, m_Sword, m_Hair;
    // The legs share a list but not an id, so they can differ.
    float m_MouthID = 0.0F, m_EyeID = 0.0F, m_LeftLegID = 0.0F, m_RightLegID = 0.0F, m_BodyID = 0.0F;
};

// The flag is the one part with variants.
class ChessRookSkinner final : public SkinnerOf<RookSkin> {
public:
    static void Describe(TypeBuilder<ChessRookSkinner>& type);

private:
    void ApplySkin_LL(const RookSkin& skin) override;
    void UpdateSkin(const RookSkin& skin) override;

    Handle<SpriteRenderer> m_Body, m_Top, m_Down;
    Handle<SpriteMeshRenderer> m_Flag;
    float m_FlagID = 0.0F;
};

}  // namespace VEXO::Castellune
