// Reading the fields of a scene object's components, whose links may be paths through the tree.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/content/ContentReader.h"
#include "engine/objects/SceneObject.h"

namespace engine {

/// A component as content names it: "Saver", or "AudioTrigger#2" for the second of a type.
struct ComponentKey {
    explicit ComponentKey(std::string_view text);

    const Type* type;
    int ordinal = 1;
};

class ObjectReader final : public ContentReader {
public:
    /// `root` and `objects` are the root and all the objects of the file that is being read.
    ObjectReader(SceneObject& holder, SceneObject& root, std::span<SceneObject* const> objects)
        : holder(holder), root(root), objects(objects)
    {
    }

    Object* ResolveLink(const Value& value, const LinkKind& kind) const override;

private:
    std::string Subject() const override { return holder.Path(); }
    SceneObject* FindObject(std::string_view path) const;

    SceneObject& holder;
    SceneObject& root;
    std::span<SceneObject* const> objects;
};

/// The object itself when it is of that kind, else its first component that is, else null.
Object* PartThatFits(SceneObject& object, const LinkKind& kind);

}  // namespace engine
