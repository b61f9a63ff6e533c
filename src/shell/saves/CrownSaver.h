#pragma once

#include "core/Engine.h"
#include "shell/saves/ISaveCallbackReceiver.h"

namespace VEXO {

class InventorySystem;
class Item;
class ProfileManager;

namespace Castellune {

/// Copies the number of crowns into the current profile whenever its object's saver saves, so that the profile
/// screens can show each child's progress without loading the game.
class CrownSaver final : public Component, public ISaveCallbackReceiver {
public:
    struct CrownDataHolder {
        static void Describe(TypeBuilder<CrownDataHolder>& type);

        int count = 0;
    };

    static constexpr const char* serializationKey = "crownCount";

    static void Describe(TypeBuilder<CrownSaver>& type);

    void OnBeforeSave() override;
    void OnAfterLoad() override {}

private:
    Handle<ProfileManager> profileManager;
    Handle<InventorySystem> inventorySystem;
    Asset<Item> crownItem;
};

/// The game's form of a profile's user data. Play reads the profile's own assist mode instead.
struct ChessProfileUserData {
    static void Describe(TypeBuilder<ChessProfileUserData>& type);

    bool assistModeActivated = false;
};

}  // namespace Castellune
}  // namespace VEXO
