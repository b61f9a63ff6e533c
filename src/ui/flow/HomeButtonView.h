#pragma once

#include "shell/views/View.h"

namespace engine {
class Button;
}

namespace VEXO {
class SceneLoader;
}

namespace VEXO::Castellune {

/// Leaves every loaded scene for its loader's, once. It answers only while it is visible.
class HomeButtonView final : public View {
public:
    static void Describe(TypeBuilder<HomeButtonView>& type);

private:
    void OnStart() override;
    void OnSetVisible(bool value) override;
    void OnAnimateVisible(bool value) override;
    void OnClick();

    Handle<Button> button;
    Handle<VEXO::SceneLoader> sceneLoader;
};

}  // namespace VEXO::Castellune
