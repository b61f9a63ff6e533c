/*
 * Registers the members of a saver's record and of its field entries with the reflection system
 * under the names given here as strings.
 */
#include "shell/saves/SaveData.h"

#include "engine/reflection/TypeBuilder.h"

namespace VEXO {

void SaveDataField::Describe(TypeBuilder<SaveDataField>& type)
{
    type.Field("c", &SaveDataField::c).Field("f", &SaveDataField::f).Field("d", &SaveDataField::d);
}

void SaveData::Describe(TypeBuilder<SaveData>& type)
{
    type.Field("name", &SaveData::name)
        .Field("version", &SaveData::version)
        .Field("active", &SaveData::active)
        .Field("fields", &SaveData::fields);
}

}  // namespace VEXO
