/*
 * Writes blended curve values into transforms and reflected members, and gives those members back
 * afterwards. Each slot stands for one member of the machine and is bound once, in the
 * constructor. In a frame, `Mix` gathers values layer upon layer, and `Show` fades, writes and
 * resets them. A slot takes over an axis when a curve first sets it, remembering the value found
 * as rest, and lets go once no curve sets it and no fade is running.
 */
#include "engine/animation/Pose.h"

#include "engine/base/Log.h"
#include "engine/objects/Transform.h"
#include "engine/reflection/Descriptions.h"
#include "engine/reflection/TypeRegistry.h"

namespace engine {
namespace {

constexpr float FullTurn = 360.0F;

/// `base`, with the given axes taken from `other`.
glm::vec4 WithAxes(glm::vec4 base, glm::vec4 other, unsigned axes)
{
    for (int axis = 0; axis < glm::vec4::length(); ++axis) {
        if ((axes >> axis & 1U) != 0) {
            base[axis] = other[axis];
        }
    }
    return base;
}

}  // namespace

// Slots keep the order of `Members()`, because the states' `memberIndexes` count on it. A member
// that is not found keeps its place as `Missing`, which `Mix` passes over.
Pose::Pose(const AnimationMachine& machine, SceneObject& root) : slots(machine.Members().size())
{
    for (std::size_t index = 0; index < slots.size(); ++index) {
        const AnimatedMember& target = machine.Members()[index];
        if (!slots[index].Bind(target, root) && !machine.IsPartial()) {
            Log::Error(fmt::format("The animation \"{}\" finds no \"{}\" at {}/{}", machine.AssetPath(), target.member,
                                   root.Path(), target.path));
        }
    }
}

// Starts from `shown`, so a fade that interrupts another goes on from the half-blended value. Only
// this state's members are covered; one left without a curve or a fade jumps to rest in the next
// `Show`. Stepped members ignore fades.
void Pose::Fade(const AnimationState& state, float seconds)
{
    for (const std::size_t index : state.memberIndexes) {
        Slot& slot = slots[index];
        slot.fadeFrom = slot.shown;
        slot.fadeSeconds = seconds;
        slot.fadeLeft = seconds;
    }
}

void Pose::Mix(const AnimationState& state, float clipSeconds)
{
    const std::vector<Track>& tracks = state.Played().Tracks();
    for (std::size_t index = 0; index < tracks.size(); ++index) {
        Slot& slot = slots[state.memberIndexes[index]];
        const Track& track = tracks[index];
        if (slot.kind == Kind::Missing || !slot.owner) {
            continue;
        }
        if (slot.kind == Kind::Stepped) {
            slot.MixStep(track, clipSeconds);
        } else if (!track.numbers.empty()) {
            slot.MixNumbers(track, clipSeconds);
        } else {
            Log::Error(fmt::format("The curve \"{}\" of \"{}\" needs numbers", track.target.member, state.name));
            slot = {};
        }
    }
}

bool Pose::Show(float seconds)
{
    bool isFading = false;
    for (Slot& slot : slots) {
        // Skips a slot that no curve holds or whose step is already shown. `mixedStep` is cleared
        // all the same, so that the next frame starts without one.
        if ((slot.heldAxes == 0 && slot.mixedStep == slot.shownStep) || !slot.owner) {
            slot.mixedStep = nullptr;
            continue;
        }
        const bool isSound = Log::Guard([&] {
            if (slot.kind == Kind::Stepped) {
                slot.ShowStep();
            } else {
                // `|=` evaluates its right side every time; a short-circuiting `||` would leave
                // slots after the first fading one unwritten.
                isFading |= slot.ShowNumbers(seconds);
            }
        });
        if (!isSound) {
            // An emptied slot is `Missing`, so a member that failed is not tried again.
            slot = {};
        }
    }
    return isFading;
}

void Pose::Release()
{
    // With nothing mixed since the last `Show`, the held axes are due at `rest`, and the huge step
    // ends any fade.
    Show(std::numeric_limits<float>::max());
}

bool Pose::Slot::Bind(const AnimatedMember& target, SceneObject& root)
{
    SceneObject* object = target.path.empty() ? &root : root.Find(target.path);
    if (object == nullptr) {
        return false;
    }
    // Most curves move transforms, so those skip the detour through the type's description.
    if (target.component.empty() || target.component == "Transform") {
        kind = target.member == "position"   ? Kind::Position
               : target.member == "scale"    ? Kind::Scale
               : target.member == "rotation" ? Kind::Angle
                                             : Kind::Missing;
        if (kind != Kind::Missing) {
            owner = &object->transform();
            return true;
        }
    }
    // Without a component, the transform's three members come first, then the object's own, then
    // the first live component with a writable one.
    if (target.component.empty() && BindTo(*object, target.member)) {
        return true;
    }
    const Type* wanted = TypeRegistry::Global().Find(target.component);
    return std::ranges::any_of(object->Components(), [&](const auto& component) {
        const Type* type = TryInstanceOf(*component).type;
        const bool fits = type != nullptr && (target.component.empty() || (wanted != nullptr && type->Is(*wanted)));
        return fits && component->IsAlive() && BindTo(*component, target.member);
    });
}

// Sets `kind` and `owner` only on success, so a candidate that does not fit leaves the slot
// `Missing`.
bool Pose::Slot::BindTo(Object& candidate, const std::string& memberName)
{
    instance = InstanceOf(candidate);
    member = instance.type->FindMember(memberName);
    if (member == nullptr || !member->isWritable) {
        return false;
    }
    const std::type_info& type = *member->valueType;
    kind = type == typeid(float)   ? Kind::Float
           : type == typeid(Vec2)  ? Kind::Vector2
           : type == typeid(Vec3)  ? Kind::Vector3
           : type == typeid(Color) ? Kind::Colour
                                   : Kind::Stepped;
    owner = &candidate;
    return true;
}

unsigned Pose::Slot::AllAxes() const
{
    switch (kind) {
        case Kind::Angle:
        case Kind::Float:
            return 0b1;
        case Kind::Vector2:
            return 0b11;
        case Kind::Colour:
            return 0b1111;
        default:
            return 0b111;
    }
}

glm::vec4 Pose::Slot::Read() const
{
    switch (kind) {
        case Kind::Position:
            return {static_cast<Transform&>(*owner).LocalPosition(), 0.0F};
        case Kind::Scale:
            return {static_cast<Transform&>(*owner).LocalScale(), 0.0F};
        case Kind::Angle:
            // Brings the angle into -180 to 180: 270 is read as -90.
            return glm::vec4(std::remainder(static_cast<Transform&>(*owner).LocalAngles().z, FullTurn));
        case Kind::Float:
            return glm::vec4(DecodeAs<float>(member->Get(instance)));
        case Kind::Colour: {
            const auto color = DecodeAs<Color>(member->Get(instance));
            return {color.r, color.g, color.b, color.a};
        }
        case Kind::Vector2:
            return {DecodeAs<Vec2>(member->Get(instance)), 0.0F, 0.0F};
        default:
            return {DecodeAs<Vec3>(member->Get(instance)), 0.0F};
    }
}

void Pose::Slot::Write(glm::vec4 value) const
{
    switch (kind) {
        case Kind::Position:
            return static_cast<Transform&>(*owner).SetLocalPosition(value);
        case Kind::Scale:
            return static_cast<Transform&>(*owner).SetLocalScale(value);
        case Kind::Angle:
            return static_cast<Transform&>(*owner).SetLocalRotation(
                glm::angleAxis(glm::radians(value.x), Vec3(0, 0, 1)));
        case Kind::Float:
            return member->Set(instance, value.x);
        case Kind::Colour:
            return member->Set(instance, Value::List{value.r, value.g, value.b, value.a});
        case Kind::Vector2:
            return member->Set(instance, Value::List{value.x, value.y});
        default:
            return member->Set(instance, Value::List{value.x, value.y, value.z});
    }
}

void Pose::Slot::MixNumbers(const Track& track, float clipSeconds)
{
    // A single number has one axis, whichever is named: "rotation.z" is "rotation".
    const unsigned axes = AllAxes() == 1 ? 1 : track.axes & AllAxes();
    // Newly held axes start from what the object has now: `rest` to return to, `mixed` to add to
    // or multiply, `shown` to compare with, `fadeFrom` to blend from.
    if (const unsigned newAxes = axes & ~heldAxes) {
        const glm::vec4 present = Read();
        for (glm::vec4* value : {&rest, &mixed, &shown, &fadeFrom}) {
            *value = WithAxes(*value, present, newAxes);
        }
        heldAxes |= newAxes;
    }
    glm::vec4 value = Sample(track.numbers, clipSeconds);
    if (track.mix != Track::Mix::Replace) {
        // Works on what earlier layers left in `mixed`: 4 from the first, then an added 3 and a
        // factor of 2, makes 14.
        value = track.mix == Track::Mix::Add ? mixed + value : mixed * value;
    }
    mixed = WithAxes(mixed, value, axes);
    mixedAxes |= axes;
}

void Pose::Slot::MixStep(const Track& track, float clipSeconds)
{
    // The first step also holds before its time. The pointer leads into the track, which must
    // therefore last until `Show`.
    mixedStep = &track.steps.front().value;
    for (const auto& [at, value] : track.steps) {
        if (at.time <= clipSeconds) {
            mixedStep = &value;
        }
    }
}

bool Pose::Slot::ShowNumbers(float seconds)
{
    // Back to `rest` for the next frame, so that added values do not pile up.
    glm::vec4 value = std::exchange(mixed, rest);
    fadeLeft = std::max(fadeLeft - seconds, 0.0F);
    if (fadeLeft > 0.0F) {
        glm::vec4 distance = fadeFrom - value;
        if (kind == Kind::Angle) {
            // Takes the short way round: from 170 to -170 is 20 degrees, not 340.
            distance.x = std::remainder(distance.x, FullTurn);
        }
        // Fading from 10 to 20 over 0.5 seconds with 0.2 left gives 20 - 10 * 0.4 = 16.
        value += distance * (fadeLeft / fadeSeconds);
    }
    value = WithAxes(shown, value, heldAxes);
    if (value != shown) {
        shown = value;
        // Axes that no curve holds are read afresh, so what the code set there in the meantime
        // stays.
        Write(heldAxes == AllAxes() ? value : WithAxes(Read(), value, heldAxes));
    }
    // Axes that no curve set are back at `rest` by now and can be let go; during a fade they stay
    // held to blend back.
    if (fadeLeft == 0.0F) {
        heldAxes = mixedAxes;
    }
    mixedAxes = 0;
    return fadeLeft > 0.0F;
}

void Pose::Slot::ShowStep()
{
    // Must be read before the first step overwrites it. Once the curve ends, `shownStep` is null
    // again and the next takeover reads a new rest value.
    if (shownStep == nullptr) {
        restStep = member->Get(instance);
    }
    shownStep = std::exchange(mixedStep, nullptr);
    member->Set(instance, shownStep != nullptr ? *shownStep : restStep);
}

}  // namespace engine
