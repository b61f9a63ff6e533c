// A debug overlay for authoring boards. It draws while it is enabled, over the board on its object and all below it.
#pragma once

#include "board/Fwd.h"

namespace VEXO::Castellune {

class BoardGizmos final : public Component {
public:
    static void Describe(TypeBuilder<BoardGizmos>& type);

    Board* GetBoard() const { return board; }
    /// While `inside`, the pointer is the given point instead of the mouse.
    void SetScenePosition(bool inside, Vec3 position);
    void Draw(Overlay& overlay);

private:
    static constexpr Color Red{1.0F, 0.0F, 0.0F};
    static constexpr Color Green{0.0F, 1.0F, 0.0F};
    static constexpr Color Blue{0.0F, 0.0F, 1.0F};

    void OnEnabled() override;
    void OnDisabled() override;

    void DrawTree(Overlay& overlay, const Board& drawn) const;
    void DrawPointer(Overlay& overlay) const;

    Handle<Board> board;
    bool pointerGizmo = false;
    /// Also draws the pieces' culling spheres.
    bool boundsGizmo = false;
    bool navigationGizmo = false;
    bool zeroCellGizmo = false;
    bool nameGizmo = false;
    Color pointerCellColor = Blue;
    Color navigableCellColor = Green;
    Color notNavigableCellColor = Red;
    Color zeroCellColor = Red;
    bool insideScene = false;
    Vec3 scenePosition;
};

}  // namespace VEXO::Castellune
