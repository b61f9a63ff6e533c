/*
 * Turns resource paths into loaded objects and keeps them for later calls. `Load` looks in
 * `byPath` first, then reads a document through `LoadUntyped`, and last tries the registered asset
 * formats. `byPath` only points at objects: `assets` and `templates` own them, so an entry must go
 * before its asset is destroyed. Objects read from documents enter `byPath` before their fields
 * are read, which lets content link in a ring. Asking for a release only notes the wish;
 * `FreeIfAsked` does the freeing later.
 */
#include "engine/content/Resources.h"

#include <algorithm>
#include <set>

#include "engine/base/Text.h"
#include "engine/content/ObjectReader.h"
#include "engine/content/TreeBuilder.h"
#include "engine/content/Yaml.h"
#include "engine/reflection/Descriptions.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::vector<AssetFormat>& AssetFormats()
{
    static std::vector<AssetFormat> formats;
    return formats;
}

std::vector<DocumentFormat>& DocumentFormats()
{
    static std::vector<DocumentFormat> formats{{".yaml", ParseYaml}};
    return formats;
}

template <class Format>
bool HasFormat(const std::vector<Format>& formats, const std::string& extension)
{
    return std::ranges::find(formats, extension, &Format::extension) != formats.end();
}

template <class Format>
void AddFormat(std::vector<Format>& formats, Format format)
{
    // The replacement goes to the end, so `Load` tries it after the formats that were already
    // there.
    std::erase_if(formats, [&format](const Format& other) { return other.extension == format.extension; });
    formats.push_back(std::move(format));
}

bool StaysInside(std::string_view path)
{
    // Parts are compared whole, so `a/../b` is refused while `a..b` passes. A NUL is refused too;
    // `CacheKey` uses it to divide path from extension.
    const auto parts = Split(path, '/');
    return !path.starts_with('/') && path.find('\0') == std::string_view::npos &&
           std::ranges::find(parts, "..") == parts.end();
}

std::string LastPart(const std::string& path)
{
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path is
    // returned.
    return path.substr(path.rfind('/') + 1);
}

/// A picture and a document may share a resource path. Their keys differ in the extension and sort next to each other.
std::string CacheKey(std::string_view path, std::string_view extension = {})
{
    return std::string(path).append(1, '\0').append(extension);
}

Object* IfFits(Object* loaded, const LinkKind& kind)
{
    // A template is not tested with `accepts` here; its root is handed on, so that a part of it
    // can answer the request. A null `loaded` fails the cast and ends as null.
    if (auto* root = dynamic_cast<SceneObject*>(loaded)) {
        return PartThatFits(*root, kind);
    }
    return loaded != nullptr && kind.accepts(*loaded) ? loaded : nullptr;
}

std::unique_ptr<DataAsset> MakeAsset(const Type& type)
{
    std::unique_ptr<Object> made = type.Create();
    if (dynamic_cast<DataAsset*>(made.get()) == nullptr) {
        throw FormatError(type.name + " is not a kind of asset");
    }
    return std::unique_ptr<DataAsset>(static_cast<DataAsset*>(made.release()));
}

}  // namespace

void AddAssetFormat(AssetFormat format)
{
    AddFormat(AssetFormats(), std::move(format));
}

void AddDocumentFormat(DocumentFormat format)
{
    AddFormat(DocumentFormats(), std::move(format));
}

Resources::Resources(std::vector<fs::path> folders) : folders(std::move(folders)) {}

Resources::~Resources() = default;

