#include "shell/scenes/SceneTransition.h"

#include "engine/base/Text.h"
#include "engine/content/Resources.h"
#include "engine/reflection/TypeBuilder.h"
#include "shell/scenes/SceneTransitioner.h"

namespace VEXO {

void SceneTransition::Describe(TypeBuilder<SceneTransition>& type)
{
    type.Base<DataAsset>()
        .Field("transitioner", &SceneTransition::transitioner)
        .Field("introDuration", &SceneTransition::introDuration)
        .Field("introEase", &SceneTransition::introEase)
        .Field("outroMode", &SceneTransition::outroMode)
        .Field("outroDelay", &SceneTransition::outroDelay)
        .Field("outroDuration", &SceneTransition::outroDuration)
        .Field("outroEase", &SceneTransition::outroEase)
        .Field("preventRaycastPropagation", &SceneTransition::preventRaycastPropagation);
}

void SceneTransition::OnLoaded()
{
    constexpr std::string_view Folder = "Resources/";
    if (const std::size_t start = transitioner.find(Folder); start != std::string::npos) {
        resourcesPath = ReplaceAll(ReplaceAll(transitioner.substr(start), Folder, ""), ".prefab", "");
    }
}

Handle<SceneTransitioner> SceneTransition::LoadTransitionerPrefab() const
{
    Handle<SceneTransitioner> prefab;
    Log::Guard([&] {
        prefab = GetResources().Load<SceneTransitioner>(resourcesPath);
        if (!prefab) {
            throw MissingComponentError(fmt::format("no transitioner found at '{}' for {}", transitioner, name));
        }
    });
    return prefab;
}

Routine SceneTransition::LoadTransitionerPrefabAsync() const
{
    co_yield LoadTransitionerPrefab();
}

void SceneTransitionSetting::Describe(TypeBuilder<SceneTransitionSetting>& type)
{
    type.Field("from", &SceneTransitionSetting::from)
        .Field("to", &SceneTransitionSetting::to)
        .Field("transition", &SceneTransitionSetting::transition);
}

void SceneTransitionSettings::Describe(TypeBuilder<SceneTransitionSettings>& type)
{
    type.Base<DataAsset>()
        .Field("fallbackTransition", &SceneTransitionSettings::fallbackTransition)
        .Field("transitions", &SceneTransitionSettings::transitions);
}

Asset<SceneTransition> SceneTransitionSettings::GetTransition(const std::string& fromSceneName,
                                                              const std::string& toSceneName) const
{
    const auto matches = [](const std::string& pattern, const std::string& sceneName) {
        return pattern == SceneTransitionSetting::AnyScene || pattern == sceneName;
    };
    for (const SceneTransitionSetting& row : transitions) {
        if (matches(row.from, fromSceneName) && matches(row.to, toSceneName)) {
            return row.transition;
        }
    }
    return fallbackTransition;
}

}  // namespace VEXO
