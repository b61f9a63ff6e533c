// Names a resource without keeping it loaded.
#pragma once

#include <string>

#include "core/Engine.h"
#include "engine/content/Resources.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {
class AudioClip;
}

namespace VEXO {

template <class T>
struct WeakObjectReference {
    static void Describe(TypeBuilder<WeakObjectReference>& type)
    {
        type.Field("path", &WeakObjectReference::path).Field("resourcePath", &WeakObjectReference::resourcePath);
    }

    /// Loads the resource if need be. Null when the path names none of this type.
    Asset<T> Resource() const { return GetResources().Load<T>(resourcePath); }

    /// A note for designers, which the game does not read.
    std::string path;
    std::string resourcePath;
};

using AudioClipWeakReference = WeakObjectReference<AudioClip>;

}  // namespace VEXO
