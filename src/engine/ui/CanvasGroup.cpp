/*
 * Registers the fields of groups and masks and answers whether interaction reaches an object.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/reflection/TypeBuilder.h"

namespace engine {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type)
{
    type.Base<Component>()
        .Field("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

// With no group above, the answer is yes, as all_of holds for an empty list. A disabled group
// forbids nothing, whatever its own setting.
bool CanvasGroup::AllowsInteraction(const SceneObject& object)
{
    return std::ranges::all_of(object.GetComponentsInParent<CanvasGroup>(),
                               [](const CanvasGroup* group) { return group->interactable || !group->IsEnabled(); });
}

void RectMask::Describe(TypeBuilder<RectMask>& type)
{
    type.Base<Widget>();
}

}  // namespace engine
