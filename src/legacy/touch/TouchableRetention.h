#pragma once

#include "engine/objects/Component.h"

class MultiTouchMgr;
class Touchable;

/// Remembers what was touched last, until a while after the touches have ended.
class TouchableRetention : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TouchableRetention>& type);

    Touchable* GetTouchable() const { return m_Touchable; }
    template <class T>
    T* GetTouchableAs() const
    {
        return m_Touchable.As<T>();
    }

    /// In seconds. Once the time runs, only touching something else stops it.
    float m_FollowTime = 1.0F;

private:
    /// Late, because the manager is ticked after the updates.
    void OnLateUpdate() override;

    engine::Handle<MultiTouchMgr> m_TouchMgr;
    engine::Handle<Touchable> m_Touchable;
    float m_StarTime = 0.0F;
    bool m_FollowLastTch = false;
};
