#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/injection/Container.h"

namespace engine {

/// A loaded tree of objects, with the container that injects them.
class Scene final : public Object {
public:
    Scene(std::string name, Container* parentContainer);
    Scene(const Scene&) = delete;
    ~Scene() override;

    const std::string& Name() const { return top->name; }
    Container& GetContainer() { return container; }
    std::vector<SceneObject*> Roots() const { return top->Children(); }
    /// Follows names joined by "/" down from the roots.
    SceneObject* Find(std::string_view path) const { return top->Find(path); }
    /// Makes an object of any scene a root of this one.
    void Adopt(SceneObject& object);

    /// The unnamed object above the roots, for walks over the whole scene. It is nobody's `Parent()`.
    SceneObject& Top() const { return *top; }

private:
    friend class Scenes;

    Container container;
    std::unique_ptr<SceneObject> top;
};

}  // namespace engine
