#pragma once

#include "engine/audio/AudioSource.h"
#include "legacy/actions/ActionMgr.h"

/// A background loop that outlives its scene, until the next ambiance starts and the two cross-fade.
class SoundAmbiance final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SoundAmbiance>& type);

    /// Fades the others out and this one in.
    void Init();
    void FadeIn();
    /// Ends by destroying this object.
    void FadeOut();
    ActionPtr FadeIn_LL();
    ActionPtr FadeOut_LL();

private:
    void OnStart() override;
    void OnUpdate() override { m_ActMgr.Update(); }

    ActionPtr VolumeRamp(float from, float to);

    engine::Asset<engine::AudioClip> m_Sound;
    float m_Volume = 1.0F;
    engine::Handle<engine::AudioSource> m_Source;
    ActionMgr m_ActMgr;
    bool m_Started = false;
    bool m_FadingOut = false;
};
