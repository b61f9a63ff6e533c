/*
 * Follows fingers, or the mouse, from press to release and tells the touchables about it.
 * ManualUpdate takes the touches from m_CurrentCrtl, which Init must have made, and passes them by
 * phase to Begin, Continue or End. They share m_DID, which maps touchables to the finger that
 * holds them, or to NoFinger. A touchable gets its finger in Begin and keeps it wherever the
 * finger goes, until End, LetGo or ReplaceTouchable takes it away. The map is updated before the
 * touchable is called, since that call may change it again.
 */
#include "legacy/touch/MultiTouchMgr.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/graphics/Camera.h"
#include "engine/picking/Collider.h"
#include "engine/platform/Device.h"
#include "engine/reflection/TypeBuilder.h"
#include "legacy/factories/FactoryGameObject.h"
#include "legacy/touch/Touchable.h"

using namespace engine;

namespace {

constexpr float PickDistance = 10'000.0F;

}  // namespace

void MultiTouchMgr::Init()
{
    if (GetDevice().isMobile) {
        m_CurrentCrtl = std::make_unique<TabletteTouchCtrl>();
    } else {
        m_CurrentCrtl = std::make_unique<MouseTouchCtrl>();
    }
    // Earlier registrations go too, so a touchable from before is absent until it registers again
    // or is picked.
    m_DID.clear();
}

void MultiTouchMgr::ManualUpdate()
{
    m_CurrentState = TouchState::None;
    if (m_BlockInput) {
        m_WasBlocked = true;
    } else {
        const std::vector<Touch> touches = m_CurrentCrtl->LTouch();
        if (std::exchange(m_WasBlocked, false)) {
            // Comes before the touches are handled, so a finger whose end arrives in this very
            // frame finds no holder in End and makes no click.
            LetGoOfLiftedFingers(touches);
        }
        for (const Touch& touch : touches) {
            if (touch.phase == TouchPhase::Began) {
                Begin(touch);
            } else if (touch.IsDown()) {
                Continue(touch);
            } else {
                End(touch);
            }
        }
        m_CurrentCrtl->Clean();
    }
    // No touch was handled in this frame. A released touchable therefore stays current for the
    // frame of its release, and is dropped in the next one without a touch.
    if (m_CurrentState == TouchState::None) {
        m_CurrentTouchable = nullptr;
        m_HasStartDraging = false;
    }
}

void MultiTouchMgr::Begin(const Touch& touch)
{
    m_HasStartDraging = false;
    m_CurrentState = TouchState::ClickDown;
    // The last touch with this number ended while input was blocked.
    if (Touchable* stale = GetTouchableFromTouchID(touch.fingerId)) {
        LetGo(*stale);
    }
    if (Touchable* picked = GetTouchableAtPosition(touch.position.x, touch.position.y)) {
        m_CurrentTouchable = picked;
        // A touchable has one finger. A second one pressed on it takes over, and the first then
        // finds no holder in Continue and End.
        m_DID[picked] = touch.fingerId;
        picked->OnTouchDown();
    }
}

void MultiTouchMgr::Continue(const Touch& touch)
{
    const bool hasMoved = touch.phase == TouchPhase::Moved;
    // Stays set when the finger rests again, until a new press or a frame that handles no touch.
    m_HasStartDraging |= hasMoved;
    m_CurrentState = hasMoved ? TouchState::Drag : TouchState::Stationnary;
    // A handle, since the callbacks below may destroy the touchable.
    const Handle<Touchable> held = GetTouchableFromTouchID(touch.fingerId);
    if (!held) {
        return;
    }
    m_CurrentTouchable = held;
    if (hasMoved) {
        held->OnDrag();
    } else {
        held->OnStationnary();
    }
    if (!held) {
        return;
    }
    // One that has just handed its finger on will hear no more of it, so it must not be left held.
    if (GetTouchableID(*held) == touch.fingerId && held == GetTouchableAtPosition(touch.position.x, touch.position.y)) {
        held->OnTouchOver();
    } else {
        held->OnTouchExit();
    }
}

void MultiTouchMgr::End(const Touch& touch)
{
    m_CurrentState = TouchState::ClickUp;
    if (Touchable* held = GetTouchableFromTouchID(touch.fingerId)) {
        m_CurrentTouchable = held;
        // A touch that the device took away, as the game lost the focus, was no click.
        if (touch.phase == TouchPhase::Canceled) {
            LetGo(*held);
        } else {
            // Freed before the call, so that a replacement made in OnTouchUp does not inherit a
            // finger that has been lifted.
            m_DID[held] = NoFinger;
            held->OnTouchUp();
        }
    }
}

void MultiTouchMgr::LetGoOfLiftedFingers(const std::vector<Touch>& touches)
{
    std::vector<Handle<Touchable>> lifted;
    for (const auto& [touchable, finger] : m_DID) {
        const auto isDown = [finger](const Touch& touch) { return touch.fingerId == finger && touch.IsDown(); };
        if (touchable && finger != NoFinger && std::ranges::none_of(touches, isDown)) {
            lifted.push_back(touchable);
        }
    }
    // What a touchable does as it is let go may change the map.
    for (const Handle<Touchable>& touchable : lifted) {
        // Letting go of an earlier one may have destroyed this one or freed its finger.
        if (touchable && GetTouchableID(*touchable) != NoFinger) {
            LetGo(*touchable);
        }
    }
}

