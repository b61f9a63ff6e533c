// Putting trees of objects together from documents and from other trees.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/SceneObject.h"
#include "engine/reflection/Value.h"

namespace engine {

class Container;
class ObjectReader;

/// Works in two steps, since a link may point at an object that is written further down: first all objects and
/// components are made, then `ReadFields` fills them. Nothing it makes is awake. Faults throw `ContentError`.
class TreeBuilder {
public:
    /// Adds a scene document's objects below the scene's top.
    void AddScene(const Value& document, SceneObject& top);
    std::unique_ptr<SceneObject> MakeTemplate(const Value& document, std::string name);
    void ReadFields();

    /// A sleeping copy of a tree, as the last child of `parent`.
    static SceneObject& Copy(const SceneObject& original, SceneObject& parent);
    /// Like `SceneObject::AddComponent`, but injected from any container.
    static Component& AddComponent(SceneObject& object, std::unique_ptr<Component> component, Container& container);

private:
    /// One use of one file. Its objects are a range of `objects`.
    struct Scope {
        SceneObject* root;
        std::size_t begin;
        std::size_t end;
    };
    struct UnreadFields {
        Component* component;
        const Value* fields;
        const Scope* scope;
    };
    using Twins = std::vector<std::pair<Object*, Object*>>;

    void ApplyFile(const Value& document, SceneObject& root, int depth);
    void Apply(const Value& definition, SceneObject& object, const Scope& scope, int depth);
    void ApplyComponents(const Value& components, SceneObject& object, const Scope& scope);
    void ApplyChildren(const Value& children, SceneObject& parent, const Scope& scope, int depth);
    SceneObject& ChildFor(const Value& definition, SceneObject& parent, int inheritedChildren);
    static std::unique_ptr<SceneObject> CopyShape(const SceneObject& original, Twins& twins);

    std::vector<SceneObject*> objects;
    std::deque<Scope> scopes;
    std::vector<UnreadFields> unread;
};

}  // namespace engine
