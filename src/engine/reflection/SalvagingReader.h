// Reads a stored record so that a damaged member costs only itself.
#pragma once

#include <string>
#include <vector>

#include "engine/reflection/Codec.h"

namespace engine {

/// Sets each member on its own: one whose value cannot be read keeps what it had, and is noted, as is a member that the
/// record does not have, which the next write would drop. A member that is a record, or a list of records, is read the
/// same way member by member, as long as one reader reads the whole record.
class SalvagingReader final : public Reader {
public:
    struct SetAside {
        /// The names from the record down to the member, joined by dots: "profiles.assistMode".
        std::string path;
        /// The stored form of the value that could not be read.
        std::string text;
        std::string why;
    };

    void SetMember(Instance owner, const Member& member, const Value& value) const override;
    void OnUnknownMember(const Type& type, const std::string& name) const override;

    const std::vector<SetAside>& SetAsideMembers() const { return setAside; }
    bool WasSetAside(std::string_view path) const;
    /// For a log: "assistMode 'yes' (expected true or false but found 'yes'); ...".
    std::string Summary() const;

private:
    mutable std::vector<std::string> path;
    mutable std::vector<SetAside> setAside;
};

}  // namespace engine
