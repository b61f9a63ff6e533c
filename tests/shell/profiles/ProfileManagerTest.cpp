/*
 * Checks profiles and their save slots against the storage beneath them: the exact text of the
 * list, the keys of the records, the events, the refusals and the recovery from damage. Records
 * are keyed by a profile's creation ticks and a slot's id, so many tests turn on those two numbers
 * staying unique. To test loading, a test writes the stored text by hand, calls Relaunch and then
 * looks at what the manager made of it.
 */
#include "engine/reflection/Json.h"
#include "engine/ui/Text.h"
#include "shell/profiles/ProfileManagementView.h"
#include "shell/profiles/ProfileManager.h"
#include "support/ShellTest.h"

namespace VEXO {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

class Profiles : public ShellTest {
protected:
    static ProfileManager& Manager() { return Resolve<ProfileManager>(); }
    static IDataStorage& Storage() { return Resolve<IDataStorage>(); }

    // Starts the services anew over the same storage, so what is seen afterwards has come back
    // from stored text. Tests copy the ticks and keys they need beforehand and fetch profiles
    // again from the new manager.
    void Relaunch()
    {
        Restart();
        StartServices();
    }
};

TEST_F(Profiles, StoreTheirListInItsFixedShapeAndComeBack)
{
    EXPECT_FALSE(Storage().HasKey("ProfileManagement"));
    Profile& created = Manager().CreateProfile("Zoé");
    created.SetLanguage("fr-FR");
    created.SetAssistMode(true);
    created.Store("score", 7);
    const std::int64_t ticks = created.TicksAtCreation();
    const std::int64_t slotTicks = created.CurrentSlot()->TicksAtCreation();
    Relaunch();

    // The whole text is compared, so renaming or reordering a member fails here, as it would break
    // lists already stored. The slot's ticks fill the first placeholder and the profile's the
    // second. nextIdToUse is 1 because the first slot took id 0.
    EXPECT_EQ(Storage().GetString("ProfileManagement"),
              fmt::format(R"({{"profiles":[{{"name":"Zoé","saveSlots":[{{"id":0,"ticksAtCreation":{}}}],"current":0,)"
                          R"("ticksAtCreation":{},"nextIdToUse":1,"maxSaveSlot":1,"assistMode":true,)"
                          R"("language":"fr-FR"}}],"current":0,"maxProfile":4}})",
                          slotTicks, ticks));
    EXPECT_EQ(Storage().GetString(fmt::format("Profile.{}.0.score", ticks)), "7");
    EXPECT_EQ(Manager().CurrentProfile()->Read<int>("score"), 7);
    // Brackets mark the current profile and each X a free place: one profile out of maxProfile 4
    // leaves three.
    EXPECT_EQ(Manager().ToString(), "ProfileManager: [Zoé] X X X");

    constexpr std::int64_t NewYear2024 = 638'396'640'000'000'000;
    // A tick is 100 nanoseconds, so a day is 86,400 seconds times 10,000,000. Half of that after
    // New Year gives the 12:00:00 expected below.
    constexpr std::int64_t TicksPerDay = 864'000'000'000;
    EXPECT_LT(std::abs(ticks - NewYear2024), TicksPerDay);
    EXPECT_EQ(DateTime{NewYear2024 + TicksPerDay / 2}.ToString(), "2024-01-01 12:00:00");
}

// With no frame between them, both profiles could read the same time from the clock. Equal
// creation ticks would give them the same keys, and deleting one would erase the other's score.
TEST_F(Profiles, CreatedInOneFrameNeverSeeOrEraseEachOthersRecords)
{
    Profile& ada = Manager().CreateProfile("Ada");
    ada.Store("score", 1);
    Profile& ben = Manager().CreateProfile("Ben");
    EXPECT_FALSE(ben.HasKey("score"));
    ben.Store("score", 2);
    EXPECT_EQ(ada.Read<int>("score"), 1);
    // The key is built now because the profile it comes from is destroyed below.
    const std::string adasKey = ada.InternalKeyPrefix(0) + "score";
    // Destroying Ada also resets her slot, and a listener called at that moment must still find
    // Ben selected.
    Manager().OnSaveSlotReset.Add(nullptr, [&](Profile&, int) { EXPECT_EQ(Manager().SelectedProfile(), &ben); });

    Manager().DestroyProfile("Ada");

    EXPECT_FALSE(Storage().HasKey(adasKey));
    EXPECT_EQ(Manager().CurrentProfile()->Read<int>("score"), 2);
}

TEST_F(Profiles, TellOfEachChangeInOrder)
{
    std::vector<std::string> heard;
    ProfileManager& manager = Manager();
    manager.OnProfileCreated.Add(nullptr, [&](Profile& p) { heard.push_back("created " + p.Name()); });
    manager.OnProfileChanged.Add(nullptr, [&](Profile* p) { heard.push_back("changed " + p->Name()); });
    manager.OnProfileDeleted.Add(nullptr, [&](Profile& p) { heard.push_back("deleted " + p.Name()); });
    manager.OnSaveSlotChanged.Add(nullptr, [&](Profile& p) { heard.push_back("slot " + p.Name()); });
    manager.OnSaveSlotReset.Add(nullptr, [&](Profile& p, int) { heard.push_back("reset " + p.Name()); });

    EXPECT_EQ(manager.SelectedProfile(), nullptr);
    // SelectedProfile only looks, while CurrentProfile makes and selects a DefaultProfile when the
    // list is empty. This line therefore causes the first three events, and choosing the same
    // profile again on the next line causes none.
    manager.CurrentProfile()->ChangeSaveSlot(0);
    manager.ChangeProfile(0);
    // Ada is put in at index 0 and DefaultProfile stays in the list, so the next line destroys
    // Ada. That leaves one profile and none selected, and no "changed" is raised for it, which is
    // why the listener can use its pointer unchecked.
    manager.CreateProfileAt("Ada", 0, 1);
    manager.DestroyProfile(0);

    EXPECT_THAT(heard, ElementsAre("created DefaultProfile", "changed DefaultProfile", "slot DefaultProfile",
                                   "created Ada", "changed Ada", "reset Ada", "deleted Ada"));
    EXPECT_EQ(manager.CurrentProfile(), nullptr) << "there is a profile, so no default is made";
}

TEST_F(Profiles, NeverReuseASlotId)
{
    Profile& profile = Manager().CreateProfile("Ada", 3);
    profile.Store("score", 1);
    profile.AddSaveSlot();
    profile.ChangeSaveSlot(1);
    profile.Store("score", 2);

    // Indexes move up but ids stay. The slot with id 1 moves to index 0 and remains current, and
    // the slot added next gets id 2 although 0 is free again. A reused id would open the records
    // of the removed slot.
    profile.RemoveSaveSlotAt(0);
    profile.AddSaveSlot();

    EXPECT_THAT(profile.ToString(), StartsWith("Profile: Ada [1] 2 X - 20"));
    EXPECT_EQ(profile.Read<int>("score"), 2);
    EXPECT_FALSE(Manager().ExistContainingId(0));
    // This removes the current slot, so there is no id left to build a key from and even HasKey
    // throws.
    profile.RemoveSaveSlotAt(0);
    EXPECT_THAT([&] { profile.HasKey("score"); }, ThrowsMessage<ProfileException>(StartsWith("Cannot construct Key.")));
    EXPECT_THAT(Storage().GetAllKeys(), testing::Not(testing::Contains(HasSubstr("score"))));
}

TEST_F(Profiles, NeverGiveTwoSlotsOneIdWhateverTheStoredNextId)
{
    // Ids 0 and 4294967295 are both taken, and the latter is the largest a 32-bit id can hold.
    // From 0 the next free ids are 1 and 2; from 4294967295 the count wraps to 0, which is taken,
    // and again arrives at 1 and 2.
    for (const std::uint32_t next : {0U, 4294967295U}) {
        Storage().SetString("ProfileManagement",
                            fmt::format(R"({{"profiles":[{{"name":"Ada","saveSlots":[{{"id":0,"ticksAtCreation":1}},)"
                                        R"({{"id":4294967295,"ticksAtCreation":1}}],"current":0,"ticksAtCreation":1,)"
                                        R"("nextIdToUse":{},"maxSaveSlot":4}}],"current":0}})",
                                        next));
        Relaunch();
        Profile& ada = Manager()[0];
        ada.AddSaveSlot();
        ada.AddSaveSlot();
        EXPECT_THAT(ada.ToString(), StartsWith("Profile: Ada [0] 4294967295 1 2 - ")) << next;
    }
}

TEST_F(Profiles, RefuseMisuseAndChangeNothing)
{
    ProfileManager& manager = Manager();
    // Three places make index 2 empty but valid and index 3 out of range. Ada's limit of two slots
    // does the same for her slot indexes 1 and 2.
    manager.LoadProfiles(3);
    Profile& ada = manager.CreateProfile("Ada", 2);
    const std::string before = Storage().GetString("ProfileManagement");
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { manager.ChangeProfile(2); }, "Trying to ChangeProfile to an empty slot. Index requested: 2"},
        {[&] { manager[3]; }, "Trying to access an out of range slots. Index requested: 3"},
        {[&] { manager.ChangeProfile("ada"); }, "unexisting profile. Name requested: ada"},
        {[&] { manager.DestroyProfile(1); }, "Trying to destroy an unexisting profile. Index requested: 1"},
        {[&] { manager.CreateProfileAt("Ben", 3, 1); }, "This profile slot did not exist."},
        {[&] { manager.CreateProfile("Ben", 0); }, "Trying to add a save slot"},
        {[&] { ada.ChangeSaveSlot(1); }, "Trying to access a save slot that is empty. Index: 1"},
        {[&] { ada.ChangeSaveSlot(2); }, "above the maximum authorised. Index: 2"},
        {[&] { ada.Read<int>("score"); }, "Request an unstored data. Key requested: score. Current profile: "},
        {[&] { ada.Erase("score"); }, "Trying to erase unstored data. Key requested: Profile."},
    };
    for (const auto& [misuse, message] : cases) {
        EXPECT_THAT(misuse, ThrowsMessage<ProfileException>(HasSubstr(message)));
    }
    // Comparing the stored text shows that a refused call has written nothing.
    EXPECT_EQ(Storage().GetString("ProfileManagement"), before);

    manager.CreateProfile("Ben");
    manager.CreateProfile("Cleo");
    EXPECT_THAT([&] { manager.CreateProfile("Dan"); },
                ThrowsMessage<ProfileException>("All profile slots are already used."));
    // Three profiles do not fit into two places. The call throws instead of dropping one, and all
    // three are still there afterwards.
    EXPECT_THAT([&] { manager.LoadProfiles(2); }, ThrowsMessage<ProfileException>(HasSubstr("handled 2 but 3")));
    EXPECT_EQ(manager.ProfileCount(), 3U);
}

