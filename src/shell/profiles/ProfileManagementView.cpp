/*
 * Fills a screen with one entry per profile and passes an entry's actions on to its profile or the
 * manager. The outer view hands each new entry both of them, so `Init` must run before any action.
 * The entry's texts are written there too.
 */
#include "shell/profiles/ProfileManagementView.h"

#include "engine/objects/Instantiate.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "shell/profiles/ProfileManager.h"

namespace VEXO {
namespace ProfileManagement {

void ProfileView::Describe(TypeBuilder<ProfileView>& type)
{
    type.Base<Component>()
        .Field("nameField", &ProfileView::nameField)
        .Field("creationDate", &ProfileView::creationDate)
        .Method("Rename", &ProfileView::Rename)
        .Method("Delete", &ProfileView::Delete)
        .Method("AddSaveSlot", &ProfileView::AddSaveSlot)
        .Method("DeleteSaveSlot", &ProfileView::DeleteSaveSlot);
}

void ProfileView::Init(ProfileManager& manager, Profile& shown)
{
    profileManager = &manager;
    profile = &shown;
    nameField->SetText(shown.Name());
    creationDate->SetText(shown.CreationDate().ToString());
}

void ProfileView::Rename(const std::string& newName)
{
    profile->Rename(newName);
}

void ProfileView::Delete()
{
    // Not by name, which two children may share.
    const std::vector<Profile*> profiles = profileManager->Profiles();
    // The snapshot is in index order, so the position is the index: with A, B and C listed, B's
    // entry gives 1. A profile no longer listed gives the count, for which `DestroyProfile`
    // throws, and the entry stays.
    const auto index = std::ranges::find(profiles, profile.get()) - profiles.begin();
    profileManager->DestroyProfile(static_cast<std::uint32_t>(index));
    Destroy(&object());
}

void ProfileView::AddSaveSlot()
{
    profile->AddSaveSlot();
}

void ProfileView::DeleteSaveSlot(std::uint32_t index)
{
    // The erasing takes no index, so the slot must be made current first.
    profile->ChangeSaveSlot(index);
    profile->CleanCurrentSaveSlot();
}

}  // namespace ProfileManagement

void ProfileManagementView::Describe(TypeBuilder<ProfileManagementView>& type)
{
    type.Base<Component>()
        .Field("profileContainer", &ProfileManagementView::profileContainer)
        .Field("profilePrefab", &ProfileManagementView::profilePrefab)
        .Field("addProfilePrefab", &ProfileManagementView::addProfilePrefab);
}

void ProfileManagementView::Init(ProfileManager& profileManager)
{
    for (Profile* profile : profileManager.Profiles()) {
        Instantiate(profilePrefab, profileContainer).Init(profileManager, *profile);
    }
    // The same limit as in `CreateProfileAt`: 3 profiles of 4 leave room, 4 do not.
    if (profileManager.ProfileCount() < profileManager.ProfileSlotAmount()) {
        Instantiate(addProfilePrefab.get());
    }
}

}  // namespace VEXO
