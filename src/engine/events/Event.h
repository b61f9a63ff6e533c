// Multicast callbacks whose subscriptions end with their owner.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/objects/Object.h"

namespace engine {

/// Names one subscription, for an owner that has several on one event.
enum class Subscription { None };

template <class Signature>
class BasicEvent;

/// Handlers run in the order they were added, over a snapshot: what a handler adds or removes counts from the next
/// raise, and a handler may raise the event again. A handler whose owner is gone is never called.
template <class Result, class... Args>
class BasicEvent<Result(Args...)> {
public:
    using Handler = std::function<Result(Args...)>;

    BasicEvent() = default;
    /// Subscriptions belong to one event: a copy starts with none.
    BasicEvent(const BasicEvent&) {}
    BasicEvent& operator=(const BasicEvent&) { return *this; }

    /// With a null owner the subscription lasts until it is removed.
    Subscription Add(const Object* owner, Handler handler)
    {
        DropOrphans();
        const auto id = static_cast<Subscription>(++lastId);
        slots.push_back(std::make_shared<Slot>(owner, id, std::move(handler)));
        return id;
    }
    template <class Owner, class Class>
    Subscription Add(Owner* owner, Result (Class::*method)(Args...))
    {
        return Add(owner, [owner, method](Args... args) { return (owner->*method)(std::forward<Args>(args)...); });
    }
    /// Replaces the owner's earlier subscriptions.
    template <class Owner, class Callable>
    Subscription AddOnce(Owner* owner, Callable handler)
    {
        Remove(owner);
        return Add(owner, std::move(handler));
    }

    /// Ends all the owner's subscriptions.
    void Remove(const Object* owner)
    {
        std::erase_if(slots, [owner](const auto& slot) { return slot->owner == owner; });
    }
    void Remove(Subscription id)
    {
        std::erase_if(slots, [id](const auto& slot) { return slot->id == id; });
    }
    void Clear() { slots.clear(); }

    bool HasSubscribers() const
    {
        for (const auto& slot : slots) {
            if (!slot->IsOrphan()) {
                return true;
            }
        }
        return false;
    }

    /// Calls every handler. An event with a result gives the last handler's, or nothing when none ran.
    auto Raise(Args... args) const
    {
        std::optional<std::conditional_t<std::is_void_v<Result>, bool, Result>> last;
        const auto snapshot = slots;
        for (const auto& slot : snapshot) {
            if (slot->IsOrphan()) {
                continue;
            }
            if constexpr (std::is_void_v<Result>) {
                slot->handler(args...);
            } else {
                last = slot->handler(args...);
            }
        }
        if constexpr (!std::is_void_v<Result>) {
            return last;
        }
    }

private:
    struct Slot {
        Slot(const Object* owner, Subscription id, Handler handler) : owner(owner), id(id), handler(std::move(handler))
        {
        }
        bool IsOrphan() const { return owner.Id() != 0 && !owner; }

        Handle<const Object> owner;
        Subscription id;
        Handler handler;
    };

    void DropOrphans()
    {
        std::erase_if(slots, [](const auto& slot) { return slot->IsOrphan(); });
    }

    std::vector<std::shared_ptr<const Slot>> slots;
    int lastId = 0;
};

template <class... Args>
using Event = BasicEvent<void(Args...)>;

/// An event whose handlers answer.
template <class Result, class... Args>
using Query = BasicEvent<Result(Args...)>;

}  // namespace engine
