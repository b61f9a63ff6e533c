// The fade screen of the older scene loader.
#pragma once

#include "engine/math/Color.h"
#include "legacy/actions/ActionMgr.h"
#include "ui/widgets/ScreenScalers.h"

class GOLoadBase : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<GOLoadBase>& type);

    virtual void StartFadeIn() {}
    virtual void StartFadeOut() {}

    /// When the screen is covered, and when it is clear again.
    engine::Event<> m_ActFadeIn;
    engine::Event<> m_ActFadeOut;
};

/// Covers the view with one colour, and lives through scene loads.
class GOLoadColorFade final : public GOLoadBase {
public:
    static void Describe(engine::TypeBuilder<GOLoadColorFade>& type);

    void StartFadeIn() override;
    void StartFadeOut() override { FadeOut(); }
    void FadeIn();
    void FadeOut();
    ActionPtr Fade(bool in);
    void AdaptToScreen();

private:
    void OnCreated() override;
    void OnUpdate() override;

    void Tint(float alpha);

    ActionMgr m_ActMgr;
    engine::Handle<engine::Renderer> m_Render;
    engine::Color m_Color = engine::Color::Black();
    engine::Handle<FillScreen> m_FillScreen;
};
