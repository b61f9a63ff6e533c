/*
 * Reads and changes the preferences in the one State service. The language overload that takes
 * enums compares and raises m_OnLanguageChange, while those that take a name write the state
 * directly, apart from the fallback to English, which goes through the first.
 */
#include "legacy/text/PrefMgr.h"

#include "engine/platform/Device.h"
#include "engine/reflection/Codec.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace PrefMgr {

using Language = TextMgr::Language;
using SubLanguage = TextMgr::SubLanguage;

State& GetState()
{
    return GetService<State>();
}

Language GetCurrentLanguage()
{
    return GetState().m_CurrentLanguage;
}

SubLanguage GetCurrentSubLanguage()
{
    return GetState().m_CurrentSubLanguage;
}

void SetCurrentLanguage(Language language, SubLanguage subLanguage)
{
    State& state = GetState();
    if (language != state.m_CurrentLanguage || subLanguage != state.m_CurrentSubLanguage) {
        state.m_CurrentLanguage = language;
        state.m_CurrentSubLanguage = subLanguage;
        state.m_OnLanguageChange.Raise();
    }
}

void NextLanguage()
{
    // Wraps in the order of the enum: Japanese is 17, and 18 % 18 gives 0, which is English.
    const int next = (static_cast<int>(GetCurrentLanguage()) + 1) % static_cast<int>(Language::Max);
    SetCurrentLanguage(static_cast<Language>(next), SubLanguage::None);
}

void SetCurrentLanguage(std::string_view name)
{
    if (name == "None") {
        name = GetDevice().systemLanguage;
    }
    // Only a language with a loaded table can match, and the sublanguage then stays as it was. The
    // fallback below resets it to None.
    for (const Language language : TextMgr::GetLanguageLoaded()) {
        if (NameOf(language) == name) {
            GetState().m_CurrentLanguage = language;
            return;
        }
    }
    SetCurrentLanguage(Language::English, SubLanguage::None);
}

void SetCurrentSubLanguage(std::string_view name)
{
    using enum SubLanguage;
    GetState().m_CurrentSubLanguage = None;
    for (const SubLanguage candidate : {Switzerland, Belgium, Riksmal}) {
        if (NameOf(candidate) == name) {
            GetState().m_CurrentSubLanguage = candidate;
        }
    }
}

void SetMusicVolume(float volume, bool save)
{
    GetState().m_MusicVolume = volume;
    if (save) {
        SaveData();
    }
}

bool IsProdVersion()
{
    return GetState().m_IsProd;
}

}  // namespace PrefMgr