TEST_F(Profiles, ADamagedListIsKeptAndTheGameGoesOn)
{
    for (const char* damaged : {R"({"profiles":[{"name":"Ad)", "", R"({"profiles":[null]})", R"({"profiles":7})"}) {
        // Without this, the copy kept for the previous row could be mistaken for this row's.
        Storage().DeleteKey("ProfileManagement.damaged");
        Storage().SetString("ProfileManagement", damaged);
        Relaunch();

        EXPECT_EQ(Manager().ProfileCount(), 0U) << damaged;
        // Creating a profile stores the list again over the damaged text, so the copy must have
        // been made by then.
        Manager().CreateProfile("Ben");
        EXPECT_EQ(Storage().GetString("ProfileManagement.damaged", "missing"), damaged);
        EXPECT_TRUE(TakeError("ProfileManagement is damaged"));
    }
}

TEST_F(Profiles, AChildWhoseEntryCannotBeReadCostsNoOtherChildTheirPlace)
{
    const auto entry = [](const char* name, int ticks, const char* assistMode) {
        return fmt::format(R"({{"name":"{0}","saveSlots":[{{"id":0,"ticksAtCreation":{1}}}],"current":0,)"
                           R"("ticksAtCreation":{1},"nextIdToUse":1,"maxSaveSlot":1,"assistMode":{2}}})",
                           name, ticks, assistMode);
    };
    // The stored index counts entries as they were written. Index 3 is Cleo, who moves to place 2
    // once the null entry is dropped, and she must stay selected. Index 2 is the null entry
    // itself, so nobody is selected. Dan has the same creation ticks as Ben, would share his keys,
    // and is left out.
    const struct {
        int current;
        const char* selected;
    } cases[] = {{3, "Cleo"}, {2, ""}};
    for (const auto& c : cases) {
        const std::string damaged =
            fmt::format(R"({{"profiles":[{},{},null,{},{}],"current":{}}})", entry("Ada", 1, R"("yes")"),
                        entry("Ben", 2, "false"), entry("Cleo", 3, "true"), entry("Dan", 2, "false"), c.current);
        Storage().DeleteKey("ProfileManagement.damaged");
        Storage().SetString("ProfileManagement", damaged);
        Relaunch();

        EXPECT_TRUE(TakeError("ProfileManagement is damaged"));
        EXPECT_EQ(Storage().GetString("ProfileManagement.damaged", "missing"), damaged);
        EXPECT_EQ(Manager().ToString(),
                  c.current == 3 ? "ProfileManager: Ada Ben [Cleo] X" : "ProfileManager: Ada Ben Cleo X");
        EXPECT_FALSE(Manager()[0].AssistMode()) << "only the flag that cannot be read is set aside";
        EXPECT_TRUE(Manager()[2].AssistMode());
        const Profile* selected = Manager().SelectedProfile();
        EXPECT_EQ(selected != nullptr ? selected->Name() : "", c.selected);
    }
}

