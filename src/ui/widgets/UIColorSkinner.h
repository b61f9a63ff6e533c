/*
 * Keeps the wanted colour beside the one last painted, so that a write to the field itself is
 * noticed.
 */
#pragma once

#include <vector>

#include "core/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace VEXO {

/// Paints images and texts in one colour.
class UIColorSkinner final : public Component {
public:
    static void Describe(TypeBuilder<UIColorSkinner>& type);

    Color GetColor() const { return color; }
    void SetColor(Color value);

private:
    void OnUpdate() override;

    std::vector<Handle<UIImage>> skinnedImages;
    std::vector<Handle<Text>> skinnedTexts;
    Color color = Color::White();
    // Differs from the white above, so that an untouched colour is still painted in the first
    // update.
    Color colorOld = Color::Black();
};

}  // namespace VEXO
