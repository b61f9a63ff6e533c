#include "shell/saves/Save.h"

#include "engine/reflection/Json.h"
#include "engine/reflection/TypeBuilder.h"
#include "shell/storage/IDataStorage.h"

namespace VEXO {

void Save::Describe(TypeBuilder<Save>& type)
{
    type.Field("saveEntities", &Save::StoredEntities, &Save::ReadEntities);
}

const std::string& Save::GetSaveEntityData(const std::string& guid) const
{
    const auto found = places.find(guid);
    if (found == places.end()) {
        throw ArgumentError("The save holds no entity " + guid);
    }
    return saveEntities[found->second];
}

void Save::SetSaveEntityData(const std::string& guid, std::string saveData)
{
    const auto [place, isNew] = places.try_emplace(guid, saveEntities.size() + 1);
    if (isNew) {
        saveEntities.insert(saveEntities.end(), {guid, {}});
    }
    saveEntities[place->second] = std::move(saveData);
}

void Save::ClearSaveEntityData(const std::string& guid)
{
    if (const auto found = places.find(guid); found != places.end()) {
        const auto text = saveEntities.begin() + static_cast<std::ptrdiff_t>(found->second);
        saveEntities.erase(text - 1, text + 1);
        RebuildPlaces();
    }
}

std::string Save::SetDamagedEntityAside(const std::string& guid, const std::string& text)
{
    std::string sideGuid = DamagedSideKey(guid, text, [this](const std::string& candidate) {
        return ContainsSaveEntity(candidate) ? std::optional(GetSaveEntityData(candidate)) : std::nullopt;
    });
    SetSaveEntityData(sideGuid, text);
    return sideGuid;
}

void Save::Clear()
{
    saveEntities.clear();
    places.clear();
}

std::vector<Value> Save::StoredEntities() const
{
    return {saveEntities.begin(), saveEntities.end()};
}

// A saver's entry that is a list or a map is kept beside the others, as one that its saver cannot read is, so that it
// costs the child no more than that saver's state. The texts are all read first, so that such a copy takes a name that
// no entry further down holds, such as a copy from an earlier run.
void Save::ReadEntities(std::vector<Value> stored)
{
    if (stored.size() % 2 != 0) {
        throw FormatError("The save entity " + stored.back().AsText() + " has no data");
    }
    Clear();
    std::vector<std::pair<std::string, const Value*>> noTexts;
    for (std::size_t index = 0; index < stored.size(); index += 2) {
        std::string guid = stored[index].AsText();
        const Value& text = stored[index + 1];
        if (text.If<Value::List>() == nullptr && text.If<Value::Map>() == nullptr) {
            SetSaveEntityData(guid, text.AsText());
        } else {
            noTexts.emplace_back(std::move(guid), &text);
        }
    }
    for (const auto& [guid, text] : noTexts) {
        Log::Error(fmt::format("The save entry {} is no text and was copied to {}", guid,
                               SetDamagedEntityAside(guid, WriteJson(*text))));
    }
}

void Save::RebuildPlaces()
{
    std::vector<std::string> listed = std::move(saveEntities);
    Clear();
    for (std::size_t index = 0; index + 1 < listed.size(); index += 2) {
        SetSaveEntityData(listed[index], std::move(listed[index + 1]));
    }
}

}  // namespace VEXO
