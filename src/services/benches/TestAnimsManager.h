#pragma once

#include <array>

#include "core/Engine.h"

namespace VEXO::Castellune {

class PieceSkinBase;

/// A test bench that puts the six chess figures through their skins and moods together.
class TestAnimsManager final : public Component {
public:
    enum class Skin { Black, White };

    static void Describe(TypeBuilder<TestAnimsManager>& type);

    Skin skin = Skin::Black;
    /// The two triggers fire once, and are cleared.
    bool moveTrigger = false;
    bool move = false;
    bool atkTrigger = false;
    bool happy = false;
    bool afraid = false;
    bool threatening = false;
    bool sad = false;
    float speed = 1.0F;

private:
    struct Figure {
        Handle<SceneObject> object;
        Asset<PieceSkinBase> whiteSkin;
        Asset<PieceSkinBase> blackSkin;
    };

    void OnUpdate() override;

    /// Content names them "pawn", "pawnSkinWhite", "pawnSkinBlack", and so on. Any may be left out.
    std::array<Figure, 6> figures;
};

constexpr std::string_view EnumNames(TestAnimsManager::Skin)
{
    return "Black White";
}

}  // namespace VEXO::Castellune
