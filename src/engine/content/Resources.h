// Loading assets and templates by resource path: a path below the content folder, without the file's extension.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/reflection/Codec.h"

namespace engine {

class SceneObject;

/// A kind of file that is an asset as it stands, such as a picture or a sound.
struct AssetFormat {
    /// With its dot.
    std::string extension;
    std::function<std::unique_ptr<DataAsset>(const std::filesystem::path& file)> load;
};

/// A kind of file that reads as a scene, template or asset document. YAML is built in.
struct DocumentFormat {
    std::string extension;
    /// `name` is what errors and origins call the file. Throws `ContentError`.
    std::function<Value(std::string_view text, const std::string& name)> parse;
};

/// For the `Register…Types` functions. Adding an extension again replaces its format.
void AddAssetFormat(AssetFormat format);
void AddDocumentFormat(DocumentFormat format);

/// Reached through `GetResources()`. docs/content.md describes the files.
class Resources {
public:
    /// Earlier folders hide the files of later ones.
    explicit Resources(std::vector<std::filesystem::path> folders);
    ~Resources();

    /// An asset, a template (`SceneObject`), or a component on a template's root. Null when the path names nothing of
    /// that type or would leave the content folder; throws `ContentError` for a faulty file.
    template <class T>
    Asset<T> Load(std::string_view path)
    {
        return dynamic_cast<T*>(Load(path, LinkKind::Of<T>()));
    }
    Object* Load(std::string_view path, const LinkKind& kind);

    /// Everything of that type in and below a folder, in order of path.
    template <class T>
    std::vector<Asset<T>> LoadAll(std::string_view folder)
    {
        std::vector<Asset<T>> assets;
        for (const std::string& path : List(folder)) {
            if (Asset<T> asset = Load<T>(path)) {
                assets.push_back(asset);
            }
        }
        return assets;
    }
    /// The resource paths in and below a folder, sorted; the assets of a bundle are listed one by one.
    std::vector<std::string> List(std::string_view folder);

    /// A new asset without a file.
    template <class T, class... Args>
    Asset<T> Create(Args&&... args)
    {
        return &static_cast<T&>(Own(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// A run-time copy of an asset's fields, under the same name. Linked assets are shared, not copied.
    template <class T>
    Asset<T> Clone(const Asset<T>& original)
    {
        return &static_cast<T&>(CloneAsset(*original));
    }
    /// An asset written in place of a link, as a map with a `type`.
    DataAsset& CreateFrom(const Value& definition, const Reader& reader);

    /// At the end of this frame, frees the assets that no handle points at. Templates stay loaded.
    void FreeUnused() { freeingAsked = true; }
    /// At the end of this frame, frees that one asset unless a handle still points at it then. What only it held stays
    /// loaded until unused assets are freed.
    void Release(const Object& asset) { released.push_back(asset.InstanceId()); }

    /// The file with that path and extension, when it exists inside the content.
    std::optional<std::filesystem::path> FindFile(std::string_view pathWithExtension) const;
    /// The parsed document at a resource path, or null. It stays valid until unused assets are freed.
    const Value* FindDocument(std::string_view path);

private:
    friend class Runtime;

    DataAsset& Own(std::unique_ptr<DataAsset> asset);
    DataAsset& CloneAsset(DataAsset& original);
    Object* LoadUntyped(const std::string& path);
    DataAsset& Define(const Value& definition, const std::string& path, const Reader& reader);
    SceneObject& LoadTemplate(const Value& document, const std::string& path);
    void FreeIfAsked();
    /// Frees those that no handle points at and that are chosen; false when there were none.
    bool FreeUnusedOf(const std::function<bool(const Object&)>& chosen);

    std::vector<std::filesystem::path> folders;
    std::map<std::string, Value, std::less<>> documents;
    std::map<std::string, Object*, std::less<>> byPath;
    std::vector<std::unique_ptr<DataAsset>> assets;
    std::vector<std::unique_ptr<SceneObject>> templates;
    bool freeingAsked = false;
    /// By identity, which outlives the asset.
    std::vector<std::int64_t> released;
};

Resources& GetResources();

}  // namespace engine
