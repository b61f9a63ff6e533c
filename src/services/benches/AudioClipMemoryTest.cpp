/*
 * Plays clips through one audio source, picked from either of two lists in a shared asset, and
 * frees unused resources on request. The asset itself keeps the strong clips linked, while a weak
 * one is turned into a clip only when it is about to play.
 */
#include "services/benches/AudioClipMemoryTest.h"

#include "engine/audio/AudioSource.h"

using namespace engine;

void TestAsset::Describe(TypeBuilder<TestAsset>& type)
{
    type.Base<DataAsset>().Field("weaks", &TestAsset::weaks).Field("strongs", &TestAsset::strongs);
}

void AudioClipMemoryTest::Describe(TypeBuilder<AudioClipMemoryTest>& type)
{
    type.Base<Component>()
        .Field("audioSource", &AudioClipMemoryTest::audioSource)
        .Field("test", &AudioClipMemoryTest::test)
        .Field("i", &AudioClipMemoryTest::i)
        .Field("j", &AudioClipMemoryTest::j)
        .Method("PlayWeak", &AudioClipMemoryTest::PlayWeak)
        .Method("PlayStrong", &AudioClipMemoryTest::PlayStrong)
        .Method("Clean", &AudioClipMemoryTest::Clean);
}

void AudioClipMemoryTest::PlayWeak()
{
    // `at` checks the index, so an `i` outside the list throws before the source is touched.
    Play(test->weaks.at(i).Resource());
}

void AudioClipMemoryTest::PlayStrong()
{
    Play(test->strongs.at(j));
}

void AudioClipMemoryTest::Play(Asset<AudioClip> clip)
{
    audioSource->SetClip(std::move(clip));
    audioSource->Play();
}

void AudioClipMemoryTest::Clean()
{
    GetResources().FreeUnused();
}
