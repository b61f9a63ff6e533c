// The strict reading of content files.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Errors.h"
#include "engine/reflection/Codec.h"

namespace engine {

/// Refuses unknown members, makes the assets that are written in place, and says where every fault is.
class ContentReader : public Reader {
public:
    Object* ResolveLink(const Value& value, const LinkKind& kind) const override;
    void OnUnknownMember(const Type& type, const std::string& name) const override;
    void SetMember(Instance owner, const Member& member, const Value& value) const override;

    /// Runs `read`, turning what it throws into a `ContentError` about `value`, which is called `what` when not empty.
    template <class Read>
    void At(const Value& value, std::string_view what, const Read& read) const
    {
        try {
            read();
        } catch (const ContentError&) {
            throw;
        } catch (const std::exception& error) {
            Fail(value, what, error.what());
        }
    }

protected:
    /// The asset or object being read, for error messages.
    virtual std::string Subject() const = 0;

private:
    [[noreturn]] void Fail(const Value& value, std::string_view what, std::string_view problem) const;
};

/// Reads the asset at a resource path, from which "./Name" leads to its neighbours.
class AssetReader final : public ContentReader {
public:
    explicit AssetReader(std::string path) : path(std::move(path)) {}

    Object* ResolveLink(const Value& value, const LinkKind& kind) const override;

private:
    std::string Subject() const override { return path; }

    std::string path;
};

/// Throws `FormatError` when there is none.
const Type& RegisteredType(std::string_view name);

}  // namespace engine
