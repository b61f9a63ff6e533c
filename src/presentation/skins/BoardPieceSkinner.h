// The component that puts a skin's pictures on the parts of a figure.
#pragma once

#include "presentation/skins/PieceSkins.h"

namespace engine {
class SpriteMeshRenderer;
class SpriteRenderer;
}  // namespace engine

namespace VEXO::Castellune {

class IBoardPieceSkinner {
public:
    virtual ~IBoardPieceSkinner() = default;
    virtual void ApplySkin(PieceSkinBase* skin) = 0;
};

/// Wears nothing itself.
class BoardPieceSkinner : public Component, public IBoardPieceSkinner {
public:
    static void Describe(TypeBuilder<BoardPieceSkinner>& type);

    void ApplySkin(PieceSkinBase* /*skin*/) override {}
    virtual PieceSkinBase* GetCurrentSkin() const { return nullptr; }
    /// Puts the current skin on again.
    virtual void Refresh() {}

protected:
    /// Every part is optional, so all of these accept a null one.
    static void Show(SpriteRenderer* part, const Asset<Sprite>& picture);
    static void Show(SpriteMeshRenderer* part, const Asset<Sprite>& picture);
    /// An index outside the list changes nothing.
    static void SetSprite(SpriteRenderer* part, const SpriteList& variants, int index);
    static void SetSpriteMesh(SpriteMeshRenderer* part, const SpriteList& variants, int index);
    /// Brings the id into the list and gives its entry. Ids are floats so that animations can key them.
    static int ClampId(float& id, const SpriteList& variants);

    void ShowLimbs(const PieceSkinBase& skin);
    void ShowAccessories(const PieceSkinBase& skin);

private:
    std::vector<Handle<SceneObject>> m_Limbs;
    std::vector<Handle<SpriteRenderer>> accessories;
};

/// The skinner of one kind of skin; it ignores all others.
template <class T>
class SkinnerOf : public BoardPieceSkinner {
public:
    void ApplySkin(PieceSkinBase* skin) final
    {
        if (T* fitting = dynamic_cast<T*>(skin)) {
            m_CurrentSkin = fitting;
            ShowAccessories(*fitting);
            ApplySkin_LL(*fitting);
            UpdateSkin(*fitting);
        }
    }
    PieceSkinBase* GetCurrentSkin() const final { return m_CurrentSkin; }
    void Refresh() final { ApplySkin(m_CurrentSkin); }

protected:
    /// Puts on the single pictures.
    virtual void ApplySkin_LL(const T& /*skin*/) {}
    /// Shows the variants that the ids choose, after every frame.
    virtual void UpdateSkin(const T& /*skin*/) {}

    Asset<T> m_CurrentSkin;

private:
    /// A figure's template names its skin instead of every picture.
    void OnLoaded() override { Refresh(); }
    void OnLateUpdate() override
    {
        if (m_CurrentSkin) {
            UpdateSkin(*m_CurrentSkin);
        }
    }
};

}  // namespace VEXO::Castellune
