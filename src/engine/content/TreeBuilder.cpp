/*
 * Builds object trees from documents in two passes. `AddScene` and `MakeTemplate` walk a document
 * through `Apply`, which makes objects and components, follows templates into their own documents
 * and queues component fields in `unread`. `ReadFields` then decodes that queue, once the objects
 * and components of the tree exist for links to point at. The queue holds pointers into the
 * documents, so they must outlive it. `Copy` is a separate path: it clones a live tree's shape
 * first and then its fields, with inner links turned to the copies.
 */
#include "engine/content/TreeBuilder.h"

#include <unordered_map>

#include "engine/content/ObjectReader.h"
#include "engine/content/Resources.h"
#include "engine/objects/Transform.h"
#include "engine/reflection/Descriptions.h"
#include "engine/runtime/RuntimeParts.h"

namespace engine {
namespace {

// Counts templates within templates, not children. The first file is depth 0, so 32 nested uses
// are built and the 33rd is refused, which ends a ring of templates.
constexpr int MaxTemplateDepth = 32;

/// For what is read before the fields, which holds no links.
ObjectReader ShapeReader(SceneObject& object)
{
    return {object, object, {}};
}

std::unique_ptr<Component> MakeComponent(const Type& type)
{
    std::unique_ptr<Object> made = type.Create();
    if (dynamic_cast<Component*>(made.get()) == nullptr || dynamic_cast<Transform*>(made.get()) != nullptr) {
        throw FormatError(type.name + " cannot be added to an object");
    }
    return std::unique_ptr<Component>(static_cast<Component*>(made.release()));
}

Component* ExistingComponent(const SceneObject& object, const ComponentKey& key)
{
    // Ordinals start at 1: with ordinal 2, the second component of exactly that type is returned.
    // Derived types do not count.
    int seen = 0;
    for (const auto& component : object.Components()) {
        if (TryInstanceOf(*component).type == key.type && ++seen == key.ordinal) {
            return component.get();
        }
    }
    return nullptr;
}

std::string TemplatePath(const Value& value)
{
    const std::string path = value.AsText();
    return path.starts_with('@') ? path.substr(1) : path;
}

void ApplySetting(const std::string& key, const Value& value, SceneObject& object)
{
    Transform& transform = object.transform();
    if (key == "position") {
        Vec3 position = transform.LocalPosition();
        Decode(value, position);
        transform.SetLocalPosition(position);
    } else if (key == "scale") {
        Vec3 scale = transform.LocalScale();
        Decode(value, scale);
        transform.SetLocalScale(scale);
    } else if (key == "rotation") {
        transform.SetLocalRotation(DecodeAs<Quat>(value));
    } else if (key == "active") {
        object.SetActive(value.AsBool());
    } else if (key == "tag") {
        object.tag = value.AsText();
    } else if (key == "layer") {
        object.layer = value.AsText();
    } else if (key != "name" && key != "at" && key != "template") {
        // `name`, `at` and `template` pass in silence because `ChildFor`, `MakeTemplate` and
        // `Apply` deal with them.
        throw FormatError("an object has no such setting");
    }
}

/// Points the links among the originals at their twins, and leaves all others as they are.
class TwinReader final : public Reader {
public:
    explicit TwinReader(const std::vector<std::pair<Object*, Object*>>& pairs) : twins(pairs.begin(), pairs.end()) {}

