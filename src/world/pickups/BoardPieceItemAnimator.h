#pragma once

#include "shell/audio/AudioSystem.h"
#include "world/items/Item.h"

namespace engine {
class Button;
class ParticleSystem;
}  // namespace engine

namespace VEXO::Castellune {

class BoardPieceItem;

/// The pick-up animation of one item type. It only shows what has happened: the inventory has changed already.
class BoardPieceItemAnimator : public Component {
public:
    static void Describe(TypeBuilder<BoardPieceItemAnimator>& type);

    const Asset<ItemType>& GetItemType() const { return itemType; }
    /// Whether a pick-up waits for the whole animation.
    bool Synchronous() const { return synchronous; }

    /// By default these two let a frame pass.
    virtual Routine PickUp(Handle<BoardPieceItem> pieceItem);
    virtual Routine Pay(Handle<BoardPieceItem> pieceItem, Vec3 position);

protected:
    static constexpr float BumpTime = 0.2F;

    void Play(const Audio::AudioEvent* sound) { audio->PlayEventAtCamera(sound); }
    /// The button swells as an item drops into it. It takes another `BumpTime` to settle after the routine has ended.
    Routine Bump(Handle<Button> button);
    /// A copy of the particles below `parent`, at the position and the local scale of `source`.
    static void Explode(const Handle<ParticleSystem>& particles, const Transform& source, Vec3 offset,
                        SceneObject& parent);

private:
    Handle<Audio::AudioSystem> audio;
    Asset<ItemType> itemType;
    bool synchronous = false;
};

}  // namespace VEXO::Castellune
