#pragma once

#include "legacy/touch/TouchEvents.h"

class IFactoryGameObject;
class MultiTouchMgr;

/// Makes a touchable an endless supply: a drag on it carries off a copy, and leaves it where it is.
class TouchClone : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TouchClone>& type);

    void Init(MultiTouchMgr& manager);
    void Clone();
    /// Takes the copy out of its parent and of every measure of bounds, and destroys it when its finger lifts.
    void DestrucOnUup(engine::SceneObject& copy);

    engine::Handle<Touchable> m_Tch;
    /// With the copy; the bound event comes first.
    EventGO m_EvtCloned;
    engine::Event<engine::SceneObject&> m_OnCloned;
    bool m_AutoDestroy = false;

private:
    void OnStart() override;

    engine::Handle<MultiTouchMgr> m_TchMgr;
    engine::Handle<IFactoryGameObject> m_FctGO;
};
