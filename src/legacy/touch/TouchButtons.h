// Touchables that serve as buttons. Each raises the events of any touchable first, and then its own.
#pragma once

#include <string>

#include "legacy/touch/Touchable.h"

class BT_Event : public Touchable {
public:
    static void Describe(engine::TypeBuilder<BT_Event>& type);

    void OnTouchDown() override;
    void OnTouchUp() override;
    void OnTouchOver() override;

    EventVoid m_EvtDown;
    EventVoid m_EvtUp;
    /// In every frame in which the finger stays on the button.
    EventVoid m_Evt;
    /// After `m_EvtUp`, unless the touch was a drag.
    EventVoid m_EvtClicked;
};

/// Hands a value to code and then to content: on the way down, on the way up, and while the finger stays on it.
template <class T>
class BT_EventValue : public Touchable {
public:
    void OnTouchDown() override
    {
        Touchable::OnTouchDown();
        m_EvtDown.Raise(value);
        boundDown.Raise(value);
    }
    void OnTouchUp() override
    {
        Touchable::OnTouchUp();
        m_EvtUp.Raise(value);
        boundUp.Raise(value);
    }
    void OnTouchOver() override
    {
        Touchable::OnTouchOver();
        m_Evt.Raise(value);
        boundOver.Raise(value);
    }

    engine::Event<T> m_EvtDown;
    engine::Event<T> m_EvtUp;
    engine::Event<T> m_Evt;
    /// Each kind of button has its own names for these four in content.
    engine::BoundEvent<T> boundDown;
    engine::BoundEvent<T> boundUp;
    engine::BoundEvent<T> boundOver;
    T value{};
};

class BT_EventInt : public BT_EventValue<int> {
public:
    static void Describe(engine::TypeBuilder<BT_EventInt>& type);
};

class BT_EventLg : public BT_EventValue<TextMgr::Language> {
public:
    static void Describe(engine::TypeBuilder<BT_EventLg>& type);
};

/// Loads a scene with the older loader as soon as it is pressed.
class BT_LoadScene : public Touchable {
public:
    static void Describe(engine::TypeBuilder<BT_LoadScene>& type);

    void OnTouchDown() override;

    std::string m_ScToLoad;
};
