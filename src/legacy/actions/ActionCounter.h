// The two simplest actions: one that counts, and one that does nothing.
#pragma once

#include <memory>

#include "legacy/actions/ActionBase.h"

/// Changes a shared counter in its only step.
class ActionCounter : public ActionBase {
public:
    struct Counter {
        int m_Value = 0;
    };

    /// Adds or subtracts 1.
    ActionCounter(bool increase, std::shared_ptr<Counter> counter)
        : m_DoIncrease(increase), m_Counter(std::move(counter))
    {
    }
    ActionCounter(int value, std::shared_ptr<Counter> counter)
        : m_DoRelative(false), m_ValueToSet(value), m_Counter(std::move(counter))
    {
    }

    bool Update_LL() override;

private:
    bool m_DoRelative = true;
    bool m_DoIncrease = true;
    int m_ValueToSet = 0;
    std::shared_ptr<Counter> m_Counter;
};

/// Runs until it is aborted or sent to the end.
class ActionIdle : public ActionBase {
public:
    /// One for everybody to share.
    static std::shared_ptr<ActionIdle> actionIdle();
};
