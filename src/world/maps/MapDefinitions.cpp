/*
 * Builds a scene definition from a map object: name, template and position come first, then the
 * object's properties are written over them. A property's text has its placeholders replaced, is
 * parsed as YAML or resolved as a link, and is stored at the part of the definition that its name
 * addresses. Link targets must have been added before a property that links to them is applied.
 * Origins are filled in from the inside out, so a part keeps the most specific one.
 */
#include "world/maps/MapDefinitions.h"

#include <fmt/format.h>

#include "engine/base/Text.h"
#include "engine/content/Yaml.h"

namespace VEXO::Castellune {
namespace {

using Shape = TiledObject::Shape;

/// Properties that speak to the map reader instead of overriding something.
bool IsDirective(std::string_view name)
{
    // Override skips these names, so they never end up as keys in a definition.
    return name == "template" || name == "inlaid" || name == "into" || name == "blocks" || name == "offset" ||
           name == "tile" || name.starts_with("tile.");
}

std::string Written(Vec2 point)
{
    // Written as a YAML list, since the text is put into property values that are parsed
    // afterwards: (1.5, 2) becomes "[1.5, 2]".
    return fmt::format("[{}, {}]", point.x, point.y);
}

template <class Conversion>
std::string Written(const std::vector<Vec2>& points, Conversion convert)
{
    std::vector<std::string> written;
    for (const Vec2& point : points) {
        written.push_back(Written(convert(point)));
    }
    return "[" + Join(written, ", ") + "]";
}

/// What an object's shape sets, unless one of its properties takes the shape.
std::optional<TiledProperty> ShapeProperty(const TiledObject& object)
{
    // Looks anywhere in the value, as a placeholder may be one part of a longer text.
    const auto takesShape = [](const TiledProperty& property) {
        return std::ranges::any_of(std::array{"$size", "$bounds", "$points", "$cells"}, [&](const char* placeholder) {
            return property.value.find(placeholder) != std::string::npos;
        });
    };
    if (object.shape == Shape::Point || std::ranges::any_of(object.properties, takesShape)) {
        return std::nullopt;
    }
    const auto property = [&](std::string name, std::string value) {
        return TiledProperty{std::move(name), "string", std::move(value), object.place.origin};
    };
    switch (object.shape) {
        case Shape::Rectangle:
            return property("BoxCollider2D.size", "$size");
        case Shape::Ellipse:
            // The width serves as the diameter: a width of 3 gives a radius of 1.5. The height has
            // no say.
            return property("CircleCollider2D.radius", fmt::format("{}", object.size.x * 0.5F));
        case Shape::Polygon:
            return property("PolygonCollider2D.points", "$points");
        // A point has returned above and does not get here.
        default:
            return property("Line.points", "$points");
    }
}

template <class Action>
void ForEachPart(Value& value, Action action)
{
    // A value that is neither a list nor a map has no parts, and the action is not called.
    if (auto* list = value.If<Value::List>()) {
        std::ranges::for_each(*list, action);
    } else if (auto* map = value.If<Value::Map>()) {
        std::ranges::for_each(*map, action, &Value::Map::value_type::second);
    }
}

void ClearOrigins(Value& value)
{
    value.origin = {};
    ForEachPart(value, &ClearOrigins);
}

Value::List& AsList(Value& value)
{
    // Anything that is not yet a list, a fresh empty value included, is replaced by an empty one.
    if (value.If<Value::List>() == nullptr) {
        value = Value::List();
    }
    return *value.If<Value::List>();
}

/// The part of a definition that a name such as "Body/Face:SpriteRenderer.color" or "Gate.plates[1]" stands for.
Value& Target(Value& definition, std::string_view name)
{
    Value* target = &definition;
    // For "Body/Face:SpriteRenderer.color" the path is "Body/Face" and the rest is
    // "SpriteRenderer.color". The result is the child whose "at" is "Body/Face", then its
    // "components", "SpriteRenderer" and "color".
    if (const auto colon = name.rfind(':'); colon != std::string_view::npos) {
        const std::string path(name.substr(0, colon));
        Value::List& children = ChildrenOf(definition);
        const auto known = std::ranges::find_if(children, [&](const Value& child) {
            return child.Find("at") != nullptr && child.Find("at")->AsText() == path;
        });
        // Reusing a known entry gathers several properties of one child in a single definition.
        target = known != children.end() ? &*known : &children.emplace_back(Value::Map{{"at", path}});
        name.remove_prefix(colon + 1);
    }
    // A capital marks a component's name; a name such as "scale" stays a key of the definition
    // itself.
    if (!name.empty() && std::isupper(static_cast<unsigned char>(name.front())) != 0) {
        target = &(*target)["components"];
    }
    const auto bracket = name.find('[');
    for (const std::string& step : Split(name.substr(0, bracket), '.')) {
        target = &(*target)[step];
    }
    // Tiled sorts properties by name, so the numbers in the brackets have put the entries in order already.
    return bracket == std::string_view::npos ? *target : AsList(*target).emplace_back();
}

}  // namespace

// Handles colours and templates as plain text and leaves the rest to the YAML parser, whose errors
// are reported at the given place. The result carries the property's origin throughout.
Value ParseMapValue(const TiledProperty& property, const MapPlace& place)
{
    constexpr std::string_view TiledColor = "#AARRGGBB";
    const std::string& text = property.value;
    Value value;
    if (property.type == "color" && text.size() == TiledColor.size()) {
        // Moves the alpha from the front to the end: "#80FF0000" becomes "#FF000080".
        value = "#" + text.substr(3) + text.substr(1, 2);
    } else if (text.starts_with('#') || text.starts_with('@')) {
        value = text;  // A colour or a template, which YAML would want in quotes.
    } else {
        try {
            value = ParseYaml(text, property.name);
        } catch (const ContentError& error) {
            place.Fail(error.what());
        }
        // SetMissingOrigins passes over a part that has an origin, so the parser's own must go
        // before the property's can take their place.
        ClearOrigins(value);
    }
    SetMissingOrigins(value, property.origin);
    return value;
}

Value::List& ChildrenOf(Value& definition)
{
    return AsList(definition["children"]);
}

void SetMissingOrigins(Value& value, const Origin& origin)
{
    // A part that has an origin ends the descent, and what lies below it is not visited. Inner
    // definitions must therefore get their origins before the outer ones that contain them.
    if (!value.origin.file) {
        value.origin = origin;
        ForEachPart(value, [&](Value& part) { SetMissingOrigins(part, origin); });
    }
}

void MapDefinitions::AddLinkTarget(int id, std::string path)
{
    paths[id] = std::move(path);
}

// Gives an unnamed object a name made from the last step of its type: "pieces/Pawn" with id 12
// becomes "Pawn12", and with id 0 at (3.5, 2.5) it becomes "Pawn@3,2". Link paths and definitions
// both take the name from here, which is what makes them agree.
std::string MapDefinitions::NameOf(const TiledObject& object)
{
    if (!object.name.empty()) {
        return object.name;
    }
    const std::string kind = object.type.empty() ? "Object" : Split(object.type, '/').back();
    return object.id != 0 ? kind + std::to_string(object.id)
                          : fmt::format("{}@{},{}", kind, FloorToInt(object.position.x), FloorToInt(object.position.y));
}

Value MapDefinitions::Define(const TiledObject& object, const std::string& identifier) const
{
    Value definition;
    definition["name"] = NameOf(object);
    if (!object.type.empty()) {
        definition["template"] = object.type;
    }
    // Read here because Override skips it. It is added before the conversion, so it counts in the
    // same units as the object's position.
    const TiledProperty* offset = FindProperty(object.properties, "offset");
    definition["position"] =
        Encode(object.place.OnABoard(object.position + (offset ? ReadMapValue<Vec2>(*offset, object.place) : Vec2())));
    if (object.mirrored) {
        definition["scale"] = Value::List{-1, 1};
    }

    // "$points" stay relative to the object, while "$cells" are moved by its position and rounded
    // down: a point (0.6, 0) of an object at (2.5, 1.5) gives the cell [3, 1].
    const Placeholders placeholders = {
        {"$id", identifier},
        {"$image", object.image},
        {"$size", Written(object.size)},
        {"$bounds", fmt::format("{{ center: {}, size: {} }}", Written(object.position), Written(object.size))},
        {"$points", Written(object.points, std::identity())},
        {"$cells", Written(object.points, [&](Vec2 point) { return glm::floor(object.position + point); })}};
    TiledProperties properties = object.properties;
    if (const auto shape = ShapeProperty(object)) {
        properties.push_back(*shape);
    }
    // Runs after the basic keys are set, so a property such as "scale" or "position" replaces the
    // value from above.
    Override(definition, properties, placeholders, object.place);
    SetMissingOrigins(definition, object.place.origin);
    return definition;
}

void MapDefinitions::Override(Value& definition, const TiledLayer& layer, const std::string& identifier) const
{
    Override(definition, layer.properties, {{"$id", identifier}}, layer.place);
}

void MapDefinitions::Override(Value& definition, const TiledProperties& properties, const Placeholders& placeholders,
                              const MapPlace& place) const
{
    // Taken by copy, since the placeholders are replaced inside the value.
    for (TiledProperty property : properties) {
        if (IsDirective(property.name)) {
            continue;
        }
        for (const auto& [placeholder, text] : placeholders) {
            property.value = ReplaceAll(property.value, placeholder, text);
        }
        // A property of type "object" holds the id of another object, not YAML.
        Value value = property.type == "object" ? LinkTo(property, place) : ParseMapValue(property, place);
        try {
            if (auto* added = value.If<Value::List>(); added != nullptr && property.name == "children") {
                // The list may already hold what properties such as "Body:scale" say of the template's children.
                std::ranges::move(*added, std::back_inserter(ChildrenOf(definition)));
            } else {
                Target(definition, property.name) = std::move(value);
            }
        } catch (const FormatError& error) {
            place.Fail(property.name + ": " + error.what());
        }
    }
}

Value MapDefinitions::LinkTo(const TiledProperty& property, const MapPlace& place) const
{
    const auto id = ParseInteger(property.value);
    // Zero stands for no link and gives an empty value. Text that is not a number yields no id,
    // passes this test and fails below.
    if (id == 0) {
        return {};
    }
    const auto found = id ? paths.find(*id) : paths.end();
    if (found == paths.end()) {
        place.Fail(fmt::format("{}: there is no object {}", property.name, property.value));
    }
    // A path shared by several objects cannot tell which of them is meant, so the link is refused.
    if (std::ranges::count(paths, found->second, &decltype(paths)::value_type::second) > 1) {
        place.Fail(fmt::format("{}: several objects are at {}", property.name, found->second));
    }
    return found->second;
}

}  // namespace VEXO::Castellune
