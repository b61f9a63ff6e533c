// A language and region, such as "fr-FR".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Engine.h"
#include "core/reflection/FieldAttributes.h"

namespace VEXO::Dorivaridazur {

struct CultureNotFoundError : ArgumentError {
    using ArgumentError::ArgumentError;
};

class CultureInfo {
public:
    /// Throws `CultureNotFoundError` for a name that `CultureInfoUtils` does not list.
    explicit CultureInfo(std::string name);

    const std::string& Name() const { return name; }
    bool operator==(const CultureInfo&) const = default;

private:
    std::string name;
};

/// Marks a text field as a culture name.
struct CultureInfoAttribute : FieldAttribute {};

namespace CultureInfoUtils {

/// Sorted; the display names are in the same order.
std::vector<std::string> AvailableSpecificCultureNames();
std::vector<std::string> AvailableSpecificCultureDisplayNames();
/// Languages without a region.
std::vector<std::string> AvailableNeutralCultureNames();

}  // namespace CultureInfoUtils
}  // namespace VEXO::Dorivaridazur
