// Places where dragged touchables are dropped. A spot needs a `BoxCollider` that is a trigger, and what is dragged a
// `BoxCollider` too.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/picking/Collider.h"
#include "legacy/touch/Touchable.h"

/// Decides which objects a spot takes notice of. A spot's description starts with `type.Base<DrageableSpotBase>()`.
class DrageableSpotBase : public engine::Component, public engine::ITriggerHandler {
public:
    static void Describe(engine::TypeBuilder<DrageableSpotBase>& type);

    virtual void UpdateDrag() = 0;
    virtual void TriggerEnter(engine::SceneObject& other) = 0;
    virtual void TriggerStay(engine::SceneObject& other) = 0;
    virtual void TriggerExit(engine::SceneObject& other) = 0;
    /// Sends the current touchable back to where its drag began. Throws when there is none.
    virtual void Rejected();

    /// The drop of an ignored root counts for nothing, though one that has been accepted before still enters.
    void IgnoreGo(engine::SceneObject& other, bool ignore);

    /// Whether the collider must be on the touchable's root itself.
    bool m_ForceTestRoot = true;
    /// Unless this is empty, only objects on these layers are accepted, and a rejected one is tested again.
    std::vector<std::string> m_LLayers;

protected:
    /// The touchable of an object that is accepted, or else null.
    Touchable* Accepted(engine::SceneObject& other);
    bool IsRejected(engine::SceneObject& other) const { return m_LRejectedGO.contains(&other); }

    engine::Handle<Touchable> m_CurrentTch;

private:
    virtual bool CarriesElement(const engine::SceneObject& root) const = 0;

    /// Late, so that a drop is seen in the frame of the release, before a copy that destroys itself then is gone.
    void OnLateUpdate() override;
    void OnTriggerEnter(engine::BoxCollider& other) override { TriggerEnter(other.object()); }
    void OnTriggerStay(engine::BoxCollider& other) override { TriggerStay(other.object()); }
    void OnTriggerExit(engine::BoxCollider& other) override { TriggerExit(other.object()); }

    std::set<engine::Handle<engine::SceneObject>> m_LAcceptedGo;
    std::set<engine::Handle<engine::SceneObject>> m_LRejectedGO;
};

/// Takes the touchables whose root carries a `T`, which is a component or an interface of one.
template <class T>
class DrageableSpot : public DrageableSpotBase {
public:
    /// What is being dragged over the spot, or null.
    T* CurrentElt() const { return m_CurrentTch ? m_CurrentElt.get() : nullptr; }

    void UpdateDrag() override
    {
        T* element = CurrentElt();
        if (element != nullptr && m_CurrentTch->IsDraged()) {
            return;
        }
        if (element != nullptr && !IsRejected(m_CurrentTch->GetRoot())) {
            SetVlb(*element);
        }
        Forget();
    }
    /// The element has been dropped here.
    virtual void SetVlb(T& element) { m_OnCompute.Raise(element); }

    void TriggerEnter(engine::SceneObject& other) override
    {
        if (TakeIfDragged(other)) {
            m_OnEnter.Raise(*m_CurrentElt);
        }
    }
    void TriggerStay(engine::SceneObject& other) override
    {
        if (CurrentElt() != nullptr || TakeIfDragged(other)) {
            m_OnStay.Raise(*m_CurrentElt);
        }
    }
    void TriggerExit(engine::SceneObject& other) override
    {
        const Touchable* leaving = CurrentElt() != nullptr ? Accepted(other) : nullptr;
        if (leaving != nullptr && leaving->GetRoot().GetComponent<T>() == CurrentElt()) {
            m_OnExit.Raise(*m_CurrentElt);
            Forget();
        }
    }
    virtual void Clear() { Forget(); }

    engine::Event<T&> m_OnEnter;
    engine::Event<T&> m_OnStay;
    engine::Event<T&> m_OnExit;
    engine::Event<T&> m_OnCompute;

protected:
    engine::Handle<T> m_CurrentElt;

private:
    bool CarriesElement(const engine::SceneObject& root) const override { return root.GetComponent<T>() != nullptr; }

    bool TakeIfDragged(engine::SceneObject& other)
    {
        Touchable* touchable = Accepted(other);
        if (touchable == nullptr || !touchable->IsDraged()) {
            return false;
        }
        m_CurrentTch = touchable;
        m_CurrentElt = touchable->GetRoot().GetComponent<T>();
        return m_CurrentElt != nullptr;
    }
    void Forget()
    {
        m_CurrentElt = nullptr;
        m_CurrentTch = nullptr;
    }
};

class ITaggeable {
public:
    virtual ~ITaggeable() = default;
    virtual std::vector<std::string> GetLTags() const = 0;
};

class TaggeableBase : public engine::Component, public ITaggeable {
public:
    static void Describe(engine::TypeBuilder<TaggeableBase>& type);

    std::vector<std::string> GetLTags() const override { return {}; }
};

class TageableSpot : public DrageableSpot<ITaggeable> {
public:
    static void Describe(engine::TypeBuilder<TageableSpot>& type);
};
