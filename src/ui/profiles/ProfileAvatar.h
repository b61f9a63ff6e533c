#pragma once

#include <cstdint>
#include <vector>

#include "core/Engine.h"

namespace engine {
class Sprite;
}

namespace VEXO::Castellune {

/// Gives the image beside it the animal of a profile slot, by which a child who cannot read knows its own profile.
class ProfileAvatar final : public Component {
public:
    static void Describe(TypeBuilder<ProfileAvatar>& type);

    void Show(std::uint32_t profileIndex) const;

private:
    std::vector<Asset<Sprite>> pictures;
};

}  // namespace VEXO::Castellune
