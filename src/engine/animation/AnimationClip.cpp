/*
 * Parses the written curves and events of a motion into tracks and timed calls. The setters of
 * Motion keep the written value beside the parsed result, and run when the fields "curves" and
 * "events" are set. Both raise the same lastTime, which serves as the length when content gives
 * none. Mistakes in the form of a name or call are thrown as FormatError.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/base/Errors.h"
#include "engine/base/Text.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {
namespace {

constexpr int AxisCount = 4;
constexpr unsigned AllAxes = (1U << AxisCount) - 1;

/// Takes "path:" off the front of the text.
std::string TakePath(std::string_view& text)
{
    // Without a colon the text is left as it is and the path is empty, which means the animator's
    // own object.
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) {
        return {};
    }
    std::string path(text.substr(0, colon));
    text.remove_prefix(colon + 1);
    return path;
}

/// 0 for a word that names no axis.
unsigned AxisBit(const std::string& word)
{
    // The letters for colours follow those for vectors, so "g" at index 5 gives 5 % 4 = 1, the
    // same bit as "y".
    const auto index = word.size() == 1 ? std::string_view("xyzwrgba").find(word) : std::string_view::npos;
    return index == std::string_view::npos ? 0 : 1U << (index % AxisCount);
}

/// Clears the bits of the axes that the value does not give.
std::optional<glm::vec4> ReadNumbers(const Value& value, unsigned& axes)
{
    if (const auto* list = value.If<Value::List>()) {
        if (list->size() > AxisCount) {
            return std::nullopt;
        }
        glm::vec4 numbers;
        for (std::size_t axis = 0; axis < list->size(); ++axis) {
            numbers[static_cast<int>(axis)] = DecodeAs<float>((*list)[axis]);
        }
        // A list of two leaves the mask 0b0011. As the bits are shared by all keys of a track, its
        // shortest list decides which axes remain.
        axes &= (1U << list->size()) - 1;
        return numbers;
    }
    const std::string text = value.AsText();
    if (text.starts_with('#')) {
        const auto color = DecodeAs<Color>(value);
        return glm::vec4(color.r, color.g, color.b, color.a);
    }
    const auto number = ParseNumber(text);
    // A single number fills all four components, so it suits whichever axes the name picks. Other
    // text gives nothing, which makes the track one that only steps.
    return number ? std::optional(glm::vec4(static_cast<float>(*number))) : std::nullopt;
}

}  // namespace

Track Track::Parse(std::string_view name, const Value& keys)
{
    Track track;
    // The sign for mixing stands at the very end, after the axis, so it has to go before the name
    // is split.
    if (name.ends_with('+') || name.ends_with('*')) {
        track.mix = name.back() == '+' ? Mix::Add : Mix::Multiply;
        name = Trim(name.substr(0, name.size() - 1));
    }
    track.target.path = TakePath(name);
    auto words = Split(name, '.');
    track.axes = AllAxes;
    // "Transform.position.x" gives component, member and axis. A lone "x" is a member, as an axis
    // needs a word before it.
    if (words.size() > 1 && AxisBit(words.back()) != 0) {
        track.axes = AxisBit(words.back());
        words.pop_back();
    }
    if (words.size() > 2 || words.back().empty()) {
        throw FormatError("a curve is named path:Component.member.axis");
    }
    track.target.member = words.back();
    track.target.component = words.size() == 2 ? words.front() : "";

    if (const auto* map = keys.If<Value::Map>()) {
        for (const auto& [time, value] : *map) {
            track.steps.push_back({KeyTime::Parse(time), value});
        }
    } else {
        // A value that is not a map is a single key at the default time.
        track.steps.push_back({{}, keys});
    }
    if (track.steps.empty()) {
        throw FormatError("a curve needs a key");
    }
    // Sorting puts the latest key last, where SetCurves looks for it. Keys of equal time keep
    // their written order.
    std::ranges::stable_sort(track.steps, {}, [](const auto& key) { return key.at.time; });

    for (const auto& [at, value] : track.steps) {
        const auto numbers = ReadNumbers(value, track.axes);
        if (!numbers) {
            // One value that is no number empties the whole list, so numbers holds either all the
            // keys or none.
            track.numbers.clear();
            break;
        }
        track.numbers.push_back({at, *numbers});
    }
    return track;
}

ClipEvent ClipEvent::Parse(float time, std::string_view call)
{
    // For "Arm:Play loud" this takes "Arm" and leaves "Play loud", from which come the method
    // "Play" and the argument "loud".
    ClipEvent event{time, TakePath(call)};
    // Without a space this is the end of the text, so the argument is empty.
    const auto space = std::min(call.find(' '), call.size());
    event.method = call.substr(0, space);
    event.argument = Trim(call.substr(space));
    if (event.method.empty()) {
        throw FormatError("an event names a method");
    }
    return event;
}

void Motion::Describe(TypeBuilder<Motion>& type)
{
    type.Field("length", &Motion::length)
        .Field("loop", &Motion::loop)
        .Field("curves", &Motion::writtenCurves, &Motion::SetCurves)
        .Field("events", &Motion::writtenEvents, &Motion::SetEvents);
}

void Motion::SetCurves(Value curves)
{
    writtenCurves = std::move(curves);
    tracks.clear();
    for (const auto& [name, keys] : writtenCurves.AsMap()) {
        try {
            tracks.push_back(Track::Parse(name, keys));
        } catch (const FormatError& error) {
            throw FormatError(fmt::format("the curve \"{}\": {}", name, error.what()));
        }
        // Parse refuses a track without keys and sorts the rest, so the last step exists and is
        // the latest.
        lastTime = std::max(lastTime, tracks.back().steps.back().at.time);
    }
}

void Motion::SetEvents(Value calls)
{
    writtenEvents = std::move(calls);
    events.clear();
    for (const auto& [text, entry] : writtenEvents.AsMap()) {
        const float time = KeyTime::Parse(text).time;
        // One time may have a single call or a list of them; a single call is wrapped so that both
        // take the same path.
        for (const Value& call : entry.If<Value::List>() ? entry.AsList() : Value::List{entry}) {
            events.push_back(ClipEvent::Parse(time, call.AsText()));
        }
        lastTime = std::max(lastTime, time);
    }
    // Calls at the same time stay in the order in which they were written.
    std::ranges::stable_sort(events, {}, &ClipEvent::time);
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type)
{
    type.Base<DataAsset>().Base<Motion>();
}

}  // namespace engine
