// The outfit that the child's team wears, which each profile chooses for itself.
#pragma once

#include <string>
#include <vector>

#include "core/injection/ServiceInstaller.h"
#include "world/items/ItemDataBase.h"
#include "world/items/Outfit.h"

namespace VEXO {
class Profile;
class ProfileManager;
}  // namespace VEXO

namespace VEXO::Castellune {

class BoardPieceOutfitter;

class BoardPieceOutfitterSystem final : public Component {
public:
    /// The profile's record.
    struct OutfitHolder {
        static void Describe(TypeBuilder<OutfitHolder>& type);

        std::string outfitName;
    };

    static void Describe(TypeBuilder<BoardPieceOutfitterSystem>& type);

    /// Null until there is a profile.
    const Asset<Outfit>& GetOutfit() const { return outfit; }
    /// Dresses every outfitter, and stores the choice in the current profile.
    void SetOutfit(Outfit* value);
    /// The profile's choice, or the default outfit when it holds none that can be used.
    Outfit* LoadOutfit(Profile* profile) const;
    void SaveOutfit(Profile* profile) const;

    /// Dresses the outfitter at once when there is an outfit.
    void Register(BoardPieceOutfitter& outfitter);
    void Unregister(BoardPieceOutfitter& outfitter);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnProfileChanged(Profile* profile);
    void OnSaveSlotReset(Profile& profile, int slot);

    Handle<ProfileManager> profileManager;
    std::string outfitSerializationKey = "outfit";
    Asset<Outfit> defaultOutfit;
    Asset<Outfit> outfit;
    Asset<ItemDataBase> itemDatabase;
    std::vector<Handle<BoardPieceOutfitter>> outfitters;
    bool initialized = false;
};

class BoardPieceOutfitterSystemInstaller final : public ServiceInstaller<BoardPieceOutfitterSystem> {
public:
    static void Describe(TypeBuilder<BoardPieceOutfitterSystemInstaller>& type);
};

}  // namespace VEXO::Castellune
