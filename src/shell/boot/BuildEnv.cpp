/*
 * Loads the build's JSON text into a value once per instance and answers lookups from it. The
 * shared instance is a service, which Refresh replaces by reading the resource again.
 */
#include "shell/boot/BuildEnv.h"

#include "engine/content/Resources.h"
#include "engine/reflection/Json.h"
#include "engine/runtime/Runtime.h"

namespace VEXO {
namespace {

constexpr std::string_view ResourceName = "BuildEnv";

}  // namespace

BuildEnv::BuildEnv()
{
    const Asset<TextAsset> resource = GetResources().Load<TextAsset>(ResourceName);
    if (!resource) {
        Log::Error(fmt::format("Build env asset not found at '{}'. Run Pre-Process at least once!", ResourceName));
        return;
    }
    Log::Guard([&] { dict = ParseJson(resource->text); });
}

const BuildEnv& BuildEnv::Instance()
{
    return GetService<BuildEnv>();
}

void BuildEnv::Refresh()
{
    // Assigns over the service in place, so references obtained from Instance() see the new
    // values.
    GetService<BuildEnv>() = BuildEnv();
}

std::string BuildEnv::GetPref(std::string_view key) const
{
    const Value* value = dict.Find(key);
    if (value == nullptr) {
        throw KeyNotFoundError(fmt::format("The key {} was not found in the build environment", key));
    }
    // Lists and maps have no plain text form here, so they come back as JSON; other values come
    // back as their text.
    return value->If<Value::List>() || value->If<Value::Map>() ? WriteJson(*value) : value->AsText();
}

}  // namespace VEXO
