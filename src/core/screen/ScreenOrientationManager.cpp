/*
 * Fits the device's orientation and its permitted rotations to the scene in use. OnStart
 * subscribes to the loading and unloading of scenes and handles the active scene at once; all of
 * these lead to UpdateSceneOrientation. That method finds the scene's orientation by name, falls
 * back on the default, and compares the result with the last one applied before it changes the
 * permitted rotations.
 */
#include "core/screen/ScreenOrientationManager.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/scenes/Scenes.h"

namespace VEXO {
namespace {

using enum ScreenOrientation;

// With either of these values, all four directions are permitted.
bool TurnsFreely(ScreenOrientation orientation)
{
    return orientation == Unspecified || orientation == AutoRotation;
}

}  // namespace

void ScreenOrientationManager::SceneScreenOrientation::Describe(TypeBuilder<SceneScreenOrientation>& type)
{
    type.Field("scene", &SceneScreenOrientation::scene).Field("orientation", &SceneScreenOrientation::orientation);
}

void ScreenOrientationManager::Describe(TypeBuilder<ScreenOrientationManager>& type)
{
    type.Base<Component>()
        .Field("defaultOrientation", &ScreenOrientationManager::defaultOrientation)
        .Field("sceneOrientations", &ScreenOrientationManager::sceneOrientations);
}

bool ScreenOrientationManager::GetAutorotateToLandscapeLeft(ScreenOrientation orientation)
{
    return TurnsFreely(orientation) || orientation == LandscapeLeft;
}

bool ScreenOrientationManager::GetAutorotateToLandscapeRight(ScreenOrientation orientation)
{
    return GetAutorotateToLandscapeLeft(orientation) || orientation == LandscapeRight;
}

bool ScreenOrientationManager::GetAutorotateToPortrait(ScreenOrientation orientation)
{
    return GetAutorotateToPortraitUpsideDown(orientation) || orientation == Portrait;
}

bool ScreenOrientationManager::GetAutorotateToPortraitUpsideDown(ScreenOrientation orientation)
{
    return TurnsFreely(orientation) || orientation == PortraitUpsideDown;
}

ScreenOrientation ScreenOrientationManager::GetSceneOrientation(const Scene& scene) const
{
    for (const SceneScreenOrientation& entry : sceneOrientations) {
        // The first entry with the scene's name wins, so a later duplicate has no effect.
        if (entry.scene.SceneName() == scene.Name()) {
            return entry.orientation;
        }
    }
    return defaultOrientation;
}

void ScreenOrientationManager::UpdateSceneOrientation(const Scene& scene)
{
    const ScreenOrientation listed = GetSceneOrientation(scene);
    // A scene can be listed and still be Unspecified, in which case it takes the default like an
    // unlisted one. If the default is Unspecified too, that value goes on to the device and every
    // direction is permitted.
    const ScreenOrientation wanted = listed == Unspecified ? defaultOrientation : listed;
    ScreenRotation& rotation = GetDevice().rotation;
    // Two scenes in a row with the same orientation leave the permitted rotations as they are. The
    // remembered value must therefore change together with them.
    if (wanted != screenOrientationLast) {
        screenOrientationLast = wanted;
        rotation.SetOrientation(wanted);
        rotation.allowLandscapeLeft = GetAutorotateToLandscapeLeft(wanted);
        rotation.allowLandscapeRight = GetAutorotateToLandscapeRight(wanted);
        rotation.allowPortrait = GetAutorotateToPortrait(wanted);
        rotation.allowPortraitUpsideDown = GetAutorotateToPortraitUpsideDown(wanted);
    }
    // Every call ends in AutoRotation, with the flags holding the limits for the scene. For
    // Portrait, only allowPortrait is true at this point.
    rotation.SetOrientation(AutoRotation);
}

void ScreenOrientationManager::OnStart()
{
    Scenes& scenes = GetScenes();
    // The loaded scene decides here, whether or not it is the active one.
    scenes.sceneLoaded.Add(this, [this](Scene& scene, LoadSceneMode) { UpdateSceneOrientation(scene); });
    // The scene passed in is on its way out, so the active one is asked for when the event comes.
    scenes.sceneUnloaded.Add(this, [this](Scene&) { UpdateSceneOrientation(GetScenes().Active()); });
    // The events only tell of later changes, so the scene that is already active has to be handled
    // directly.
    UpdateSceneOrientation(scenes.Active());
}

}  // namespace VEXO
