#pragma once

#include <string>

#include "engine/objects/Object.h"

namespace engine {

template <class T>
class TypeBuilder;

/// Content that lives outside scenes. `Resources` owns every asset; everybody else holds an `Asset<T>`.
class DataAsset : public Object {
public:
    static void Describe(TypeBuilder<DataAsset>& type);

    /// The resource path; empty for an asset made at run time.
    const std::string& AssetPath() const { return assetPath; }

    /// The last part of the resource path, unless the content gives another.
    std::string name;

protected:
    /// After the fields have been read or copied. In a ring of links, those of a linked asset may not be yet.
    virtual void OnLoaded() {}

private:
    friend class Resources;
    std::string assetPath;
};

/// A ".txt", ".json" or ".csv" file.
class TextAsset final : public DataAsset {
public:
    static void Describe(TypeBuilder<TextAsset>& type);

    std::string text;
};

}  // namespace engine
