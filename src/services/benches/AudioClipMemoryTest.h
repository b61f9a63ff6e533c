// A test bench that shows what a weak reference to a clip saves over a plain link.
#pragma once

#include <vector>

#include "core/utilities/WeakObjectReference.h"

namespace engine {
class AudioSource;
}

struct TestAsset final : engine::DataAsset {
    static void Describe(engine::TypeBuilder<TestAsset>& type);

    std::vector<VEXO::AudioClipWeakReference> weaks;
    std::vector<engine::Asset<engine::AudioClip>> strongs;
};

class AudioClipMemoryTest final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AudioClipMemoryTest>& type);

    void PlayWeak();
    void PlayStrong();
    /// Frees the assets that nothing links to, such as a weak clip that the source has let go of.
    void Clean();

private:
    void Play(engine::Asset<engine::AudioClip> clip);

    engine::Handle<engine::AudioSource> audioSource;
    engine::Asset<TestAsset> test;
    /// Which weak clip, and which strong one.
    int i = 0;
    int j = 0;
};
