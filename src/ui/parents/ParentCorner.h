// The parents' area: a scene that is loaded on top of another, shows the gate and then a panel, and unloads itself.
#pragma once

#include "shell/views/View.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace VEXO::Castellune {

class ParentalGateView;
class TabViewManager;

class ParentCornerMenu final : public View {
public:
    static void Describe(TypeBuilder<ParentCornerMenu>& type);

    float Alpha() const;
    void OnClose() { onClose.Raise(); }
    void OnCloseClick() { OnClose(); }
    void OnOutsideClick() { OnClose(); }

    Event<> onClose;

private:
    void OnStart() override;

    Handle<TabViewManager> tabManager;
    Handle<Button> close;
    Handle<Button> outside;
    Handle<CanvasGroup> canvasGroup;
};

class ParentCornerManager final : public Component {
public:
    static void Describe(TypeBuilder<ParentCornerManager>& type);

    void Quit();

private:
    void OnCreated() override;
    Routine Open();
    Routine Close();

    Handle<ParentalGateView> parentalGate;
    Handle<ParentCornerMenu> parentCorner;
    /// Optional: what darkens the scene below. It lifts as the corner closes.
    Handle<View> backdrop;
    bool playOnAwake = true;
};

}  // namespace VEXO::Castellune
