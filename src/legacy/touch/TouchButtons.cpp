/*
 * Exposes the fields of the button touchables to content and adds their own reactions to a touch.
 * Each override calls `Touchable` first, so the listeners of the base events have run before a
 * button raises its own event or loads its scene.
 */
#include "legacy/touch/TouchButtons.h"

#include "engine/reflection/TypeBuilder.h"
#include "legacy/scenes/SceneLoader.h"

using namespace engine;

void BT_Event::Describe(TypeBuilder<BT_Event>& type)
{
    type.Base<Touchable>()
        .Field("m_EvtDown", &BT_Event::m_EvtDown)
        .Field("m_EvtUp", &BT_Event::m_EvtUp)
        .Field("m_Evt", &BT_Event::m_Evt)
        .Field("m_EvtClicked", &BT_Event::m_EvtClicked);
}

void BT_Event::OnTouchDown()
{
    Touchable::OnTouchDown();
    m_EvtDown.Raise();
}

void BT_Event::OnTouchUp()
{
    // Asked before the base call, which ends in `Stop` and clears both flags that the answer rests
    // on. After a drag this is false; asked later it would be true, and the drag would raise
    // `m_EvtClicked`.
    const bool clicked = EndsInClick();
    Touchable::OnTouchUp();
    m_EvtUp.Raise();
    if (clicked) {
        m_EvtClicked.Raise();
    }
}

void BT_Event::OnTouchOver()
{
    Touchable::OnTouchOver();
    m_Evt.Raise();
}

void BT_EventInt::Describe(TypeBuilder<BT_EventInt>& type)
{
    type.Base<Touchable>()
        .Field("m_EvtIntDown", &BT_EventInt::m_EvtIntDown)
        .Field("m_EvtIntUp", &BT_EventInt::m_EvtIntUp)
        .Field("m_EvtInt", &BT_EventInt::m_EvtInt)
        .Field("m_Value", &BT_EventInt::m_Value);
}

void BT_EventLg::Describe(TypeBuilder<BT_EventLg>& type)
{
    type.Base<Touchable>()
        .Field("m_EvtLgDown", &BT_EventLg::m_EvtLgDown)
        .Field("m_EvtLgUp", &BT_EventLg::m_EvtLgUp)
        .Field("m_EvtLg", &BT_EventLg::m_EvtLg)
        .Field("m_Language", &BT_EventLg::m_Language);
}

void BT_LoadScene::Describe(TypeBuilder<BT_LoadScene>& type)
{
    type.Base<Touchable>().Field("m_ScToLoad", &BT_LoadScene::m_ScToLoad);
}

void BT_LoadScene::OnTouchDown()
{
    Touchable::OnTouchDown();
    SceneLoader::LoadLevel(m_ScToLoad);
}
