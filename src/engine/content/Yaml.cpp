/*
 * Parses YAML with yaml-cpp and copies the node tree into `Value`s, each carrying the file name
 * and line it came from. Errors of the parser and of the converter's own checks leave `ParseYaml`
 * as a `ContentError`.
 */
#include "engine/content/Yaml.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "engine/base/Errors.h"

namespace engine {
namespace {

class Converter {
public:
    explicit Converter(const std::string& name) : file(std::make_shared<const std::string>(name)) {}

    Value Convert(const YAML::Node& node, const YAML::Mark& mark, int depth)
    {
        // Aliases can make a short text endless or enormous.
        if (depth > MaxDepth || ++count > MaxValues) {
            throw YAML::Exception(mark, "the document is too deep or too large");
        }
        Value value;
        // A null node matches no branch and stays a default `Value`, while an empty map still
        // becomes a map.
        if (node.IsScalar()) {
            value = node.Scalar();
        } else if (node.IsSequence()) {
            Value::List list;
            for (const YAML::Node& item : node) {
                list.push_back(Convert(item, item.Mark(), depth + 1));
            }
            value = std::move(list);
        } else if (node.IsMap()) {
            value = Value::Map();
            for (const auto& entry : node) {
                const std::string& key = entry.first.Scalar();
                // yaml-cpp lets repeated keys through, so they are caught here.
                if (value.Find(key) != nullptr) {
                    throw YAML::Exception(entry.first.Mark(), "'" + key + "' is given twice");
                }
                // The key's mark is passed on, so a value reports the line of its key even when it
                // begins further down.
                value[key] = Convert(entry.second, entry.first.Mark(), depth + 1);
            }
        }
        value.origin = {file, mark.line + 1};
        return value;
    }

private:
    static constexpr int MaxDepth = 100;
    static constexpr int MaxValues = 1'000'000;

    std::shared_ptr<const std::string> file;
    int count = 0;
};

}  // namespace

Value ParseYaml(std::string_view text, const std::string& name)
{
    try {
        const YAML::Node root = YAML::Load(std::string(text));
        return Converter(name).Convert(root, root.Mark(), 0);
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", name, error.mark.line + 1, error.msg));
    }
}

}  // namespace engine
