// Actions that move or scale a scene object. Each starts from where its object then is, leaves it on the end value
// however it ends, and ends when the object is gone.
#pragma once

#include <functional>
#include <memory>

#include "engine/objects/SceneObject.h"
#include "legacy/actions/ActionInterpolate.h"

/// What moving and scaling share.
class ActionTransformBase : public ActionBase {
public:
    using Fct = std::function<void()>;

    ActionTransformBase(engine::Handle<engine::SceneObject> object, InterpolateFct::Equations equation,
                        engine::Vec3 end, float duration, Fct handler = {});

    engine::SceneObject* GetGameObject() const { return m_GameObject; }
    /// In [0, 1]; 1 without a positive duration.
    float GetProgression() const;

    void StartAction() override;
    bool Update_LL() override;
    void EndAction() override;
    void Abort() override;

    engine::Event<> m_UpdateValue;

private:
    virtual engine::Vec3 Read(const engine::Transform& transform) const = 0;
    virtual void Write(engine::Transform& transform, engine::Vec3 value) const = 0;
    virtual void OnStepped() {}
    virtual void OnObjectMissing(const char* /*operation*/) const {}

    void WriteEnd(const char* operation) const;

    engine::Handle<engine::SceneObject> m_GameObject;
    float m_Duration;
    float m_StartTime = 0.0F;
    engine::Vec3 m_StartValue;
    engine::Vec3 m_EndValue;
    InterpolateFct::Equations m_InterpolType;
    bool m_CutShort = false;
};

class ActionMoveGameObject : public ActionTransformBase {
public:
    using ActionTransformBase::ActionTransformBase;

    void StartAction() override;

    bool m_AffectLocalPosition = false;
    engine::Event<ActionMoveGameObject&> m_StartCallback;
    /// After each step but the last.
    engine::Event<ActionMoveGameObject&> m_UpdateCallback;

private:
    engine::Vec3 Read(const engine::Transform& transform) const override;
    void Write(engine::Transform& transform, engine::Vec3 value) const override;
    void OnStepped() override { m_UpdateCallback.Raise(*this); }
    void OnObjectMissing(const char* operation) const override;
};

class ActionScaleGameObject : public ActionTransformBase {
public:
    using ActionTransformBase::ActionTransformBase;

private:
    engine::Vec3 Read(const engine::Transform& transform) const override;
    void Write(engine::Transform& transform, engine::Vec3 value) const override;
};

/// Moves at a speed, of which 1 is ten units a second.
class ActionGoTo : public ActionBase {
public:
    ActionGoTo(engine::Handle<engine::SceneObject> object, engine::Vec3 target, float speed,
               InterpolateFct::Equations equation, bool local);

    void StartAction() override;
    bool Update_LL() override;
    void EndAction() override;
    void Abort() override;

private:
    engine::Handle<engine::SceneObject> m_Go;
    float m_Speed;
    engine::Vec3 m_EndPos;
    InterpolateFct::Equations m_Fct;
    std::shared_ptr<ActionInterpolateVec3> m_ActInt;
    bool m_IsLocal;
};

namespace ActionUtils {

/// A series that drops the object onto `end` from where the top of the view is now, at a speed like `ActionGoTo`'s.
ActionPtr ActGOFall(engine::Handle<engine::SceneObject> object, engine::Vec3 end, float speed,
                    InterpolateFct::Equations equation);

}  // namespace ActionUtils
