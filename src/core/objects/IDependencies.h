// How a component fills and checks its links.
//
//     void OnLoaded() override { RefreshDependencies(); }
//     void OnCreated() override { CheckDependencies(); }
//     void RefreshDependencies() override { FillFromChildren(fader, *this); }
//     void CheckDependencies() override { RequireLink(fader, "no fader found in ", *this); }
#pragma once

#include <string_view>

#include "core/Engine.h"

namespace VEXO {

/// Nothing calls these for the component: it refreshes in `OnLoaded`, and checks in `OnCreated`.
class IDependencies {
public:
    virtual ~IDependencies() = default;

    /// Throws for the first link that is missing.
    virtual void CheckDependencies() = 0;
    /// Fills the empty links, as a rule from the object's children.
    virtual void RefreshDependencies() = 0;
};

/// Throws `MissingReferenceError` for an empty link, with `message` followed by the path of the holder's object.
void RequireLink(bool link, std::string_view message, const Component& holder);
/// The same with `MissingComponentError`.
void RequireComponent(bool link, std::string_view message, const Component& holder);

/// Points an empty link at the first `T` on or below the holder's object. Inactive objects count, since nothing is
/// awake yet while a scene loads.
template <class T>
void FillFromChildren(Handle<T>& link, const Component& holder)
{
    if (!link) {
        link = holder.GetComponentInChildren<T>(Search::IncludeInactive);
    }
}

/// The same, looking on and above the holder's object.
template <class T>
void FillFromParents(Handle<T>& link, const Component& holder)
{
    if (!link) {
        link = holder.GetComponentInParent<T>(Search::IncludeInactive);
    }
}

}  // namespace VEXO