Object* Resources::Load(std::string_view path, const LinkKind& kind)
{
    const std::string prefix = CacheKey(path);
    // The prefix ends in NUL, so for `ui/icon` the scan meets the document's entry and then those
    // with an extension, but not `ui/icon2`. The first entry that fits wins, a document before a
    // picture.
    for (auto entry = byPath.lower_bound(prefix); entry != byPath.end() && entry->first.starts_with(prefix); ++entry) {
        if (Object* found = IfFits(entry->second, kind)) {
            return found;
        }
    }
    // A document already cached under the bare key was tested in the loop above, so it is not read
    // again. The same holds for cached formats further down.
    if (!byPath.contains(prefix)) {
        if (Object* found = IfFits(LoadUntyped(std::string(path)), kind)) {
            return found;
        }
    }
    for (const AssetFormat& format : AssetFormats()) {
        const std::string fileName = std::string(path) + format.extension;
        const auto file = byPath.contains(CacheKey(path, format.extension)) ? std::nullopt : FindFile(fileName);
        if (!file) {
            continue;
        }
        DataAsset* asset = nullptr;
        try {
            asset = &Own(format.load(*file));
        } catch (const std::exception& error) {
            throw ContentError(fileName + ": " + error.what());
        }
        asset->assetPath = path;
        asset->name = LastPart(asset->assetPath);
        // Cached even if `kind` turns it down below, so a later call for another kind finds it
        // without reading the file again.
        byPath[CacheKey(path, format.extension)] = asset;
        asset->OnLoaded();
        if (kind.accepts(*asset)) {
            return asset;
        }
    }
    return nullptr;
}

Object* Resources::LoadUntyped(const std::string& path)
{
    const Value* definition = FindDocument(path);
    const bool isOwnFile = definition != nullptr;
    // With no file of its own, `ui/icons/star` is looked up as the entry `star` under `assets` in
    // the document `ui/icons`.
    if (const auto slash = path.rfind('/'); !isOwnFile && slash != std::string::npos) {
        const Value* bundle = FindDocument(path.substr(0, slash));
        const Value* entries = bundle != nullptr ? bundle->Find("assets") : nullptr;
        definition = entries != nullptr ? entries->Find(LastPart(path)) : nullptr;
    }
    if (definition == nullptr || definition->Find("assets") != nullptr || definition->Find("objects") != nullptr) {
        return nullptr;
    }
    try {
        // Only a whole file may leave out `type` and be read as a template; a bundle's entry
        // without one fails in `Define`.
        if (isOwnFile && definition->Find("type") == nullptr) {
            return &LoadTemplate(*definition, path);
        }
        const AssetReader reader(path);
        DataAsset* asset = nullptr;
        reader.At(*definition, {}, [&] { asset = &Define(*definition, path, reader); });
        return asset;
    } catch (...) {
        // So that asking again reports the fault again, rather than giving something half read.
        byPath.erase(CacheKey(path));
        // Only the path is forgotten. The object stays in `assets` or `templates`, so links made
        // to it meanwhile still point at a live object.
        throw;
    }
}

DataAsset& Resources::Define(const Value& definition, const std::string& path, const Reader& reader)
{
    const Value* typeName = definition.Find("type");
    if (typeName == nullptr) {
        throw FormatError("an asset needs a type");
    }
    DataAsset& asset = Own(MakeAsset(RegisteredType(typeName->AsText())));
    asset.assetPath = path;
    asset.name = LastPart(path);
    if (!path.empty()) {
        // Before the fields are read, since they may link back to this asset.
        byPath[CacheKey(path)] = &asset;
    }
    // A copy, because the cached document must keep its `type` for the next reading.
    Value::Map fields = definition.AsMap();
    std::erase_if(fields, [](const auto& entry) { return entry.first == "type"; });
    DecodeMembers(std::move(fields), InstanceOf(asset), reader);
    asset.OnLoaded();
    return asset;
}

SceneObject& Resources::LoadTemplate(const Value& document, const std::string& path)
{
    TreeBuilder builder;
    std::unique_ptr<SceneObject> made = builder.MakeTemplate(document, LastPart(path));
    SceneObject& root = *templates.emplace_back(std::move(made));
    // Entered once the shape stands but before the fields are read, so a link back to this path
    // finds the root instead of loading it again.
    byPath[CacheKey(path)] = &root;
    builder.ReadFields();
    return root;
}

DataAsset& Resources::CreateFrom(const Value& definition, const Reader& reader)
{
    return Define(definition, {}, reader);
}

