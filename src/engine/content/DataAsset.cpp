/*
 * Describes the asset types to reflection, giving the names by which their members are known.
 */
#include "engine/content/DataAsset.h"

#include "engine/reflection/TypeBuilder.h"

namespace engine {

void DataAsset::Describe(TypeBuilder<DataAsset>& type)
{
    type.Property("name", &DataAsset::name);
}

void TextAsset::Describe(TypeBuilder<TextAsset>& type)
{
    type.Base<DataAsset>().Field("text", &TextAsset::text);
}

}  // namespace engine
