/*
 * Fills one container with profile cards and free-slot buttons, and turns taps on them into events
 * for the owner. Initialize walks the slots in order; profiles added or removed later go through
 * the same pair of maps, profile to card and card to profile, which must change together. A card's
 * sibling index is handed to the manager as the profile's index, so cards have to stand in slot
 * order, ahead of the buttons.
 */
#include "ui/profiles/ProfileSelectionView.h"

#include <algorithm>

#include "engine/injection/Container.h"
#include "engine/objects/Instantiate.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "legacy/tweens/AnimationUtils.h"
#include "shell/profiles/ProfileManager.h"
#include "shell/saves/CrownSaver.h"
#include "ui/profiles/ProfileAvatar.h"
#include "ui/profiles/ProfileView.h"

namespace VEXO::Castellune {
namespace {

constexpr float SlotShrinkSeconds = 0.35F;

// A stored count below zero shows as 0, so -1 gives 0 and 7 gives 7. The fallback is used when the
// profile has no current slot, which is tested before any read, or when the read yields no record.
int CrownsOf(Profile& profile, int withoutRecord)
{
    if (!profile.CurrentSlot()) {
        return withoutRecord;
    }
    const auto record = profile.TryRead<CrownSaver::CrownDataHolder>(CrownSaver::serializationKey);
    // An inventory that has no entry for crowns stores -1.
    return record ? std::max(record->count, 0) : withoutRecord;
}

}  // namespace

void ProfileSelectionView::Describe(TypeBuilder<ProfileSelectionView>& type)
{
    type.Base<View>()
        .Inject(&ProfileSelectionView::container)
        .Inject(&ProfileSelectionView::profileManager)
        .Field("close", &ProfileSelectionView::close)
        .Field("canvasGroup", &ProfileSelectionView::canvasGroup)
        .Field("profileContainer", &ProfileSelectionView::profileContainer)
        .Field("profileViewPrefab", &ProfileSelectionView::profileViewPrefab)
        .Field("profileAddPrefab", &ProfileSelectionView::profileAddPrefab)
        .Field("crownsAtStart", &ProfileSelectionView::crownsAtStart);
}

void ProfileSelectionView::OnCreated()
{
    close->onClick.Add(this, &ProfileSelectionView::OnClose);
}

void ProfileSelectionView::Initialize()
{
    for (std::uint32_t slot = 0; slot < profileManager->ProfileSlotAmount(); ++slot) {
        if (profileManager->Exist(slot)) {
            AddProfile((*profileManager)[slot]);
        } else {
            AddProfileCreateSlot();
        }
    }
}

void ProfileSelectionView::AddProfile(Profile& profile)
{
    ProfileView& card = Instantiate(profileViewPrefab, &profileContainer->object(), container);
    // Both entries come before UpdateProfile, which looks the card up with at() and would throw
    // for a profile that is not in the map yet.
    profileViewMap[&profile] = &card;
    viewProfileMap[&card] = &profile;
    UpdateProfile(profile);
    card.SetSelected(&profile == profileManager->SelectedProfile());
    card.onSelected.Add(this, &ProfileSelectionView::OnProfileSelected);
    card.onEdit.Add(this, &ProfileSelectionView::OnProfileEdit);
    // The new card takes the index of the first free-slot button, which keeps the cards in front:
    // among card, card, button it goes to index 2. With no such button it stays where it was
    // created.
    if (const SceneObject* slot = FirstCreateSlot()) {
        card.object().SetSiblingIndex(slot->SiblingIndex());
    }
    // Comes after the move, because the avatar is chosen by the card's final index.
    if (const auto* avatar = card.GetComponentInChildren<ProfileAvatar>()) {
        avatar->Show(static_cast<std::uint32_t>(card.object().SiblingIndex()));
    }
}

void ProfileSelectionView::RemoveProfile(Profile& profile)
{
    // A copy, not a reference into the map: the entry is erased below, while the card is still
    // needed as the key of the other map and for Destroy. The profile must have a card, or at()
    // throws.
    const Handle<ProfileView> card = profileViewMap.at(&profile);
    card->onSelected.Remove(this);
    card->onEdit.Remove(this);
    profileViewMap.erase(&profile);
    viewProfileMap.erase(card);
    Destroy(&card->object());
}

void ProfileSelectionView::UpdateProfile(Profile& profile)
{
    ProfileView& card = *profileViewMap.at(&profile);
    card.SetProfileName(profile.Name());
    card.SetStatText(std::to_string(CrownsOf(profile, crownsAtStart)));
}

void ProfileSelectionView::AddProfileCreateSlot()
{
    Button& slot = Instantiate(profileAddPrefab, &profileContainer->object(), container);
    slot.onClick.Add(this, &ProfileSelectionView::OnNewProfileClick);
}

// The button is destroyed only after its shrinking has been awaited. Without a free slot the
// routine ends at once.
Routine ProfileSelectionView::RemoveProfileCreateSlot()
{
    if (const Handle<SceneObject> slot = FirstCreateSlot()) {
        co_await AnimationUtils::Scale(&slot->transform(), 1.0F, 0.0F, SlotShrinkSeconds, Ease::BackIn);
        DestroyNow(slot);
    }
}

// A child without a ProfileView counts as a free-slot button, so nothing else may be placed in the
// container.
SceneObject* ProfileSelectionView::FirstCreateSlot() const
{
    for (SceneObject* child : profileContainer->object().Children()) {
        if (child->GetComponent<ProfileView>() == nullptr) {
            return child;
        }
    }
    return nullptr;
}

// Changes only what this view shows and remembers; the manager is not told and no event is raised.
// Null clears the mark on every card.
void ProfileSelectionView::SetSelected(Profile* profile)
{
    selected = profile;
    for (const auto& [shown, card] : profileViewMap) {
        card->SetSelected(shown == selected);
    }
}

void ProfileSelectionView::SetInteractable(bool value)
{
    canvasGroup->SetInteractable(value);
    canvasGroup->SetBlocksRaycasts(value);
}

// The manager switches first, then the cards, and the event goes out last, so its listeners find
// the view's selection already updated.
void ProfileSelectionView::OnProfileSelected(ProfileView& card, bool)
{
    profileManager->ChangeProfile(static_cast<std::uint32_t>(card.object().SiblingIndex()));
    SetSelected(viewProfileMap.at(&card));
    onProfileSelected.Raise(*selected);
}

void ProfileSelectionView::OnProfileEdit(ProfileView& card)
{
    onProfileEdit.Raise(*viewProfileMap.at(&card));
}

}  // namespace VEXO::Castellune
