// What the child must do for a step of the way to count as done. A goal sits on its group's object.
#pragma once

#include "core/Engine.h"

namespace engine {
class Collider2D;
}

namespace VEXO::AssistMode {

/// Its group keeps it enabled during the group's turn only.
class BeaconGroupGoal : public Component {
public:
    static void Describe(TypeBuilder<BeaconGroupGoal>& type);

    bool Accomplished() const { return accomplished; }
    void SetAccomplished(bool value) { Store(value, true); }
    /// The agent; null while there is none.
    Transform* Target() const { return target; }
    void SetTarget(Transform* value) { target = value; }

    /// Works its state out again, and hands that to `Store`.
    virtual void UpdateAccomplishment(bool /*notification*/) {}

    Event<BeaconGroupGoal&> onAccomplishmentChange;

protected:
    /// With `notification`, a change either way raises the event.
    void Store(bool value, bool notification);

private:
    bool accomplished = false;
    Handle<Transform> target;
};

/// Met while the agent is inside an area.
class BeaconGroupCollider2DGoal final : public BeaconGroupGoal {
public:
    static void Describe(TypeBuilder<BeaconGroupCollider2DGoal>& type);

    void UpdateAccomplishment(bool notification) override;

private:
    void OnLoaded() override;
    void OnUpdate() override { UpdateAccomplishment(true); }

    /// By default the first on or below its object.
    Handle<Collider2D> collider;
};

}  // namespace VEXO::AssistMode
