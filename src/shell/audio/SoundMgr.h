// The older framework's sounds: each is an object made from the template "Prefab/Sound".
#pragma once

#include <string>

#include "core/Engine.h"
#include "engine/audio/AudioSource.h"

/// A one-shot removes itself a little after its clip ends; a loop stays until it is destroyed. A null clip plays
/// nothing and gives null, and so does a resource name without a clip, which is logged.
namespace SoundMgr {

using Clip = engine::Asset<engine::AudioClip>;

bool IsMute();
/// Reaches every sound made here, now and later.
void Mute(bool value);

engine::Handle<engine::SceneObject> GetSoundBase();
engine::SceneObject* CreateSound(const Clip& sound, float volume, bool loop);

engine::AudioSource* PlaySound(const Clip& sound, engine::Vec3 position, float volume, bool loop);
engine::AudioSource* PlaySound(const Clip& sound, engine::SceneObject* parent, float volume, bool loop);
engine::AudioSource* PlaySound(const std::string& sound, engine::Vec3 position, float volume, bool loop);
engine::AudioSource* PlaySound(const std::string& sound, engine::SceneObject* parent, float volume, bool loop);
engine::AudioSource* PlaySoundOnCam(const Clip& sound, float volume, bool loop);
engine::AudioSource* PlaySoundOnCam(const std::string& sound, float volume, bool loop);

}  // namespace SoundMgr

/// Plays a sound attached to a component's object.
namespace MonoExtension {

engine::AudioSource* PlaySound(const engine::Component& component, const std::string& sound, float volume, bool repeat);
engine::AudioSource* PlaySound(const engine::Component& component, const SoundMgr::Clip& sound, float volume,
                               bool repeat);

}  // namespace MonoExtension
