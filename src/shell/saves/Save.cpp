#include "shell/saves/Save.h"

#include "engine/reflection/TypeBuilder.h"
#include "shell/storage/IDataStorage.h"

namespace VEXO {

void Save::Describe(TypeBuilder<Save>& type)
{
    type.Field("saveEntities", &Save::saveEntities).AfterDeserialize(&Save::OnAfterDeserialize);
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
        OnAfterDeserialize();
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

void Save::OnAfterDeserialize()
{
    std::vector<std::string> listed = std::move(saveEntities);
    Clear();
    for (std::size_t index = 0; index + 1 < listed.size(); index += 2) {
        SetSaveEntityData(listed[index], std::move(listed[index + 1]));
    }
    if (listed.size() % 2 != 0) {
        throw FormatError("The save entity " + listed.back() + " has no data");
    }
}

}  // namespace VEXO
