#include "shell/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Resources.h"
#include "engine/reflection/TypeBuilder.h"
#include "shell/audio/AudioPlayer.h"
#include "ui/widgets/TimedAutodestroy.h"

namespace VEXO::Audio {
namespace {

Asset<AudioClip> LoadClip(const std::string& resourceClip)
{
    Asset<AudioClip> clip = GetResources().Load<AudioClip>(resourceClip);
    if (!clip) {
        throw InvalidOperationError("resource " + resourceClip + " does not exist");
    }
    return clip;
}

}  // namespace

void AudioSystem::Describe(TypeBuilder<AudioSystem>& type)
{
    type.Base<Component>();
}

bool AudioSystem::Begin(const AudioEvent* audioEvent)
{
    if (audioEvent == nullptr || !audioEvent->Enabled()) {
        return false;
    }
    if (audioEvent->AttenuateContext()) {
        AttenuateContext(audioEvent->AttenuateContextFactor(), audioEvent->AttenuateContextDuration());
    }
    return true;
}

void AudioSystem::PlayEventAtCamera(const AudioEvent* audioEvent)
{
    if (Begin(audioEvent)) {
        PlayClipAtCamera(audioEvent->Clip(), audioEvent->Volume());
    }
}

void AudioSystem::PlayEventAtPoint(const AudioEvent* audioEvent, Vec3 position)
{
    if (Begin(audioEvent)) {
        PlayClipAtPoint(audioEvent->Clip(), position, audioEvent->Volume());
    }
}

void AudioSystem::PlayClipAtCamera(const Asset<AudioClip>& clip, float volume)
{
    if (!clip) {
        return;
    }
    SceneObject& sound = SceneObject::Create(clip->name, &object());
    sound.AddComponent<TimedAutodestroy>().m_Duration = clip->Length();
    sound.AddComponent<AudioSource>().PlayOneShot(clip, volume);
}

void AudioSystem::PlayClipAtCamera(const std::string& resourceClip, float volume)
{
    PlayClipAtCamera(LoadClip(resourceClip), volume);
}

void AudioSystem::PlayClipAtPoint(const Asset<AudioClip>& clip, Vec3 position, float volume)
{
    if (clip) {
        AudioSource::PlayAtPoint(clip, position, volume);
    }
}

void AudioSystem::PlayClipAtPoint(const std::string& resourceClip, Vec3 position, float volume)
{
    PlayClipAtPoint(LoadClip(resourceClip), position, volume);
}

void AudioSystem::AttenuateContext(float factor, float duration)
{
    for (const Handle<AudioPlayer>& player : audioPlayers) {
        player->Attenuate(factor, duration);
    }
}

void AudioSystem::Register(AudioPlayer& audioPlayer)
{
    audioPlayers.emplace_back(&audioPlayer);
}

void AudioSystem::Unregister(AudioPlayer& audioPlayer)
{
    if (const auto found = std::ranges::find(audioPlayers, Handle(&audioPlayer)); found != audioPlayers.end()) {
        audioPlayers.erase(found);
    }
}

void AudioSystemInstaller::Describe(TypeBuilder<AudioSystemInstaller>& type)
{
    type.Base<Installer>().Field("audioSystem", &AudioSystemInstaller::service);
}

}  // namespace VEXO::Audio
