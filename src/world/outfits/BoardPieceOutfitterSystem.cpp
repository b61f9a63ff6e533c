#include "world/outfits/BoardPieceOutfitterSystem.h"

#include "engine/content/Resources.h"
#include "engine/reflection/TypeBuilder.h"
#include "shell/profiles/ProfileManager.h"
#include "world/outfits/BoardPieceOutfitter.h"

namespace VEXO::Castellune {

void BoardPieceOutfitterSystem::OutfitHolder::Describe(TypeBuilder<OutfitHolder>& type)
{
    type.Field("outfitName", &OutfitHolder::outfitName);
}

void BoardPieceOutfitterSystem::Describe(TypeBuilder<BoardPieceOutfitterSystem>& type)
{
    using Self = BoardPieceOutfitterSystem;
    type.Base<Component>()
        .Inject(&Self::profileManager)
        .Field("outfitSerializationKey", &Self::outfitSerializationKey)
        .Field("defaultOutfit", &Self::defaultOutfit)
        .Field("outfit", &Self::outfit)
        .Field("itemDatabase", &Self::itemDatabase);
}

void BoardPieceOutfitterSystem::SetOutfit(Outfit* value)
{
    if (value == nullptr) {
        throw ArgumentError("Outfit cannot be null");
    }
    if (outfit) {
        outfit->Unload();
    }
    outfit = value;
    outfit->Load();
    SaveOutfit(profileManager->SelectedProfile());
    for (const auto& outfitter : outfitters) {
        outfitter->SetOutfit(outfit);
    }
    GetResources().FreeUnused();
}

Outfit* BoardPieceOutfitterSystem::LoadOutfit(Profile* profile) const
{
    const auto record = profile != nullptr ? profile->TryRead<OutfitHolder>(outfitSerializationKey) : std::nullopt;
    if (record && itemDatabase->ContainsItem(record->outfitName)) {
        if (auto* chosen = itemDatabase->GetItem(record->outfitName).As<Outfit>()) {
            return chosen;
        }
    }
    return defaultOutfit;
}

void BoardPieceOutfitterSystem::SaveOutfit(Profile* profile) const
{
    if (profile != nullptr) {
        profile->Store(outfitSerializationKey, OutfitHolder{outfit->name});
    }
}

void BoardPieceOutfitterSystem::Register(BoardPieceOutfitter& outfitter)
{
    outfitters.emplace_back(&outfitter);
    if (outfit) {
        outfitter.SetOutfit(outfit);
    }
}

void BoardPieceOutfitterSystem::Unregister(BoardPieceOutfitter& outfitter)
{
    std::erase(outfitters, &outfitter);
}

void BoardPieceOutfitterSystem::OnStart()
{
    profileManager->OnProfileChanged.Add(this, &BoardPieceOutfitterSystem::OnProfileChanged);
    profileManager->OnSaveSlotReset.Add(this, &BoardPieceOutfitterSystem::OnSaveSlotReset);
}

void BoardPieceOutfitterSystem::OnUpdate()
{
    if (!initialized && profileManager->ProfileCount() > 0) {
        initialized = true;
        OnProfileChanged(profileManager->SelectedProfile());
    }
}

void BoardPieceOutfitterSystem::OnProfileChanged(Profile* profile)
{
    SetOutfit(LoadOutfit(profile));
}

void BoardPieceOutfitterSystem::OnSaveSlotReset(Profile& profile, int slot)
{
    if (&profile == profileManager->SelectedProfile() && std::cmp_equal(slot, profile.CurrentSlotIndex())) {
        SetOutfit(defaultOutfit);
    }
}

void BoardPieceOutfitterSystemInstaller::Describe(TypeBuilder<BoardPieceOutfitterSystemInstaller>& type)
{
    type.Base<Installer>().Field("boardPieceOutfitSystem", &BoardPieceOutfitterSystemInstaller::service);
}

}  // namespace VEXO::Castellune
