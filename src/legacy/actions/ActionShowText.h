// A text that moves and fades along waypoints, on top of everything. Positions are screen pixels from the upper left.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/TextLayout.h"
#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "legacy/actions/ActionBase.h"

struct PosTarget {
    PosTarget(engine::Vec2 point, float time, float alpha) : m_P(point), m_Alpha(alpha), m_Time(time) {}
    PosTarget(engine::Vec2 point, engine::Vec2 zoom, float time, float alpha, float angle, bool rotateOnCenter)
        : m_P(point), m_Alpha(alpha), m_Time(time), m_Zoom(zoom), m_RotAngle(angle), m_RotOnCenter(rotateOnCenter)
    {
    }

    engine::Vec2 m_P;
    float m_Alpha;
    /// Seconds after the start.
    float m_Time;
    /// `ActionShowText` follows none of these three.
    engine::Vec2 m_Zoom{1.0F};
    float m_RotAngle = 0.0F;
    bool m_RotOnCenter = false;
};

class ActionShowText : public ActionBase {
public:
    /// How far a time is from one waypoint to the next.
    struct Stretch {
        std::size_t index;
        float fraction;
    };

    /// `skinSize` is the size of the letters in pixels. A clear colour stands for white.
    ActionShowText(engine::Vec2 position, int skinSize, std::string text, float howLong, std::string style = "Basic");
    ActionShowText(engine::Vec2 position, int skinSize, std::string text, float howLong, engine::Color color,
                   bool letterByLetter, std::string style = "Basic");
    ActionShowText(engine::Vec2 start, engine::Vec2 end, int skinSize, std::string text, float howLong,
                   std::string style = "Basic");
    ActionShowText(engine::Vec2 position, int skinSize, float startAlpha, float endAlpha, std::string text,
                   float howLong, std::string style = "Basic");
    /// The box's x and y give the centre of the text.
    ActionShowText(engine::Rect box, int skinSize, std::string text, float howLong, engine::Color color,
                   bool letterByLetter, std::string style = "Basic");

    /// Replaces the waypoints with two that keep the text still and opaque.
    void Create(engine::Vec2 position, int skinSize, std::string text, float howLong, engine::Color color);
    void SetStartingPos(engine::Vec2 position);
    /// These two take a time on the frame clock, and need at least two waypoints.
    Stretch ComputeInter(float time) const;
    void ComputePos(float time);

    engine::Vec2 Position() const { return m_Pos; }
    float Alpha() const { return m_Alpha; }
    /// As much of the text as has appeared by now.
    std::string VisibleText() const;

    void StartAction() override;
    bool Update_LL() override;
    void OnGUI(engine::Overlay& overlay) override;

    std::vector<PosTarget> m_LPosTarget;
    bool m_LetterByLetter = true;
    float m_NbLetterPerSec = 30.0F;
    float m_Width = 500.0F;
    float m_Height = 300.0F;
    engine::TextAnchor m_Anchor = engine::TextAnchor::MiddleCenter;
    /// A typeface of the folder "fonts", such as "Bold". Any other name gives the regular one.
    std::string m_StyleName;
    /// Whether the text is a key of `TextMgr`.
    bool m_UseTextMgr = true;
    /// A factor on the opacity that the waypoints give.
    float m_TexteAlpha = 1.0F;

private:
    std::string m_Text;
    engine::Vec2 m_Pos;
    engine::Color m_TextColor;
    float m_Alpha = 1.0F;
    float m_HowLong = 0.0F;
    float m_StartTime = 0.0F;
    int m_SkinSize = 0;
};