void MultiTouchMgr::LetGo(Touchable& touchable)
{
    m_DID[&touchable] = NoFinger;
    touchable.LetGo();
}

void MultiTouchMgr::Register(Touchable& touchable)
{
    // One that is already there keeps its finger.
    m_DID.try_emplace(&touchable, NoFinger);
}

void MultiTouchMgr::UnRegister(Touchable& touchable)
{
    m_DID.erase(&touchable);
}

void MultiTouchMgr::ReplaceTouchable(Touchable* old, Touchable& replacement)
{
    // Entered before old is looked up, so that the assignment below adds nothing to the map while
    // entry is in use. If old holds finger 2, the replacement ends with 2 and old with NoFinger.
    // If old is not in the map, the replacement is merely registered.
    Register(replacement);
    const auto entry = m_DID.find(old);
    if (entry == m_DID.end()) {
        return;
    }
    if (m_CurrentTouchable == old) {
        m_CurrentTouchable = &replacement;
    }
    m_DID[&replacement] = std::exchange(entry->second, NoFinger);
    m_FocusedTouchable = &replacement;
}

void MultiTouchMgr::Clean()
{
    std::erase_if(m_DID, [](const auto& entry) { return !entry.first; });
}

void MultiTouchMgr::RegisterIgnoredLayer(const std::vector<std::string>& layers)
{
    m_LIgnoredLayers.insert(layers.begin(), layers.end());
}

void MultiTouchMgr::UnRegisterIgnoredLayer(const std::vector<std::string>& layers)
{
    // Layers are not counted: one call frees a layer that was registered twice.
    for (const std::string& layer : layers) {
        m_LIgnoredLayers.erase(layer);
    }
}

Touchable* MultiTouchMgr::GetTouchableAtPosition(float x, float y) const
{
    const Camera* camera = Camera::Main();
    if (camera == nullptr) {
        return nullptr;
    }
    const Ray ray = camera->ScreenPointToRay({x, y});
    const auto counts = [this](const SceneObject& object) { return !m_LIgnoredLayers.contains(object.layer); };
    const Component* hit = Picking::Raycast(ray.origin, ray.direction, PickDistance, counts);
    if (hit == nullptr) {
        hit = Picking::At(ray.origin, counts);
    }
    // The touchable must sit on the object that was hit. A hit object without an enabled one gives
    // null, even if a touchable lies behind it, unless its layer is ignored.
    Touchable* touchable = hit != nullptr ? hit->GetComponent<Touchable>() : nullptr;
    return touchable != nullptr && touchable->IsEnabled() ? touchable : nullptr;
}

Touchable* MultiTouchMgr::GetTouchableFromTouchID(int fingerId) const
{
    // Meant for a real finger: NoFinger would match a touchable that nothing holds.
    for (const auto& [touchable, finger] : m_DID) {
        if (touchable && finger == fingerId) {
            return touchable;
        }
    }
    return nullptr;
}

int MultiTouchMgr::GetTouchableID(const Touchable& touchable) const
{
    const auto entry = m_DID.find(const_cast<Touchable*>(&touchable));
    return entry != m_DID.end() ? entry->second : NoFinger;
}

Touch MultiTouchMgr::GetTouchFromFingerID(int fingerId) const
{
    Touch found;
    for (const Touch& touch : m_CurrentCrtl->LTouch()) {
        if (touch.fingerId == fingerId) {
            found = touch;
        }
    }
    return found;
}

Vec3 MultiTouchMgr::GetTchTouchPosition(const Touchable& touchable) const
{
    return GetTchTouchPosition(GetTouchableID(touchable));
}

Vec3 MultiTouchMgr::GetTchTouchPosition(int fingerId) const
{
    const Vec2 position = GetTouchFromFingerID(fingerId).position;
    // A position equal to Vec2() counts as no touch, and the mouse stands in for it.
    return position != Vec2() ? Vec3(position, 0.0F) : MousePosition();
}

Vec3 MultiTouchMgr::GetTouchPosFromIdx(int index) const
{
    int down = 0;
    for (const Touch& touch : m_CurrentCrtl->LTouch()) {
        // Counts the fingers that are down, not places in the list: with one ended, one moved and
        // one stationary touch, index 1 is the third.
        if (touch.IsDown() && down++ == index) {
            return {touch.position, 0.0F};
        }
    }
    return {};
}

Vec3 MultiTouchMgr::MouseWorld() const
{
    return Handle(Camera::Main())->ScreenToWorld(MousePosition());
}

std::string MultiTouchMgr::Info() const
{
    const std::vector<Touch> touches = m_CurrentCrtl->LTouch();
    std::string text = fmt::format("{} - {}\n", touches.size(), GetTouchCount());
    for (std::size_t index = 0; index < touches.size(); ++index) {
        text += fmt::format("{} : {} - {}\n", index, touches[index].fingerId, NameOf(touches[index].phase));
    }
    return text;
}

void TouchInstaller::Describe(TypeBuilder<TouchInstaller>& type)
{
    type.Base<Installer>();
}

void TouchInstaller::InstallBindings(Container& container)
{
    container.BindNew<MultiTouchMgr>();
    container.BindNew<IFactoryGameObject, FactoryGameObject>(container);
}
