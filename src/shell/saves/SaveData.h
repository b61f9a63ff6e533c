// The record that one saver writes.
#pragma once

#include <string>
#include <vector>

#include "core/Engine.h"

namespace VEXO {

struct SaveDataField {
    static void Describe(TypeBuilder<SaveDataField>& type);

    /// The name of the component's type.
    std::string c;
    /// The name of its member.
    std::string f;
    /// The value as text.
    std::string d;
};

/// A derived record starts its description with `type.Base<SaveData>()`.
struct SaveData {
    static void Describe(TypeBuilder<SaveData>& type);

    std::string name;
    std::string version;
    bool active = false;
    std::vector<SaveDataField> fields;
};

}  // namespace VEXO
