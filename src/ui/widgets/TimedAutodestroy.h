#pragma once

#include "core/Engine.h"

/// Destroys its object once a time has passed since it started.
class TimedAutodestroy final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TimedAutodestroy>& type);

    float m_Duration = 0.0F;
    /// Raised whatever destroys the object.
    engine::Event<> m_OnDestroy;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override { m_OnDestroy.Raise(); }

    float m_StartTime = 0.0F;
};
