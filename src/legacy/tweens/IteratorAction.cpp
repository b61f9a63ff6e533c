/*
 * Steps several routines or nested actions as if they were one. The base class handles adding,
 * resetting and access to either kind of entry, while the subclasses decide in `Step` which
 * entries advance and whose yielded value is copied to `current`.
 */
#include "legacy/tweens/IteratorAction.h"

#include <algorithm>

namespace VEXO {

// The pointer is taken by value, so the suspended routine keeps the action alive.
Routine IteratorAction::Run(std::shared_ptr<IteratorAction> action)
{
    while (action->Step()) {
        co_yield action->Current();
    }
}

void IteratorAction::Add(Entry entry)
{
    if (std::ranges::find(enumarators, entry) == enumarators.end()) {
        enumarators.push_back(std::move(entry));
    }
}

void IteratorAction::Reset()
{
    for (const Entry& entry : enumarators) {
        if (const Routine* routine = std::get_if<Routine>(&entry)) {
            routine->Reset();
        } else {
            std::get<std::shared_ptr<IteratorAction>>(entry)->Reset();
        }
    }
}

bool IteratorAction::StepEntry(std::size_t index)
{
    const Entry entry = enumarators[index];  // A copy, since the step may add entries.
    const Routine* routine = std::get_if<Routine>(&entry);
    return routine != nullptr ? routine->Step() : std::get<std::shared_ptr<IteratorAction>>(entry)->Step();
}

const Yielded& IteratorAction::CurrentOf(std::size_t index) const
{
    const Entry& entry = enumarators[index];
    const Routine* routine = std::get_if<Routine>(&entry);
    return routine != nullptr ? routine->Current() : std::get<std::shared_ptr<IteratorAction>>(entry)->Current();
}

bool IteratorSequence::Step()
{
    while (currentIdx < enumarators.size() && !StepEntry(currentIdx)) {
        ++currentIdx;
    }
    if (!enumarators.empty()) {
        // After the last entry ends the index equals the size, so it is clamped: with three
        // entries, 3 becomes 2.
        current = CurrentOf(std::min(currentIdx, enumarators.size() - 1));
    }
    return currentIdx < enumarators.size();
}

void IteratorSequence::Reset()
{
    // Goes first, so that a throw leaves the index as it was.
    IteratorAction::Reset();
    currentIdx = 0;
}

bool IteratorParallel::Step()
{
    bool running = false;
    // Runs backwards so that the lowest running index writes `current` last. Entries added during
    // the pass wait for the next step.
    for (std::size_t index = enumarators.size(); index-- > 0;) {
        if (StepEntry(index)) {
            current = CurrentOf(index);
            running = true;
        }
    }
    return running;
}

}  // namespace VEXO
