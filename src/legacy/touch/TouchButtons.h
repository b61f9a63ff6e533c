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
    /// After `m_EvtUp`, unless the touch was a drag, or the player was not seen to lift it.
    EventVoid m_EvtClicked;
};

/// Hands its value to code and then to content: on the way down, on the way up, and while the finger stays on it.
/// `Self` names the events that content binds, and the value, in `Bound`.
template <class Self, class T>
class BT_EventValue : public Touchable {
public:
    void OnTouchDown() override
    {
        Touchable::OnTouchDown();
        Hand(m_EvtDown, Self::Bound.down);
    }
    void OnTouchUp() override
    {
        Touchable::OnTouchUp();
        Hand(m_EvtUp, Self::Bound.up);
    }
    void OnTouchOver() override
    {
        Touchable::OnTouchOver();
        Hand(m_Evt, Self::Bound.over);
    }

    engine::Event<T> m_EvtDown;
    engine::Event<T> m_EvtUp;
    engine::Event<T> m_Evt;

protected:
    struct Members {
        engine::BoundEvent<T> Self::* down;
        engine::BoundEvent<T> Self::* up;
        engine::BoundEvent<T> Self::* over;
        T Self::* value;
    };

private:
    void Hand(const engine::Event<T>& code, engine::BoundEvent<T> Self::* bound)
    {
        Self& self = static_cast<Self&>(*this);
        const T value = self.*Self::Bound.value;
        code.Raise(value);
        (self.*bound).Raise(value);
    }
};

class BT_EventInt : public BT_EventValue<BT_EventInt, int> {
public:
    static void Describe(engine::TypeBuilder<BT_EventInt>& type);

    EventInt m_EvtIntDown;
    EventInt m_EvtIntUp;
    EventInt m_EvtInt;
    int m_Value = 0;

    static constexpr Members Bound{&BT_EventInt::m_EvtIntDown, &BT_EventInt::m_EvtIntUp, &BT_EventInt::m_EvtInt,
                                   &BT_EventInt::m_Value};
};

class BT_EventLg : public BT_EventValue<BT_EventLg, TextMgr::Language> {
public:
    static void Describe(engine::TypeBuilder<BT_EventLg>& type);

    EventLg m_EvtLgDown;
    EventLg m_EvtLgUp;
    EventLg m_EvtLg;
    TextMgr::Language m_Language = TextMgr::Language::English;

    static constexpr Members Bound{&BT_EventLg::m_EvtLgDown, &BT_EventLg::m_EvtLgUp, &BT_EventLg::m_EvtLg,
                                   &BT_EventLg::m_Language};
};

/// Loads a scene with the older loader as soon as it is pressed.
class BT_LoadScene : public Touchable {
public:
    static void Describe(engine::TypeBuilder<BT_LoadScene>& type);

    void OnTouchDown() override;

    std::string m_ScToLoad;
};
