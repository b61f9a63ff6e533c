// Curves and events over a stretch of time.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/content/DataAsset.h"

namespace engine {

/// A member of an object at or below an animator.
struct AnimatedMember {
    bool operator==(const AnimatedMember&) const = default;

    /// Empty for the animator's own object.
    std::string path;
    /// Empty for the first component that has the member.
    std::string component;
    std::string member;
};

/// One curve of a clip.
struct Track {
    enum class Mix { Replace, Add, Multiply };

    /// Throws `FormatError`.
    static Track Parse(std::string_view name, const Value& keys);

    AnimatedMember target;
    Mix mix = Mix::Replace;
    /// One bit for each of x, y, z and w, or of r, g, b and a.
    unsigned axes = 0;
    /// The keys as written, for a member that steps.
    std::vector<Keyframe<Value>> steps;
    /// The same for a member that glides; empty unless all are numbers, vectors or colours.
    std::vector<Keyframe<glm::vec4>> numbers;
};

struct ClipEvent {
    /// Throws `FormatError`.
    static ClipEvent Parse(float time, std::string_view call);

    float time = 0.0F;
    std::string path;
    std::string method;
    std::string argument;
};

/// What a clip asset holds, and what a state may spell out in place of one.
class Motion {
public:
    static void Describe(TypeBuilder<Motion>& type);

    /// In seconds.
    float Length() const { return length.value_or(lastTime); }
    bool Loops() const { return loop && Length() > 0.0F; }
    const std::vector<Track>& Tracks() const { return tracks; }
    /// In order of time.
    const std::vector<ClipEvent>& Events() const { return events; }

private:
    void SetCurves(Value curves);
    void SetEvents(Value calls);

    std::optional<float> length;
    bool loop = false;
    Value writtenCurves;
    Value writtenEvents;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;
    float lastTime = 0.0F;
};

class AnimationClip final : public DataAsset, public Motion {
public:
    static void Describe(TypeBuilder<AnimationClip>& type);
};

}  // namespace engine
