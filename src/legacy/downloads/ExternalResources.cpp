/*
 * Joins relative paths to a root folder that is fixed at construction, checks that the target
 * exists and then reads files whole. Texts pass through `DecodeText`, while pictures are decoded
 * from the raw bytes. As the check and the read are separate steps, a file that vanishes between
 * them ends in the exception from `ReadBytes`, not in an empty result.
 */
#include "legacy/downloads/ExternalResources.h"

#include <filesystem>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/runtime/Runtime.h"
#include "legacy/downloads/DecodeText.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& file)
{
    auto bytes = ReadFile(file);
    if (!bytes) {
        throw Error(file.string() + " cannot be read");
    }
    return std::move(*bytes);
}

void LogMissing(const std::string& operation, const std::string& fullPath)
{
    Log::Info("ExternalResources error -> " + operation + " : " + fullPath + " : does not exist");
}

}  // namespace

ExternalResources::ExternalResources(const std::string& folderName)
    : m_RootPath(Runtime::Current().Options().dataFolder.string() + "/" + folderName)
{
    // Creates missing parents too, and does nothing when the folder is there already.
    fs::create_directories(m_RootPath);
}

bool ExternalResources::ContainFile(const std::string& path) const
{
    // With an error code the query does not throw; a path that cannot be examined counts as
    // absent.
    std::error_code unreachable;
    return fs::is_regular_file(ComputePath(path), unreachable);
}

bool ExternalResources::ContainDir(const std::string& path) const
{
    std::error_code unreachable;
    return fs::is_directory(ComputePath(path), unreachable);
}

std::string ExternalResources::ReadAllText(const std::string& path) const
{
    if (!ContainFile(path)) {
        LogMissing("ReadAllText", ComputePath(path));
        return {};
    }
    return DecodeText(ReadBytes(ComputePath(path)));
}

std::map<std::string, std::string> ExternalResources::ReadAllDir(const std::string& path) const
{
    if (!ContainDir(path)) {
        LogMissing("ReadAllDir", ComputePath(path));
        return {};
    }
    std::map<std::string, std::string> texts;
    for (const fs::directory_entry& entry : fs::directory_iterator(ComputePath(path))) {
        // The comparison is exact, so "a.TXT" is left out.
        if (entry.is_regular_file() && entry.path().extension() == ".txt") {
            texts.emplace(entry.path(), DecodeText(ReadBytes(entry.path())));
        }
    }
    return texts;
}

Asset<Sprite> ExternalResources::LoadImage(const std::string& path) const
{
    // Unlike a missing text, a missing picture is not logged.
    if (!ContainFile(path)) {
        return nullptr;
    }
    const Asset<Sprite> picture = Sprite::Decode(ReadBytes(ComputePath(path)));
    // The name loses folder and extension: "cards/ace.png" becomes "ace".
    picture->name = fs::path(path).stem();
    return picture;
}
