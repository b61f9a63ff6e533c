#pragma once

#include <string>

#include "core/Engine.h"
#include "engine/reflection/Codec.h"

namespace VEXO {

/// A reference to a scene. Content writes just the scene's name. It is an object so that a container can bind one.
class SceneField final : public Object {
public:
    SceneField() = default;
    explicit SceneField(std::string sceneName) : sceneName(std::move(sceneName)) {}

    const std::string& SceneName() const { return sceneName; }
    /// Null while no scene of that name is loaded.
    Scene* GetScene() const;

    operator const std::string&() const { return sceneName; }
    explicit operator bool() const { return !sceneName.empty(); }

private:
    std::string sceneName;
};

}  // namespace VEXO

template <>
struct engine::Codec<VEXO::SceneField> {
    static Value Encode(const VEXO::SceneField& field) { return field.SceneName(); }
    static void Decode(const Value& value, VEXO::SceneField& field, const Reader&)
    {
        field = VEXO::SceneField(value.AsText());
    }
};