TEST_F(Profiles, AChildWhoseSlotsAreLostTakesBackItsStoredGameAndANewSlotTakesOverNone)
{
    Manager().CreateProfile("Ada").Store("save", std::string("Ada's game"));
    const Profile& ben = Manager().CreateProfile("Ben", 2);
    // What is left of a slot removed when the list was damaged before.
    StoreUnlisted(Profile::InternalKeyCurrentProfilePart(ben.TicksAtCreation()) + "1.save", "an older game");
    Value list = ParseJson(Storage().GetString("ProfileManagement"));
    // Ada loses her slots and her places for them while her record stays under slot id 0. Ben's
    // next id becomes unreadable, so only the stored record shows that id 1 was used.
    list["profiles"].If<Value::List>()->at(0)["saveSlots"] = Value::List();
    list["profiles"].If<Value::List>()->at(0)["maxSaveSlot"] = 0;
    list["profiles"].If<Value::List>()->at(1)["nextIdToUse"] = "damaged";
    const std::string damaged = WriteJson(list);
    Storage().SetString("ProfileManagement", damaged);
    Relaunch();

    EXPECT_EQ(CountLogged("Ada had no slot; Ada had 0 places for slots"), 1);
    EXPECT_TRUE(TakeError("Ada had no slot"));
    EXPECT_EQ(Storage().GetString("ProfileManagement.damaged"), damaged);
    EXPECT_EQ(Manager()[0].Read<std::string>("save"), "Ada's game");
    Manager()[1].AddSaveSlot();
    // The argument is an index and not an id: this selects Ben's second slot, which must not show
    // the older game stored under id 1.
    Manager()[1].ChangeSaveSlot(1);
    EXPECT_FALSE(Manager()[1].HasKey("save"));
}