DataAsset& Resources::CloneAsset(DataAsset& original)
{
    const Instance from = InstanceOf(original);
    // The copy gets no path and no entry in `byPath`, so loading the original's path still gives
    // the original.
    DataAsset& copy = Own(MakeAsset(*from.type));
    copy.name = original.name;
    CopyFields(from, InstanceOf(copy), Reader());
    copy.OnLoaded();
    return copy;
}

DataAsset& Resources::Own(std::unique_ptr<DataAsset> asset)
{
    return *assets.emplace_back(std::move(asset));
}

std::vector<std::string> Resources::List(std::string_view folder)
{
    std::set<std::string> paths;
    const auto addDocument = [&](const std::string& path) {
        const Value* entries = FindFile(path + ".yaml") ? FindDocument(path)->Find("assets") : nullptr;
        if (entries == nullptr) {
            return false;
        }
        for (const auto& entry : entries->AsMap()) {
            paths.insert(path + "/" + entry.first);
        }
        return true;
    };
    if (!StaysInside(folder)) {
        return {};
    }
    // The folder's own name may also be a bundle: `ui/icons` lists the entries of `ui/icons.yaml`.
    addDocument(std::string(folder));
    for (const fs::path& root : folders) {
        std::error_code missingFolder;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missingFolder)) {
            const std::string extension = entry.path().extension();
            const std::string path = entry.path().lexically_relative(root).replace_extension().generic_string();
            if (HasFormat(AssetFormats(), extension) ||
                (HasFormat(DocumentFormats(), extension) && !addDocument(path))) {
                paths.insert(path);
            }
        }
    }
    return {paths.begin(), paths.end()};
}

std::optional<fs::path> Resources::FindFile(std::string_view pathWithExtension) const
{
    if (!StaysInside(pathWithExtension)) {
        return std::nullopt;
    }
    for (const fs::path& folder : folders) {
        std::error_code unreadable;
        if (fs::path file = folder / pathWithExtension; fs::is_regular_file(file, unreadable)) {
            return file;
        }
    }
    return std::nullopt;
}

const Value* Resources::FindDocument(std::string_view path)
{
    if (const auto known = documents.find(path); known != documents.end()) {
        return &known->second;
    }
    for (const DocumentFormat& format : DocumentFormats()) {
        const std::string name = std::string(path) + format.extension;
        if (const auto file = FindFile(name)) {
            const auto text = ReadFile(*file);
            if (!text) {
                throw ContentError(name + ": the file cannot be read");
            }
            // Parsing comes before the insertion, so a faulty text leaves no entry and fails again
            // when next asked for. Map entries do not move, so the pointer survives later loads.
            return &documents.emplace(path, format.parse(*text, name)).first->second;
        }
    }
    return nullptr;
}

void Resources::FreeIfAsked()
{
    if (!released.empty()) {
        // Taken out first, so that a `Release` made while assets are destroyed is kept for the
        // next call.
        const std::vector<std::int64_t> ids = std::exchange(released, {});
        FreeUnusedOf([&ids](const Object& asset) { return std::ranges::count(ids, asset.InstanceId()) > 0; });
    }
    if (std::exchange(freeingAsked, false)) {
        // Freeing an asset may release the last handles to others.
        while (FreeUnusedOf([](const Object&) { return true; })) {
        }
    }
}

bool Resources::FreeUnusedOf(const std::function<bool(const Object&)>& chosen)
{
    // The asset itself holds one share of its lifetime, and each handle another.
    const auto freeable = [&](const Object* object) { return object->lifetime().use_count() == 1 && chosen(*object); };
    // The partition keeps the chosen assets whole at the end, since the sweep of `byPath` below
    // still asks for their use count. Destroying them earlier would leave it reading dead objects.
    const auto firstFreed =
        std::stable_partition(assets.begin(), assets.end(), [&](const auto& asset) { return !freeable(asset.get()); });
    // Templates fail the cast and keep their entries.
    std::erase_if(byPath, [&](const auto& entry) {
        return dynamic_cast<DataAsset*>(entry.second) != nullptr && freeable(entry.second);
    });
    const bool freedSome = firstFreed != assets.end();
    assets.erase(firstFreed, assets.end());
    return freedSome;
}

}  // namespace engine
