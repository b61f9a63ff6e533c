// Black bars that grow in from the top and the bottom of the screen, and stay until they are sent away.
#pragma once

#include "engine/math/Shapes.h"
#include "legacy/actions/ActionBase.h"

namespace engine {
class Sprite;
}

/// Measures on the fixed-step clock.
class ActionFakeCinemaScreen : public ActionBase {
public:
    enum class State { Invisible, Appearing, Visible, Disappearing };

    ActionFakeCinemaScreen();

    /// The action ends when the bars are gone.
    void StartDisappearing();
    void ComputeRect();

    /// In screen pixels from the upper left.
    engine::Rect RectTop() const { return m_RectTop; }
    engine::Rect RectBottom() const { return m_RectBottom; }

    void StartAction() override;
    bool Update_LL() override;
    void OnGUI(engine::Overlay& overlay) override;

    float m_ApparitionLength = 1.0F;

private:
    State m_State = State::Invisible;
    float m_StartTime = 0.0F;
    float m_BlackRectHeight = 0.0F;
    float m_BlackRectHeightFinal = 0.0F;
    engine::Rect m_RectTop;
    engine::Rect m_RectBottom;
    engine::Asset<engine::Sprite> m_Tex;
};
