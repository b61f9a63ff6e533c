/*
 * Answers from a map that is filled once from the file, and collects the keys that change. Save
 * runs in the `End` phase and hands both to PreferenceFile; the keys are forgotten only after a
 * successful write, so a failed one is repeated in full.
 */
#include "engine/storage/Preferences.h"

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/PreferenceFile.h"

namespace engine {

Preferences::Preferences()
    : file(std::make_unique<PreferenceFile>(Runtime::Current().Options().dataFolder / FileName)), entries(file->Read())
{
    Runtime::Current().On(FramePhase::End).Add(nullptr, [this] { Save(); });
}

Preferences::~Preferences() = default;

std::string Preferences::Get(std::string_view key, std::string_view fallback) const
{
    const auto found = entries.find(key);
    return found != entries.end() ? found->second : std::string(fallback);
}

void Preferences::Set(const std::string& key, std::string text)
{
    const auto [entry, isNew] = entries.try_emplace(key);
    // A new entry starts out empty, so without `isNew` setting an empty text would not be stored.
    // Setting the same text again causes no write.
    if (isNew || entry->second != text) {
        entry->second = std::move(text);
        changedKeys.insert(key);
    }
}

void Preferences::Delete(const std::string& key)
{
    // The node is empty for an unknown key, which then causes no write.
    if (const auto removed = entries.extract(key)) {
        changedKeys.insert(removed.key());
    }
}

void Preferences::DeleteAll()
{
    for (const auto& [key, text] : entries) {
        changedKeys.insert(key);
    }
    entries.clear();
}

bool Preferences::Save()
{
    if (changedKeys.empty()) {
        return true;
    }
    try {
        file->Write(entries, changedKeys);
        changedKeys.clear();
        isFailing = false;
    } catch (const Error& error) {
        // Logs the first failure of a row; a success in between makes the next one count as new.
        if (!std::exchange(isFailing, true)) {
            Log::Error(fmt::format("The preferences cannot be written, and are kept in memory: {}", error.what()));
        }
    }
    return !isFailing;
}

Preferences& GetPreferences()
{
    return GetService<Preferences>();
}

}  // namespace engine
