// The save record, and the interface of those who keep it between runs.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "engine/reflection/Value.h"

namespace VEXO {

/// Each saver's text under its identifier.
class Save {
public:
    static void Describe(TypeBuilder<Save>& type);

    bool ContainsSaveEntity(const std::string& guid) const { return places.contains(guid); }
    /// Throws `ArgumentError` for an identifier that it does not hold.
    const std::string& GetSaveEntityData(const std::string& guid) const;
    void SetSaveEntityData(const std::string& guid, std::string saveData);
    void ClearSaveEntityData(const std::string& guid);
    void Clear();
    /// Keeps a text that could not be wholly read beside the entry that the next save writes, numbered as the side
    /// keys of the store are (`guid`.damaged, `guid`.damaged2, ...). Returns the identifier of the copy.
    std::string SetDamagedEntityAside(const std::string& guid, const std::string& text);

    /// Where the record was read, in its persister's own terms; empty for a new one. It is not stored.
    std::string source;

private:
    std::vector<Value> StoredEntities() const;
    void ReadEntities(std::vector<Value> stored);
    void RebuildPlaces();

    /// Identifier, text, identifier, text, and so on.
    std::vector<std::string> saveEntities;
    /// Where each identifier's text is in that list.
    std::map<std::string, std::size_t> places;
};

class ISaveSerializer {
public:
    virtual ~ISaveSerializer() = default;

    virtual void Serialize(const Save& save) = 0;
    virtual Save Deserialize() = 0;
    /// False, with the reason logged, when writing the record now would spoil another game.
    virtual bool MayWrite(const Save& /*save*/) const { return true; }
};

}  // namespace VEXO
