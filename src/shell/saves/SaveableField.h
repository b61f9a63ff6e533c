#pragma once

#include <string>
#include <vector>

#include "engine/reflection/Codec.h"
#include "shell/saves/SaveData.h"

namespace VEXO {

/// One described member of a component that a saver keeps. Content writes `{ component: "Leaf:Gate", name: open }`,
/// or for short `Leaf:Gate.open`, or `Gate.open` for a component of the saver's own object.
///
/// Booleans, integers, floats and texts are stored as plain text, anything else as JSON. For a link to an asset that is
/// the asset's contents, which are loaded back into the very same asset.
struct SaveableField {
    static void Describe(TypeBuilder<SaveableField>& type);

    /// These two throw `InvalidOperationError` when the component has no such member.
    SaveDataField Save() const;
    /// A text that does not parse throws `FormatError`, except that a property then reads false or 0 and this returns
    /// false. It returns false too for a whole number that the member's setter changed, as it brings it within range.
    bool Load(const SaveDataField& data) const;

    Handle<Component> component;
    std::string name;
    /// Notes for designers, which change nothing at run time.
    bool stripAssets = false;
    std::vector<std::string> formerlySerializedAs;
};

}  // namespace VEXO

template <>
struct engine::Codec<VEXO::SaveableField> {
    static Value Encode(const VEXO::SaveableField& field);
    static void Decode(const Value& value, VEXO::SaveableField& field, const Reader& reader);
};