    Object* ResolveLink(const Value& value, const LinkKind& kind) const override
    {
        Object* target = Reader::ResolveLink(value, kind);
        const auto twin = twins.find(target);
        return twin == twins.end() ? target : twin->second;
    }

private:
    std::unordered_map<Object*, Object*> twins;
};

}  // namespace

void TreeBuilder::AddScene(const Value& document, SceneObject& top)
{
    // `end` is a placeholder until the walk is done. Nested files add scopes meanwhile, and a
    // deque leaves this reference and the pointers in `unread` valid, as a vector would not.
    Scope& scope = scopes.emplace_back(&top, objects.size(), 0);
    ShapeReader(top).At(document, {}, [&] {
        for (const auto& [key, value] : document.AsMap()) {
            if (key == "objects") {
                ApplyChildren(value, top, scope, 0);
            } else if (key != "parent") {
                throw FormatError("a scene has no setting '" + key + "'");
            }
        }
    });
    // Objects of nested files are appended in between, so their ranges lie within this one. If a
    // scene adds A, a placed T with two children from its own file, then B, the scene's range is 0
    // to 5 and that of T's file 2 to 4, ends excluded.
    scope.end = objects.size();
}

std::unique_ptr<SceneObject> TreeBuilder::MakeTemplate(const Value& document, std::string name)
{
    std::unique_ptr<SceneObject> root(new SceneObject(std::move(name)));
    ShapeReader(*root).At(document, {}, [&] {
        // This name counts only for the loaded template. A placed one is named by `ChildFor`, and
        // `ApplySetting` passes over the key.
        if (const Value* ownName = document.Find("name")) {
            root->name = ownName->AsText();
        }
        ApplyFile(document, *root, 0);
    });
    return root;
}

void TreeBuilder::ReadFields()
{
    // The order of `unread` matters: a template's fields were queued before those of the file that
    // places it, so the placing file's values are written last and win.
    for (const auto& [component, fields, scope] : unread) {
        const ObjectReader reader(component->object(), *scope->root,
                                  std::span(objects).subspan(scope->begin, scope->end - scope->begin));
        reader.At(*fields, {}, [&] { DecodeMembers(*fields, InstanceOf(*component), reader); });
    }
}

// A placed template is built from its document, not copied from the loaded template: in a ring of links, that one may
// be only half read.
void TreeBuilder::ApplyFile(const Value& document, SceneObject& root, int depth)
{
    Scope& scope = scopes.emplace_back(&root, objects.size(), 0);
    Apply(document, root, scope, depth);
    scope.end = objects.size();
}

void TreeBuilder::Apply(const Value& definition, SceneObject& object, const Scope& scope, int depth)
{
    const ObjectReader reader = ShapeReader(object);
    // The template comes first, so that the settings below override it and its children can be
    // matched by name.
    if (const Value* base = definition.Find("template")) {
        reader.At(*base, "template", [&] {
            const Value* document = GetResources().FindDocument(TemplatePath(*base));
            if (document == nullptr || depth == MaxTemplateDepth) {
                throw FormatError("'" + base->AsText() +
                                  (document == nullptr ? "' does not exist" : "' contains itself"));
            }
            ApplyFile(*document, object, depth + 1);
        });
    }
    for (const auto& [key, value] : definition.AsMap()) {
        reader.At(value, key, [&] {
            if (key == "components") {
                ApplyComponents(value, object, scope);
            } else if (key == "children") {
                ApplyChildren(value, object, scope, depth);
            } else {
                ApplySetting(key, value, object);
            }
        });
    }
}

void TreeBuilder::ApplyComponents(const Value& components, SceneObject& object, const Scope& scope)
{
    for (const auto& [name, fields] : components.AsMap()) {
        ShapeReader(object).At(fields, {}, [&] {
            const ComponentKey key(name);
            // A component that the template already gave is filled again rather than added twice.
            // The scope queued with it is that of the file writing these fields, so `ReadFields`
            // hands the reader that file's objects.
            Component* existing = ExistingComponent(object, key);
            unread.emplace_back(existing != nullptr ? existing : &object.Attach(MakeComponent(*key.type)), &fields,
                                &scope);
        });
    }
}

void TreeBuilder::ApplyChildren(const Value& children, SceneObject& parent, const Scope& scope, int depth)
{
    // Counted before the loop, so only children that were there before this list can be matched by
    // name. With 2 inherited and two new entries both called Row, the first Row gets index 2,
    // outside the search, and the second becomes another child.
    const int inheritedChildren = parent.ChildCount();
    for (const Value& definition : children.AsList()) {
        ShapeReader(parent).At(
            definition, {}, [&] { Apply(definition, ChildFor(definition, parent, inheritedChildren), scope, depth); });
    }
}

SceneObject& TreeBuilder::ChildFor(const Value& definition, SceneObject& parent, int inheritedChildren)
{
    if (const Value* path = definition.Find("at")) {
        SceneObject* found = parent.Find(path->AsText());
        if (found == nullptr) {
            throw FormatError("there is no object at '" + path->AsText() + "'");
        }
        return *found;
    }
    const Value* base = definition.Find("template");
    const Value* ownName = definition.Find("name");
    if (ownName == nullptr && base == nullptr) {
        throw FormatError("an object needs a name or a template");
    }
    const std::string name =
        ownName != nullptr ? ownName->AsText() : std::filesystem::path(TemplatePath(*base)).filename().string();
    // An entry with a template skips this search and makes a new child even under an inherited
    // name.
    for (int index = 0; base == nullptr && index < inheritedChildren; ++index) {
        if (parent.Child(index).name == name) {
            return parent.Child(index);
        }
    }
    return *objects.emplace_back(&parent.Attach(std::unique_ptr<SceneObject>(new SceneObject(name))));
}

SceneObject& TreeBuilder::Copy(const SceneObject& original, SceneObject& parent)
{
    Twins twins;
    std::unique_ptr<SceneObject> copy = CopyShape(original, twins);
    const TwinReader reader(twins);
    // Runs after the whole shape exists, so a link to a later object finds its twin too. Plain
    // objects and transforms were already copied in `CopyShape`.
    for (const auto& [from, to] : twins) {
        if (typeid(*from) != typeid(SceneObject) && typeid(*from) != typeid(Transform)) {
            CopyFields(InstanceOf(*from), InstanceOf(*to), reader);
        }
    }
    copy->asleep = true;
    return parent.Attach(std::move(copy));
}

Component& TreeBuilder::AddComponent(SceneObject& object, std::unique_ptr<Component> component, Container& container)
{
    Component& added = object.Attach(std::move(component));
    // Injected before `Refresh`, so that whatever the life cycle starts finds the component
    // already supplied.
    container.Inject(added);
    Runtime::Current().parts().lifeCycle.Refresh(added);
    return added;
}

std::unique_ptr<SceneObject> TreeBuilder::CopyShape(const SceneObject& original, Twins& twins)
{
    std::unique_ptr<SceneObject> copy(new SceneObject(original.name));
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->activeSelf = original.activeSelf;
    copy->transform().SetLocalPosition(original.transform().LocalPosition());
    copy->transform().SetLocalRotation(original.transform().LocalRotation());
    copy->transform().SetLocalScale(original.transform().LocalScale());
    twins.emplace_back(const_cast<SceneObject*>(&original), copy.get());
    for (const auto& component : original.components) {
        // The new object came with its own transform, so the two are paired instead of attaching a
        // second one, which `MakeComponent` would refuse.
        const bool isTransform = component.get() == original.placement;
        twins.emplace_back(component.get(),
                           isTransform ? copy->placement : &copy->Attach(MakeComponent(*InstanceOf(*component).type)));
    }
    for (const auto& child : original.children) {
        copy->Attach(CopyShape(*child, twins));
    }
    return copy;
}

}  // namespace engine
