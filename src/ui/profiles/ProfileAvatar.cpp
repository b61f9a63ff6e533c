/*
 * Picks the sprite by wrapping the profile index round the list of pictures: with 4 pictures,
 * index 5 gets the same one as index 1.
 */
#include "ui/profiles/ProfileAvatar.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/UIImage.h"

namespace VEXO::Castellune {

void ProfileAvatar::Describe(TypeBuilder<ProfileAvatar>& type)
{
    type.Base<Component>().Field("pictures", &ProfileAvatar::pictures);
}

void ProfileAvatar::Show(std::uint32_t profileIndex) const
{
    // An empty list leaves the image as it is, and would otherwise make the remainder divide by
    // zero.
    if (!pictures.empty()) {
        Handle(GetComponent<UIImage>())->SetSprite(pictures[profileIndex % pictures.size()]);
    }
}

}  // namespace VEXO::Castellune
