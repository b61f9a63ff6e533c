// Events to which content can bind calls.
#pragma once

#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/reflection/Codec.h"

namespace engine {

/// A call of a described method, or the setting of a described member.
struct BoundCall {
    void Invoke(const Value& eventArgument) const;

    Handle<Object> target;
    std::string method;
    /// Given in place of the event's own first argument.
    Value argument;
};

/// In content: `onClick: [{ target: "../Ruler:BattleRulerBase", method: Leave }, { target: Tip, method: active,
/// argument: false }]`. Bound calls are copied with their object and run before the handlers that code added.
template <class... Args>
class BoundEvent : public Event<Args...> {
public:
    bool HasSubscribers() const { return !calls.empty() || Event<Args...>::HasSubscribers(); }

    void Raise(Args... args) const
    {
        for (const BoundCall& call : std::vector(calls)) {
            call.Invoke(FirstOf(args...));
        }
        Event<Args...>::Raise(args...);
    }

    std::vector<BoundCall> calls;

private:
    static Value FirstOf() { return {}; }
    template <class First, class... Rest>
    static Value FirstOf(const First& first, const Rest&...)
    {
        if constexpr (Codable<First>) {
            return Encode(first);
        } else {
            return {};
        }
    }
};

template <>
struct Codec<BoundCall> {
    static Value Encode(const BoundCall& call);
    static void Decode(const Value& value, BoundCall& call, const Reader& reader);
};

template <class... Args>
struct Codec<BoundEvent<Args...>> {
    static Value Encode(const BoundEvent<Args...>& event) { return engine::Encode(event.calls); }
    static void Decode(const Value& value, BoundEvent<Args...>& event, const Reader& reader)
    {
        engine::Decode(value, event.calls, reader);
    }
};

}  // namespace engine
