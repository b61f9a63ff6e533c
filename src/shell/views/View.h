// The base of every screen, panel and widget that can be shown and hidden.
#pragma once

#include <vector>

#include "core/Engine.h"

namespace engine {
class Animator;
}

namespace VEXO {

/// Without an animator a hidden view is inactive. With one it stays active, and hiding is the business of the
/// animation that follows the bool "visible".
class View : public Component {
public:
    static void Describe(TypeBuilder<View>& type);

    bool Visible() const { return visible; }
    /// Switches the object at once, then raises `onVisible` or `onInvisible`.
    void SetVisible(bool value);
    /// The same without this view's own event. It is the setter of the property "Visible".
    void SetVisibleSilently(bool value);
    /// Raises `onAnimateVisible` or `onAnimateInvisible`, then starts the change.
    void AnimateVisible(bool value);
    /// The same, lasting until the animation has played once.
    virtual Routine AnimateVisibleAsync(bool value);

    Event<> onVisible;
    Event<> onInvisible;
    Event<> onAnimateVisible;
    Event<> onAnimateInvisible;

protected:
    void OnStart() override;
    virtual void OnSetVisible(bool value);
    virtual void OnAnimateVisible(bool value);

    bool visible = true;
    Handle<Animator> animator;
    /// Kept in the opposite state, and in the same state. Following these links must never lead in a circle.
    std::vector<Handle<View>> excludeViews;
    std::vector<Handle<View>> includeViews;

private:
    void PassOn(void (View::*change)(bool), bool value);
};

/// Marks the object under which a scene keeps its views.
class ViewSystem : public Component {
public:
    static void Describe(TypeBuilder<ViewSystem>& type);
};

}  // namespace VEXO
