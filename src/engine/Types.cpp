/*
 * Puts the engine's types into a registry under the names given here, and ties file extensions to
 * the functions that load such files. The types go into the registry passed in, while
 * AddAssetFormat is called without one. Widget and graphics types are added by functions of their
 * own.
 */
#include "engine/Types.h"

#include "engine/animation/AnimationMachine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Errors.h"
#include "engine/base/Text.h"
#include "engine/content/Resources.h"
#include "engine/graphics/Types.h"
#include "engine/objects/Transform.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/Dolly.h"
#include "engine/ui/Types.h"

namespace engine {
namespace {

std::unique_ptr<DataAsset> LoadText(const std::filesystem::path& file)
{
    const auto text = ReadFile(file);
    if (!text) {
        // A failed read throws, so the loader never returns a null asset.
        throw ContentError("the file cannot be read");
    }
    auto asset = std::make_unique<TextAsset>();
    asset->text = *text;
    return asset;
}

}  // namespace

void RegisterEngineTypes(TypeRegistry& types)
{
    types.Add<SceneObject>("SceneObject");
    types.Add<Transform>("Transform");
    RegisterWidgetTypes(types);
    types.Add<AnimationClip>("AnimationClip");
    types.Add<AnimationMachine>("AnimationMachine");
    types.Add<Animator>("Animator");
    types.Add<AudioClip>("AudioClip");
    types.Add<AudioSource>("AudioSource");
    AddAssetFormat({".ogg", AudioClip::Load});
    AddAssetFormat({".wav", AudioClip::Load});
    types.Add<TextAsset>("TextAsset");
    RegisterGraphicsTypes(types);
    types.Add<CameraBrain>("CameraBrain");
    types.Add<RigCamera>("RigCamera");
    types.Add<FramingBody>("FramingBody");
    types.Add<DollyTrack>("DollyTrack");
    types.Add<DollyCart>("DollyCart");
    // All three become a TextAsset with the text as read; JSON and CSV are neither parsed nor
    // checked at this point.
    for (const char* extension : {".txt", ".json", ".csv"}) {
        AddAssetFormat({extension, LoadText});
    }
}

}  // namespace engine
