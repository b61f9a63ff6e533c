#include "ui/flow/HyperlinkView.h"

#include "engine/platform/Device.h"
#include "engine/reflection/TypeBuilder.h"

namespace VEXO::Castellune {

void HyperlinkView::Describe(TypeBuilder<HyperlinkView>& type)
{
    type.Base<Component>().Field("target", &HyperlinkView::target).Method("Access", &HyperlinkView::Access);
}

void HyperlinkView::Access() const
{
    GetDevice().OpenLink(target);
}

}  // namespace VEXO::Castellune
