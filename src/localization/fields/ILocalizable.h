#pragma once

#include <vector>

namespace VEXO {

class LocalizedField;

/// A data object some of whose members follow the interface language. Its `Describe` lists those members and says
/// `Implements<ILocalizable>()`, so that a link to it is known to be localized through its own fields.
class ILocalizable {
public:
    virtual ~ILocalizable() = default;

    virtual std::vector<LocalizedField>& LocalizedFields() = 0;
};

}  // namespace VEXO
