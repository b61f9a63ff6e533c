// Prints the active objects with their positions and components, and the preference store.
#include <fmt/format.h>

#include "drive/Commands.h"
#include "drive/Objects.h"
#include "drive/Subjects.h"
#include "engine/objects/Transform.h"
#include "engine/reflection/Type.h"
#include "engine/scenes/Scenes.h"
#include "engine/storage/Preferences.h"

namespace drive {
namespace {

std::string Summary(Component& component)
{
    const Instance instance = InstanceOf(component);
    std::string summary = instance.type->name;
    // Text is shown only when the member holds a std::string, as in Name="Hi", with "(off)" after
    // it if the component is disabled.
    if (const Member* text = instance.type->FindMember("text");
        text != nullptr && *text->valueType == typeid(std::string)) {
        summary += fmt::format("=\"{}\"", Show(text->Get(instance)));
    }
    return component.IsEnabled() ? summary : summary + "(off)";
}

void PrintTree(const SceneObject& object, int depth)
{
    const Vec3 position = object.transform().Position();
    // Pads an empty string to twice the depth, so depth 3 indents by six spaces.
    fmt::print("{:{}}{} ({:.2f}, {:.2f})", "", 2 * depth, object.name, position.x, position.y);
    // Leaves out the first component. Every object must have at least one, since subspan(1) of an
    // empty span is undefined.
    for (const auto& component : std::span(object.Components()).subspan(1)) {
        fmt::print(" {}", Summary(*component));
    }
    fmt::print("\n");
    for (const SceneObject* child : object.Children()) {
        // A hidden child is dropped with all that lies below it. The starting object is not
        // tested, so a hidden one can be printed by naming it.
        if (child->IsActiveSelf()) {
            PrintTree(*child, depth + 1);
        }
    }
}

}  // namespace

void Dump(Session&, Words arguments)
{
    // A path prints that object alone, "store" skips the objects, and no argument prints both.
    if (!arguments.empty() && arguments[0] != "store") {
        PrintTree(FindObject(arguments[0]), 0);
        return;
    }
    if (arguments.empty()) {
        for (const Scene* scene : GetScenes().WithPersistent()) {
            PrintTree(scene->Top(), 0);
        }
    }
    for (const auto& [key, text] : GetPreferences().All()) {
        fmt::print("store:{} = {}\n", key, text);
    }
}

}  // namespace drive
