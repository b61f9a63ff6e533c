#pragma once

#include "core/objects/IDependencies.h"
#include "world/items/Outfit.h"

namespace VEXO::Castellune {

class BoardPieceOutfitterSystem;
class BoardPieceSkinner;

/// Keeps the figure on or below its object dressed in the current outfit.
class BoardPieceOutfitter final : public Component, public IDependencies {
public:
    static void Describe(TypeBuilder<BoardPieceOutfitter>& type);

    bool UseEnemySkin() const { return useEnemySkin; }
    /// Whether it looks for a figure whenever it has none, as the hero must, whose figure is replaced by a switch.
    bool AutoRefresh() const { return autoRefresh; }
    void SetAutoRefresh(bool value) { autoRefresh = value; }

    void SetOutfit(Outfit* value);
    void Refresh();

    void CheckDependencies() override;
    void RefreshDependencies() override;

private:
    void OnLoaded() override { FillSkiner(); }
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroyed() override;

    void FillSkiner();
    void Dress() const;

    Handle<BoardPieceOutfitterSystem> playerPieceSystem;
    Handle<BoardPieceSkinner> skiner;
    bool autoRefresh = false;
    bool pieceIsUp = false;
    bool useEnemySkin = false;
    Asset<Outfit> outfit;
};

}  // namespace VEXO::Castellune
