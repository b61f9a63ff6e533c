/*
 * Holds the components that are looked up once at the start and used in the updates after it, so a
 * parent given later is not noticed.
 */
#pragma once

#include "core/Engine.h"
#include "engine/renderers/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"

namespace VEXO::Castellune {

/// Stretches its object's sprite over the parent's rectangle.
class UISpriteScaler final : public Component {
public:
    static void Describe(TypeBuilder<UISpriteScaler>& type);

private:
    void OnStart() override;
    void OnUpdate() override;

    Handle<RectTransform> _myRectTransform;
    Handle<RectTransform> _parentRectTransf;
    Handle<SpriteRenderer> _mySpriteRenderer;
};

}  // namespace VEXO::Castellune
