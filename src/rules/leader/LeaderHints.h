#pragma once

#include "core/Engine.h"

namespace engine {
class Sprite;
class UIImage;
}  // namespace engine

namespace VEXO::Castellune {

/// A button that is on or off and says so. Which hints show is up to the pieces and the ruler, not to this.
class LeaderHints final : public Component {
public:
    static void Describe(TypeBuilder<LeaderHints>& type);

    bool HintsActivated() const { return hintsActivated; }
    void Toggle();

    Event<bool> OnHintsToggled;

private:
    Handle<UIImage> spriteRenderer;
    Asset<Sprite> spriteActivated;
    Asset<Sprite> spriteUnActivated;
    bool hintsActivated = false;
};

}  // namespace VEXO::Castellune
