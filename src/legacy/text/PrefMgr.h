// The older framework's preferences. They last for one run and are stored nowhere.
#pragma once

#include <string_view>

#include "engine/events/Event.h"
#include "legacy/text/TextMgr.h"

namespace PrefMgr {

struct State {
    float m_MusicDefaultVolume = 0.4F;
    float m_MusicVolume = m_MusicDefaultVolume;
    float m_SoundEffectVolume = 0.0F;
    /// In seconds.
    float m_CessionTimeLength = 0.0F;
    /// No build sets this, so the crash icon and the log console are always there.
    bool m_IsProd = false;
    TextMgr::Language m_CurrentLanguage = TextMgr::Language::French;
    TextMgr::SubLanguage m_CurrentSubLanguage = TextMgr::SubLanguage::None;
    engine::Event<> m_OnLanguageChange;
};

State& GetState();

TextMgr::Language GetCurrentLanguage();
TextMgr::SubLanguage GetCurrentSubLanguage();
/// Raises `m_OnLanguageChange` when this changes anything.
void SetCurrentLanguage(TextMgr::Language language, TextMgr::SubLanguage subLanguage);
/// Goes round all languages, with or without a table.
void NextLanguage();
/// "None" stands for the device's language. A language with a table becomes current silently; any other name is a
/// change to English.
void SetCurrentLanguage(std::string_view name);
/// Silent. An unknown name is `None`.
void SetCurrentSubLanguage(std::string_view name);

void SetMusicVolume(float volume, bool save);
bool IsProdVersion();

/// These two have nothing to do, since the game keeps what the player chooses in the profile.
inline void SaveData() {}
inline void LoadData() {}

}  // namespace PrefMgr