TEST_F(Profiles, ANewChildNeverTakesOverTheRecordsOfAChildWhoseListWasLost)
{
    Storage().SetString("ProfileManagement", "{damaged");
    Relaunch();
    EXPECT_TRUE(TakeError("ProfileManagement is damaged"));
    // The clock was set back since these children were made, so that now is their creation time.
    const std::string oldGame = Profile::InternalKeyCurrentProfilePart(DateTime::Now().ticks) + "0.save";
    // One record lies at the present tick and one at the tick after it. With the list lost, only
    // the stored keys show that both are taken, so Ben's creation time must move past the two.
    const std::string olderStill = Profile::InternalKeyCurrentProfilePart(DateTime::Now().ticks + 1) + "3.outfit";
    Storage().SetString(oldGame, "the older child's game");
    StoreUnlisted(olderStill, "an older child's outfit");  // The index of keys was damaged too.

    Profile& ben = Manager().CreateProfile("Ben");
    ben.Store("save", std::string("Ben's game"));

    EXPECT_GT(ben.TicksAtCreation(), DateTime::Now().ticks + 1);
    EXPECT_EQ(Storage().GetString(oldGame), "the older child's game");
    EXPECT_EQ(Storage().GetString(olderStill), "an older child's outfit");
}

TEST_F(Profiles, AResetErasesWhatIsStoredWhateverTheIndexOfKeysSays)
{
    Profile& ada = Manager().CreateProfile("Ada");
    ada.Store("score", 1);
    const std::string prefix = ada.InternalKeyPrefix(0);
    // This index lists "lost", which is not stored, and leaves out "save", which is. A reset that
    // trusted it would stumble over the first and leave the second behind.
    Storage().SetString("KEYS_DATA", prefix + "lost+" + prefix + "score");
    StoreUnlisted(prefix + "save", "Ada's game");
    Relaunch();

    Manager()[0].CleanCurrentSaveSlot();

    EXPECT_FALSE(Manager()[0].HasKey("score"));
    EXPECT_FALSE(Manager()[0].HasKey("save"));
}

TEST_F(Profiles, TheTestersListDeletesTheVeryProfileThatAnEntryShows)
{
    WriteContent("Entry.yaml",
                 "components: {Text: {}, ProfileManagement.ProfileView: {nameField: Name, creationDate: .}}\n"
                 "children: [{name: Name, components: {Text: {}}}]");
    WriteContent("AddEntry.yaml", "components: {Text: {}}");
    LoadScene(R"(objects: [{name: List, components: {ProfileManagementView:
                    {profileContainer: ., profilePrefab: "@Entry", addProfilePrefab: "@AddEntry"}}}])");
    // Both profiles are called Ada, so only the handle can tell which of them survived.
    const Handle first = &Manager().CreateProfile("Ada");
    Manager().CreateProfile("Ada");

    Get<ProfileManagementView>("List").Init(Manager());
    ObjectAt("List").Child(1).GetComponent<ProfileManagement::ProfileView>()->Delete();
    RunFrames();

    EXPECT_EQ(Get<Text>("List/Entry/Name").GetText(), "Ada");
    // The remaining entry is the only child of List, so the AddEntry found below stands outside
    // it.
    EXPECT_EQ(ObjectAt("List").ChildCount(), 1);
    EXPECT_NO_THROW(ObjectAt("AddEntry"));
    EXPECT_THAT(Manager().Profiles(), ElementsAre(first.get()));
}

}  // namespace
}  // namespace VEXO
