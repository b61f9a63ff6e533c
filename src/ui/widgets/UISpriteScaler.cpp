/*
 * Each update scales the object so that its sprite covers the parent, and centres it there. For a
 * sprite of 2 by 1 in a parent of 200 by 50 the scale is 100 by 50, and the size delta comes back
 * to 2 by 1.
 */
#include "ui/widgets/UISpriteScaler.h"

#include "engine/reflection/TypeBuilder.h"

namespace VEXO::Castellune {

void UISpriteScaler::Describe(TypeBuilder<UISpriteScaler>& type)
{
    type.Base<Component>();
}

void UISpriteScaler::OnStart()
{
    _myRectTransform = &RectTransform::Of(object());
    _parentRectTransf = _myRectTransform->ParentRect();
    _mySpriteRenderer = GetComponent<SpriteRenderer>();
}

void UISpriteScaler::OnUpdate()
{
    constexpr float Smallest = 0.0001F;
    const Vec2 room = _parentRectTransf->Size();
    // A size that is not a number would spoil the scale, so this frame is skipped and the next one
    // tries again.
    if (glm::any(glm::isnan(room))) {
        return;
    }
    const bool hasSprite = _mySpriteRenderer && _mySpriteRenderer->sprite;
    const Vec2 scale = hasSprite ? room / _mySpriteRenderer->sprite->Size() : room;

    object().layer = "UI";
    transform().SetLocalScale(Vec3(scale, 1.0F));
    _myRectTransform->SetAnchors(Vec2(0.5F), Vec2(0.5F));
    _myRectTransform->SetAnchoredPosition({});
    // The inner floor prevents a division by zero when the parent has no width or height.
    _myRectTransform->SetSizeDelta(glm::max(room / glm::max(scale, Smallest), Smallest));
}

}  // namespace VEXO::Castellune
