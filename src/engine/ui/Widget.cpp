/*
 * Gives widgets cached access to their rectangle and requests a layout when they are enabled or
 * disabled.
 */
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Widget::Describe(TypeBuilder<Widget>& type)
{
    type.Base<Component>();
}

RectTransform& Widget::rectTransform() const
{
    if (!ownRect) {
        ownRect = &RectTransform::Of(object());
    }
    return *ownRect;
}

void Widget::OnEnabled()
{
    // Goes through rectTransform(), which fills the cache that the widget's own MarkLayoutDirty()
    // relies on.
    rectTransform().MarkLayoutDirty();
}

void Widget::OnDisabled()
{
    MarkLayoutDirty();
}

void Widget::MarkLayoutDirty() const
{
    // Does nothing until the rectangle has been looked up, so a setter called early never creates
    // one.
    if (ownRect) {
        ownRect->MarkLayoutDirty();
    }
}

void Graphic::Describe(TypeBuilder<Graphic>& type)
{
    type.Base<Widget>().Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

void HitArea::Describe(TypeBuilder<HitArea>& type)
{
    type.Base<Graphic>();
}

}  // namespace engine
