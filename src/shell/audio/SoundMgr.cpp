/*
 * Builds sound objects from a shared template and keeps a list of their sources, so that muting
 * can reach them all. The PlaySound overloads narrow down to the one that takes a clip and a
 * parent, which calls CreateSound to set up, start and register the source. Names are first
 * resolved to clips by LoadClip. The list and the mute state live in one service record.
 */
#include "shell/audio/SoundMgr.h"

#include "engine/content/Resources.h"
#include "engine/graphics/Camera.h"
#include "engine/objects/Instantiate.h"
#include "engine/runtime/Runtime.h"
#include "ui/widgets/TimedAutodestroy.h"

using namespace engine;

namespace SoundMgr {
namespace {

/// How many lengths of its clip a one-shot's object lives.
constexpr float LifeFactor = 1.2F;

struct Sounds {
    std::vector<Handle<AudioSource>> sources;
    bool isMute = false;
};

/// Those that were destroyed are dropped.
std::vector<Handle<AudioSource>>& LiveSources()
{
    auto& sources = GetService<Sounds>().sources;
    // A handle whose source was destroyed compares equal to null, so callers can use what remains
    // without checking.
    std::erase(sources, nullptr);
    return sources;
}

Clip LoadClip(const std::string& name)
{
    Clip clip = GetResources().Load<AudioClip>(name);
    // The null clip is still returned; CreateSound turns it into a null result for the caller.
    if (!clip) {
        Log::Warning(name + " : does not exist");
    }
    return clip;
}

}  // namespace

bool IsMute()
{
    return GetService<Sounds>().isMute;
}

void Mute(bool value)
{
    // The exchange stores the new state and yields the old one, so repeating the current state
    // skips the walk over the sources.
    if (std::exchange(GetService<Sounds>().isMute, value) == value) {
        return;
    }
    for (const Handle<AudioSource>& source : LiveSources()) {
        source->mute = value;
    }
}

Handle<SceneObject> GetSoundBase()
{
    return GetResources().Load<SceneObject>("Prefab/Sound");
}

SceneObject* CreateSound(const Clip& sound, float volume, bool loop)
{
    if (!sound) {
        return nullptr;
    }
    SceneObject& object = Instantiate(GetSoundBase().get());
    object.name = "Sound : " + sound->name;
    // The timer and the source are both used unchecked, so the template must carry both
    // components.
    const Handle timer = object.GetComponent<TimedAutodestroy>();
    // A clip of 2 seconds gives 2 * 1.2 = 2.4 seconds, which leaves a margin after the sound ends.
    timer->m_Duration = sound->Length() * LifeFactor;
    // With the timer off, a loop is not removed after its first pass.
    timer->SetEnabled(!loop);

    const Handle source = object.GetComponent<AudioSource>();
    source->SetClip(sound);
    source->SetVolume(volume);
    source->loop = loop;
    // Mute only walks the sources that exist when the state changes, so a new one has to take over
    // the current state itself.
    source->mute = IsMute();
    source->Play();
    LiveSources().push_back(source);
    return &object;
}

AudioSource* PlaySound(const Clip& sound, Vec3 position, float volume, bool loop)
{
    AudioSource* source = PlaySound(sound, nullptr, volume, loop);
    if (source != nullptr) {
        // Set after the call, because the overload with a parent resets the local position to
        // zero.
        source->transform().SetPosition(position);
    }
    return source;
}

AudioSource* PlaySound(const Clip& sound, SceneObject* parent, float volume, bool loop)
{
    SceneObject* object = CreateSound(sound, volume, loop);
    if (object == nullptr) {
        return nullptr;
    }
    object->SetParent(parent);
    object->transform().SetLocalPosition({});
    return object->GetComponent<AudioSource>();
}

AudioSource* PlaySound(const std::string& sound, Vec3 position, float volume, bool loop)
{
    return PlaySound(LoadClip(sound), position, volume, loop);
}

AudioSource* PlaySound(const std::string& sound, SceneObject* parent, float volume, bool loop)
{
    return PlaySound(LoadClip(sound), parent, volume, loop);
}

AudioSource* PlaySoundOnCam(const Clip& sound, float volume, bool loop)
{
    const Camera* camera = Camera::Main();
    // Without a main camera the sound still plays, on an object without a parent.
    return PlaySound(sound, camera != nullptr ? &camera->object() : nullptr, volume, loop);
}

AudioSource* PlaySoundOnCam(const std::string& sound, float volume, bool loop)
{
    return PlaySoundOnCam(LoadClip(sound), volume, loop);
}

}  // namespace SoundMgr

AudioSource* MonoExtension::PlaySound(const Component& component, const std::string& sound, float volume, bool repeat)
{
    // The component's object becomes the parent, and the sound starts at its position.
    return SoundMgr::PlaySound(sound, &component.object(), volume, repeat);
}

AudioSource* MonoExtension::PlaySound(const Component& component, const SoundMgr::Clip& sound, float volume,
                                      bool repeat)
{
    return SoundMgr::PlaySound(sound, &component.object(), volume, repeat);
}
