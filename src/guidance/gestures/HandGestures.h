// Whole demonstrations by the older framework's hand: tapping a target, dragging an object and drawing a path.
#pragma once

#include <vector>

#include "guidance/gestures/AnimatedHand.h"
#include "legacy/actions/ActionSerie.h"

class Touchable;

/// Runs a series of motions, which it puts together anew at each start.
class ActionTutoGesture : public ActionTutobase {
public:
    void StartAction() override;
    bool Update_LL() override;
    void EndAction() override;

protected:
    ActionTutoGesture(engine::SceneObject& hand, float speed) : ActionTutobase(hand), m_Speed(speed) {}

    virtual void Compose(ActionSerie& series) = 0;

    /// Appends one motion of this hand.
    template <class Motion, class... Args>
    Motion& Add(ActionSerie& series, Args... arguments) const
    {
        const auto motion = std::make_shared<Motion>(*m_Hand, arguments...);
        series.AddAction(motion);
        return *motion;
    }

    float m_Speed;

private:
    std::shared_ptr<ActionSerie> m_ActS;
};

/// Taps a target again and again, until the child touches it or it is gone.
class ActionTutoClicTch final : public ActionTutoGesture {
public:
    ActionTutoClicTch(engine::SceneObject& hand, Touchable* target, float repeatTime, float speed, bool appear,
                      bool disappear);

    bool Update_LL() override;
    void EndAction() override;

private:
    void Compose(ActionSerie& series) override;

    engine::Handle<Touchable> m_Tch;
    float m_RepeatTime;
    bool m_Appear;
    bool m_Disappear;
};

/// Takes hold of an object and carries it along points. The object keeps its depth.
class ActionTutoDragGo final : public ActionTutoGesture {
public:
    ActionTutoDragGo(engine::SceneObject& hand, engine::SceneObject& goToDrag, std::vector<engine::Vec3> points,
                     float speed, bool fadeIn = true, bool fadeOut = true);

    /// From the object to where the finger takes hold of it.
    engine::Vec3 m_DecalPos{0.0F};
    std::function<void()> m_OnClickDown;
    std::function<void()> m_OnClickUp;

private:
    void Compose(ActionSerie& series) override;
    void CarryObject();

    engine::Handle<engine::SceneObject> m_GoToDrag;
    std::vector<engine::Vec3> m_Lpos;
    bool m_FadeIn;
    bool m_FadeOut;
};

/// Draws along points. The trail, if there is one, is an object whose particles stay behind as it follows the finger.
class ActionTutoDraw final : public ActionTutoGesture {
public:
    /// Throws `ArgumentError` without a point.
    ActionTutoDraw(engine::SceneObject& hand, std::vector<engine::Vec3> points, float speed, bool appear,
                   bool disappear, engine::SceneObject* trail);

    bool Update_LL() override;

private:
    void Compose(ActionSerie& series) override;

    std::vector<engine::Vec3> m_LPnt;
    bool m_Appear;
    bool m_Disappear;
    engine::Handle<engine::SceneObject> m_Trail;
    bool m_IsMoving = false;
};
