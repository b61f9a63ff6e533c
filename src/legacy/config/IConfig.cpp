/*
 * Gives the two record types the attribute names and accessors that lookups by name find; the
 * second builds on the first.
 */
#include "legacy/config/IConfig.h"

#include "engine/reflection/TypeBuilder.h"

void IConfig::Describe(engine::TypeBuilder<IConfig>& type)
{
    type.Field("Name", &IConfig::Name, &IConfig::SetName);
}

void IConfigGO::Describe(engine::TypeBuilder<IConfigGO>& type)
{
    type.Base<IConfig>()
        .Field("Position", &IConfigGO::Position, &IConfigGO::SetPosition)
        .Field("Root", &IConfigGO::Root, &IConfigGO::SetRoot);
}
