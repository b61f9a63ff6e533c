// The pictures that a figure wears. A list holds the variants of a part, among which the skinner's ids choose.
#pragma once

#include "core/Engine.h"

namespace engine {
class Sprite;
}

namespace VEXO::Castellune {

using SpriteList = std::vector<Asset<Sprite>>;

class PieceSkinBase : public DataAsset {
public:
    static void Describe(TypeBuilder<PieceSkinBase>& type);

    bool m_ShowLimbs = true;
    /// The pictures of the skinner's `accessories`, such as feet and hats, by the name of their object.
    std::map<std::string, Asset<Sprite>> accessories;
};

/// What bishops and pawns have in common.
class FootSoldierSkin : public PieceSkinBase {
public:
    static void Describe(TypeBuilder<FootSoldierSkin>& type);

    SpriteList m_LMouth, m_LEyes, m_LArm, m_LBody;
    Asset<Sprite> m_Helmet;
};

class BishopSkin final : public FootSoldierSkin {
public:
    static void Describe(TypeBuilder<BishopSkin>& type);
};

class PawnSkin final : public FootSoldierSkin {
public:
    static void Describe(TypeBuilder<PawnSkin>& type);
};

class KingSkin final : public PieceSkinBase {
public:
    static void Describe(TypeBuilder<KingSkin>& type);

    SpriteList m_LMouth, m_LEyes, m_LBody, m_LArm;
    Asset<Sprite> m_Helmet, m_Body, m_Cape, m_Sceptre, m_Nose;
};

class KnightSkin final : public PieceSkinBase {
public:
    static void Describe(TypeBuilder<KnightSkin>& type);

    SpriteList m_LMouth, m_LEyes, m_LBody;
    Asset<Sprite> m_Helmet, m_Nose, m_EyesPupil, m_Eyes2Pupil, m_HorseMouth;
    Asset<Sprite> m_HorseBody, m_HorseLegLeft, m_HorseLegRight;
};

class QueenSkin final : public PieceSkinBase {
public:
    static void Describe(TypeBuilder<QueenSkin>& type);

    SpriteList m_LMouth, m_LEyes, m_LLeg, m_LBody;
    Asset<Sprite> m_Helmet, m_Medal, m_LeftLeg, m_RightLeg, m_Sword, m_Hair, m_Cape;
};

class RookSkin final : public PieceSkinBase {
public:
    static void Describe(TypeBuilder<RookSkin>& type);

    SpriteList m_LFlag;
    Asset<Sprite> m_Body, m_Top, m_Down;
};

class MorvashSkin final : public PieceSkinBase {
public:
    static void Describe(TypeBuilder<MorvashSkin>& type);

    Asset<Sprite> m_Body, m_Cape, m_LeftArm, m_RightArm, m_Eyes, m_EyesBrow, m_Helmet;
};

/// For characters that are no chess piece.
class PNJSkin final : public PieceSkinBase {
public:
    static void Describe(TypeBuilder<PNJSkin>& type);

    SpriteList m_LMouth, m_LEyes;
    Asset<Sprite> m_Body, m_LeftLeg, m_RightLeg, m_ArmLeft, m_ArmRight, m_Helmet, m_Nose;
};

class AnimalSkin final : public PieceSkinBase {
public:
    static void Describe(TypeBuilder<AnimalSkin>& type);
};

}  // namespace VEXO::Castellune
