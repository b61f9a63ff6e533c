// The data that says which screen covers which load.
#pragma once

#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/easing/Ease.h"

namespace VEXO {

class SceneTransitioner;

/// When the screen may begin to leave.
enum class OutroMode { AllScenesLoaded, SelfSceneLoaded, UserConfirmation };
constexpr std::string_view EnumNames(OutroMode)
{
    return "AllScenesLoaded SelfSceneLoaded UserConfirmation";
}

class SceneTransition final : public DataAsset {
public:
    static void Describe(TypeBuilder<SceneTransition>& type);

    const std::string& ResourcesPath() const { return resourcesPath; }
    /// Null, with the reason logged, when the template cannot be loaded.
    Handle<SceneTransitioner> LoadTransitionerPrefab() const;
    /// Takes a frame; the last thing that it yields is what `LoadTransitionerPrefab` gives.
    Routine LoadTransitionerPrefabAsync() const;

    OutroMode outroMode = OutroMode::AllScenesLoaded;
    /// Passes twice: once in the scene system and once in the screen's outro.
    float outroDelay = 0.0F;
    /// Blocks input in all scenes while the screen is on show.
    bool preventRaycastPropagation = true;
    /// For screens that animate by code; those with an animator have their own timing.
    float introDuration = 0.0F;
    Ease introEase = Ease::Linear;
    float outroDuration = 0.0F;
    Ease outroEase = Ease::Linear;

private:
    void OnLoaded() override;

    /// "Resources/" followed by the template's resource path.
    std::string transitioner;
    std::string resourcesPath;
};

struct SceneTransitionSetting {
    static constexpr const char* AnyScene = "Any";

    static void Describe(TypeBuilder<SceneTransitionSetting>& type);

    std::string from = AnyScene;
    std::string to = AnyScene;
    /// Null for no screen.
    Asset<SceneTransition> transition;
};

class SceneTransitionSettings final : public DataAsset {
public:
    static void Describe(TypeBuilder<SceneTransitionSettings>& type);

    /// That of the first row that matches, even if it is null; the fallback when none does.
    Asset<SceneTransition> GetTransition(const std::string& fromSceneName, const std::string& toSceneName) const;
    const Asset<SceneTransition>& FallbackTransition() const { return fallbackTransition; }

private:
    Asset<SceneTransition> fallbackTransition;
    std::vector<SceneTransitionSetting> transitions;
};

}  // namespace VEXO
