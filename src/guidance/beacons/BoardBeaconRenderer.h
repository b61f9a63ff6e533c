// A beacon on a board: a glowing arrow, turned to one of eight directions.
#pragma once

#include "guidance/beacons/BeaconRenderer.h"

namespace engine {
class SpriteRenderer;
}

namespace VEXO::Castellune {

class BoardObjectRenderer;

// The order carries meaning: GetAngle multiplies the value, from 0 for North to 7 for NorthWest,
// by a fixed step. EnumNames below has to list the names in the same order.
enum class BoardBeaconOrientation { North, NorthEast, East, SouthEast, South, SouthWest, West, NorthWest };
constexpr std::string_view EnumNames(BoardBeaconOrientation)
{
    return "North NorthEast East SouthEast South SouthWest West NorthWest";
}

/// Loading applies the orientation and the colours.
class BoardBeaconRenderer final : public AssistMode::BeaconRenderer {
public:
    static void Describe(TypeBuilder<BoardBeaconRenderer>& type);

    float Alpha() const override;
    // Needs boardObjectRenderer to be set, as Alpha does.
    void SetAlpha(float alpha) override;

    BoardBeaconOrientation Orientation() const { return orientation; }
    // Records the value and turns the root at once, so a root must be set.
    void SetOrientation(BoardBeaconOrientation value);
    // In degrees about z. It only computes, and leaves the stored orientation alone.
    float GetAngle(BoardBeaconOrientation direction) const;

    SpriteRenderer* Arrow() const { return arrow; }
    SpriteRenderer* Glow() const { return glow; }
    /// What is turned.
    Transform* Root() const { return root; }
    Color ArrowColor() const { return arrowColor; }
    Color GlowColor() const { return glowColor; }

private:
    void OnLoaded() override;

    // Degrees added to the angle of every direction.
    float rotationalOffset = 0.0F;
    Handle<BoardObjectRenderer> boardObjectRenderer;
    Handle<SpriteRenderer> arrow;
    Handle<SpriteRenderer> glow;
    Handle<Transform> root;
    Color arrowColor = Color::White();
    Color glowColor = Color::White();
    BoardBeaconOrientation orientation = BoardBeaconOrientation::North;
};

}  // namespace VEXO::Castellune
