/*
 * Works the injected profile manager through methods that each make one change and then call
 * `Refresh`. That redraws everything from the manager's state, so the bench keeps no copy of its
 * own that could fall behind. The `dataSaved` field serves both ways: `Save` reads it, and
 * `Refresh` overwrites it with what the current slot holds, so text that was typed but not saved
 * is lost on any other action.
 */
#include "services/benches/ProfileTester.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/InputField.h"
#include "shell/profiles/ProfileManager.h"

using namespace VEXO;

namespace {

constexpr int MostSlotsShown = 4;

// Needs a display with at least one child, because the mark is found by position and not by name.
void MarkEmpty(const SceneObject& display, bool isEmpty)
{
    display.Child(display.ChildCount() - 1).SetActive(isEmpty);
}

}  // namespace

void ProfileTester::Describe(TypeBuilder<ProfileTester>& type)
{
    type.Base<Component>()
        .Inject(&ProfileTester::profileManager)
        .Field("profileParent", &ProfileTester::profileParent)
        .Field("profilePrefab", &ProfileTester::profilePrefab)
        .Field("saveSlotLabel", &ProfileTester::saveSlotLabel)
        .Field("dataSaved", &ProfileTester::dataSaved)
        .Field("key", &ProfileTester::key)
        .Field("profilesDisplayed", &ProfileTester::profilesDisplayed)
        .Method("Refresh", &ProfileTester::Refresh)
        .Method("CreateProfile", &ProfileTester::CreateProfile)
        .Method("RemoveProfileAt", &ProfileTester::RemoveProfileAt)
        .Method("AddSaveSlotOnCurrentProfile", &ProfileTester::AddSaveSlotOnCurrentProfile)
        .Method("RemoveSaveSlotOnCurrentProfile", &ProfileTester::RemoveSaveSlotOnCurrentProfile)
        .Method("LoadProfile", &ProfileTester::LoadProfile)
        .Method("LoadSaveSlotOnCurrentProfil", &ProfileTester::LoadSaveSlotOnCurrentProfil)
        .Method("Save", &ProfileTester::Save);
}

Routine ProfileTester::RefreshAtEndOfFrame()
{
    // Puts the first display after the rest of the frame's work, rather than in the middle of the
    // components' start.
    co_await EndOfFrame{};
    Refresh();
}

void ProfileTester::Refresh()
{
    Log::Info("Refreshing");
    for (std::uint32_t index = 0; index < profilesDisplayed.size(); ++index) {
        ShowProfile(index);
    }
    const Profile* current = profileManager->SelectedProfile();
    saveSlotLabel->SetText("Current profile " + (current != nullptr ? current->ToString() : "NONE") + " have data: ");
    // The order matters: the slot is asked for only when there is a profile, and the key only when
    // there is a slot. `Read` is reached only when all three hold.
    const bool hasValue = current != nullptr && current->CurrentSlot() && current->HasKey(key);
    dataSaved->SetText(hasValue ? current->Read<std::string>(key) : "Not valide");
}

void ProfileTester::ShowProfile(std::uint32_t index)
{
    const SceneObject& entry = profilesDisplayed[index]->object();
    MarkEmpty(entry, !profileManager->Exist(index));
    // A profile that does not exist has no slots to count, so the marks of its slots stay as they
    // were and only the entry's own mark changes.
    if (profileManager->Exist(index)) {
        const auto slotCount = static_cast<int>((*profileManager)[index].SaveSlotCount());
        // The last child is the entry's own mark and must not be taken for a slot, hence the minus
        // one. With five children and a slot count of 3, slots 0 to 2 lose their empty mark and
        // slot 3 gets it. An entry with fewer children simply shows fewer slots.
        for (int slot = 0; slot < std::min(MostSlotsShown, entry.ChildCount() - 1); ++slot) {
            MarkEmpty(entry.Child(slot), slot >= slotCount);
        }
    }
}

void ProfileTester::CreateProfile()
{
    // The number is the count before the new profile is added, so the first is "PROFIL0" and one
    // made beside two others is "PROFIL2".
    profileManager->CreateProfile(fmt::format("PROFIL{}", profileManager->ProfileCount()), maxSaveSlotPerProfile);
    Refresh();
}

void ProfileTester::RemoveProfileAt(std::uint32_t index)
{
    profileManager->DestroyProfile(index);
    Refresh();
}

void ProfileTester::AddSaveSlotOnCurrentProfile()
{
    Handle(profileManager->CurrentProfile())->AddSaveSlot();
    Refresh();
}

void ProfileTester::RemoveSaveSlotOnCurrentProfile(std::uint32_t index)
{
    Handle(profileManager->CurrentProfile())->RemoveSaveSlotAt(index);
    Refresh();
}

void ProfileTester::LoadProfile(std::uint32_t index)
{
    profileManager->ChangeProfile(index);
    Refresh();
}

void ProfileTester::LoadSaveSlotOnCurrentProfil(std::uint32_t index)
{
    Handle(profileManager->CurrentProfile())->ChangeSaveSlot(index);
    Refresh();
}

void ProfileTester::Save()
{
    // The text must be read before `Refresh`, which writes to the same field. What the field shows
    // afterwards was read back from the slot.
    Handle(profileManager->CurrentProfile())->Store(key, dataSaved->GetText());
    Refresh();
}
