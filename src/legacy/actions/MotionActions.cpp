#include "legacy/actions/MotionActions.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Time.h"
#include "legacy/actions/ActionSerie.h"

using namespace engine;
using InterpolateFct::Equations;

namespace {

constexpr float SecondsPerUnit = 0.1F;

Vec3 PositionOf(const Transform& transform, bool local)
{
    return local ? transform.LocalPosition() : transform.Position();
}

void Place(Transform& transform, Vec3 position, bool local)
{
    if (local) {
        transform.SetLocalPosition(position);
    } else {
        transform.SetPosition(position);
    }
}

std::shared_ptr<ActionInterpolateVec3> Travel(const Handle<SceneObject>& object, Vec3 start, Vec3 end, float speed,
                                              Equations equation, bool local)
{
    const float duration = start == end ? 0.0F : glm::distance(start, end) * SecondsPerUnit / speed;
    auto travel = std::make_shared<ActionInterpolateVec3>(equation, start, end, duration);
    travel->m_UpdateValue.Add(nullptr, [object, local, travel = travel.get()] {
        if (object) {
            Place(object->transform(), travel->GetValue(), local);
        }
    });
    return travel;
}

}  // namespace

ActionTransformBase::ActionTransformBase(Handle<SceneObject> object, Equations equation, Vec3 end, float duration,
                                         Fct handler)
    : m_GameObject(std::move(object)), m_Duration(duration), m_EndValue(end), m_InterpolType(equation)
{
    if (handler) {
        m_UpdateValue.Add(nullptr, std::move(handler));
    }
}

float ActionTransformBase::GetProgression() const
{
    return m_Duration > 0.0F ? Clamp01((Time::Now() - m_StartTime) / m_Duration) : 1.0F;
}

void ActionTransformBase::StartAction()
{
    m_StartTime = Time::Now();
    m_CutShort = false;
    if (m_GameObject) {
        m_StartValue = Read(m_GameObject->transform());
    }
}

bool ActionTransformBase::Update_LL()
{
    if (!m_GameObject) {
        OnObjectMissing("Update");
        return false;
    }
    const float progression = GetProgression();
    if (m_CutShort || progression >= 1.0F) {
        EndAction();
        return false;
    }
    const float factor = InterpolateFct::Interpol(m_InterpolType, progression, 0.0F, 1.0F, 1.0F);
    Write(m_GameObject->transform(), LerpUnclamped(m_StartValue, m_EndValue, factor));
    m_UpdateValue.Raise();
    OnStepped();
    return true;
}

void ActionTransformBase::EndAction()
{
    WriteEnd("EndAction");
    m_UpdateValue.Raise();
}

void ActionTransformBase::Abort()
{
    m_CutShort = true;
    WriteEnd("Abort");
    ActionBase::Abort();
}

void ActionTransformBase::WriteEnd(const char* operation) const
{
    if (m_GameObject) {
        Write(m_GameObject->transform(), m_EndValue);
    } else {
        OnObjectMissing(operation);
    }
}

void ActionMoveGameObject::StartAction()
{
    ActionTransformBase::StartAction();
    m_StartCallback.Raise(*this);
}

Vec3 ActionMoveGameObject::Read(const Transform& transform) const
{
    return PositionOf(transform, m_AffectLocalPosition);
}

void ActionMoveGameObject::Write(Transform& transform, Vec3 value) const
{
    Place(transform, value, m_AffectLocalPosition);
}

void ActionMoveGameObject::OnObjectMissing(const char* operation) const
{
    Log::Info(fmt::format("ActionMoveGameObjet {} GO = null", operation));
}

Vec3 ActionScaleGameObject::Read(const Transform& transform) const
{
    return transform.LocalScale();
}

void ActionScaleGameObject::Write(Transform& transform, Vec3 value) const
{
    transform.SetLocalScale(value);
}

ActionGoTo::ActionGoTo(Handle<SceneObject> object, Vec3 target, float speed, Equations equation, bool local)
    : m_Go(std::move(object)), m_Speed(speed), m_EndPos(target), m_Fct(equation), m_IsLocal(local)
{
}

void ActionGoTo::StartAction()
{
    ActionBase::StartAction();
    if (m_Go) {
        m_ActInt = Travel(m_Go, PositionOf(m_Go->transform(), m_IsLocal), m_EndPos, m_Speed, m_Fct, m_IsLocal);
        m_ActInt->StartAction();
    }
}

bool ActionGoTo::Update_LL()
{
    return m_Go && m_ActInt && m_ActInt->Update_LL();
}

void ActionGoTo::EndAction()
{
    if (m_ActInt) {
        m_ActInt->EndAction();
    }
}

void ActionGoTo::Abort()
{
    if (m_ActInt) {
        m_ActInt->Abort();
    }
    ActionBase::Abort();
}

ActionPtr ActionUtils::ActGOFall(Handle<SceneObject> object, Vec3 end, float speed, Equations equation)
{
    const Vec3 start(end.x, Camera::MainView().Max().y, end.z);
    auto fall = std::make_shared<ActionSerie>();
    fall->AddAction([object, start] {
        if (object) {
            object->transform().SetPosition(start);
        }
    });
    fall->AddAction(Travel(object, start, end, speed, equation, false));
    return fall;
}
