// Several routines combined into one.
#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "core/Engine.h"

namespace VEXO {

/// Stepped by hand like a routine, or started and awaited through `Run`.
class IteratorAction {
public:
    static Routine Run(std::shared_ptr<IteratorAction> action);

    virtual ~IteratorAction() = default;

    using Entry = std::variant<Routine, std::shared_ptr<IteratorAction>>;
    /// Adding the same routine again does nothing.
    void Add(Entry entry);

    /// False once everything has ended.
    virtual bool Step() = 0;
    const Yielded& Current() const { return current; }
    /// Plain routines cannot be rewound: the first one met passes on its `NotSupportedError`.
    virtual void Reset();

protected:
    bool StepEntry(std::size_t index);
    const Yielded& CurrentOf(std::size_t index) const;

    std::vector<Entry> enumarators;
    Yielded current;
};

/// One after the other, with no frame lost between them. Their waits are honoured.
class IteratorSequence : public IteratorAction {
public:
    bool Step() override;
    void Reset() override;

private:
    std::size_t currentIdx = 0;
};

/// Side by side, each once a step. Only the waits of the first that is still running are honoured.
class IteratorParallel : public IteratorAction {
public:
    bool Step() override;
};

}  // namespace VEXO
