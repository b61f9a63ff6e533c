// The debug pages with a button for each chunk of each world.
#pragma once

#include "shell/debug/Debugger.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace VEXO::Castellune {
class ChessAnalyticsMgr;
class World;
class WorldChunk;
class WorldSystem;
}  // namespace VEXO::Castellune

namespace VEXO {

class ChessAnalyticDebug;
struct InventorySystemSettings;
class SaveSystem;

/// Jumps to a chunk, which starts afresh: the save record is cleared, unless the inventory is in debug mode.
class WorldDebugMenu final : public DebuggerMenu {
public:
    static void Describe(TypeBuilder<WorldDebugMenu>& type);

private:
    void OnCreated() override;
    void OnWorldButtonClicked(const Castellune::WorldChunk& chunk);

    Handle<DebugSystem> debugSystem;
    Handle<SaveSystem> saveSystem;
    Handle<Castellune::WorldSystem> worldSystem;
    Handle<InventorySystemSettings> settings;
    Handle<Transform> worldButtonContainer;
    Handle<Button> worldButtonPrefab;
};

class ChessAnalyticDebugButton final : public Component {
public:
    static void Describe(TypeBuilder<ChessAnalyticDebugButton>& type);

    void Setup(ChessAnalyticDebug& page, Asset<Castellune::World> ended, int chunkIndex);
    void OnClick();

private:
    Handle<Text> title;
    Handle<ChessAnalyticDebug> chessAnalyticDebug;
    Asset<Castellune::World> world;
    int chunk = 0;
};

/// Sends the analytics of a chunk's end by hand.
class ChessAnalyticDebug final : public DebuggerMenu {
public:
    static void Describe(TypeBuilder<ChessAnalyticDebug>& type);

    /// With a random finished count and time.
    void NotifyEnd(const Castellune::World& world, int chunk);

private:
    void OnStart() override;

    Handle<Castellune::ChessAnalyticsMgr> chessAnalyticMgr;
    Handle<Castellune::WorldSystem> worldSystem;
    Handle<Transform> rootContent;
    Handle<ChessAnalyticDebugButton> buttonPrefab;
};

}  // namespace VEXO
