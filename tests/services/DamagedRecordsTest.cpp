// Damages each value of the stored profile list and account in turn, in the ways that damage comes, and checks that
// each costs only itself: nothing else is lost, the child's game and the parent's address stay, and whatever is not
// taken as it stands is kept beside the record.
#include "engine/base/Text.h"
#include "engine/reflection/Json.h"
#include "services/account/AccountManager.h"
#include "shell/profiles/ProfileManager.h"
#include "support/RecordPaths.h"
#include "support/ShellTest.h"

namespace VEXO {
namespace {

using IntroMenu::AccountManagement::AccountManager;

using Path = RecordPath;

/// A number too large for a double, a negative number, a word, broken JSON in a text, and a value of another type.
constexpr std::array Damages{"1e400", "-4", R"("zero")", R"("{\"open\": ")", R"({"a": [1]})"};

std::string Name(const Path& path)
{
    return Join(path, ".");
}

bool StartsWith(const Path& path, const Path& prefix)
{
    return path.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), path.begin());
}

/// Whether a value read back is the damaged one taken as it stands, which needs no copy.
bool TakenAsStored(const std::optional<Value>& read, std::string_view damage)
{
    const Value stored = ParseJson(damage);
    const bool scalars = read.has_value() && read->If<Value::Map>() == nullptr && read->If<Value::List>() == nullptr &&
                         stored.If<Value::Map>() == nullptr;
    return read.has_value() &&
           (WriteJson(*read) == WriteJson(stored) || (scalars && read->AsText() == stored.AsText()));
}

class DamagedRecords : public ShellTest {
protected:
    static IDataStorage& Storage() { return Resolve<IDataStorage>(); }
    static ProfileManager& Profiles() { return Resolve<ProfileManager>(); }
    static AccountManager& Accounts() { return Resolve<AccountManager>(); }

    static bool KeptBeside(const std::string& key, const std::string& text)
    {
        return std::ranges::any_of(Storage().GetStoredKeys(), [&](const std::string& stored) {
            return stored.starts_with(key + ".damaged") && Storage().GetString(stored) == text;
        });
    }

    static void ForgetCopies(const std::string& key)
    {
        for (const std::string& stored : Storage().GetStoredKeys()) {
            if (stored.starts_with(key + ".damaged")) {
                Storage().DeleteKey(stored);
            }
        }
    }

    void ExcuseErrors()
    {
        TakeError("is damaged");
        TakeError("does not have");
    }

    /// Two children with a game each, and a parent who gave an address and took the newsletter.
    void PlayTwoChildren()
    {
        for (const std::string name : {"Ada", "Ben"}) {
            Profile& child = Profiles().CreateProfile(name);
            child.SetAssistMode(name == "Ben");
            child.SetLanguage(name == "Ben" ? "fr-FR" : "nb-NO");
            child.Store("save", name + "'s game");
        }
        Accounts().CurrentAccount().SetEmail(Address);
        Accounts().CurrentAccount().SetNewsletter(true);
        Accounts().SaveAccountLocally();
    }

    static constexpr const char* Address = "parent@example.org";
};

TEST_F(DamagedRecords, EachValueOfTheProfileListCostsOnlyItself)
{
    PlayTwoChildren();
    const std::string stored = Storage().GetString("ProfileManagement");
    Value original = ParseJson(stored);
    const std::vector<Path> paths = PathsOf(original, {.containers = true});
    ASSERT_GT(paths.size(), 25U);
    for (const Path& path : paths) {
        for (const char* damage : Damages) {
            const std::string why = Name(path) + " = " + damage;
            const std::string damaged = Damaged(original, path, damage);
            ForgetCopies("ProfileManagement");
            Storage().SetString("ProfileManagement", damaged);
            Restart();
            StartServices();
            ExcuseErrors();

            EXPECT_EQ(Accounts().CurrentAccount().Email(), Address) << why;
            // Only the list of children, or one child's whole entry, can cost a child.
            const bool everyChild = path.size() == 1 && path[0] == "profiles";
            const bool oneChild = path.size() == 2 && path[0] == "profiles";
            if (everyChild) {
                EXPECT_TRUE(KeptBeside("ProfileManagement", damaged)) << why;
                continue;
            }
            ASSERT_EQ(Profiles().ProfileCount(), oneChild ? 1U : 2U) << why;
            ASSERT_TRUE(oneChild || Profiles().SelectedProfile() != nullptr) << why << ": the game goes on";
            Profiles()[0].SetAssistMode(Profiles()[0].AssistMode());
            Value now = ParseJson(Storage().GetString("ProfileManagement"));

            // What names where a child's game is stored may cost that game, but no other value may.
            for (std::size_t child = 0; child < 2; ++child) {
                const Path own{"profiles", std::to_string(child)};
                const bool placeLost =
                    StartsWith(path, {"profiles", std::to_string(child), "ticksAtCreation"}) ||
                    (StartsWith(path, {"profiles", std::to_string(child), "saveSlots"}) && path.back() == "id");
                if (StartsWith(path, own) && (oneChild || placeLost)) {
                    continue;
                }
                Profile& read = Profiles()[oneChild ? 0 : static_cast<std::uint32_t>(child)];
                const std::string game = child == 0 ? "Ada's game" : "Ben's game";
                EXPECT_TRUE(read.HasKey("save") && read.Read<std::string>("save") == game) << why << ": " << game;
            }
            // Every other value stays as it was stored.
            for (const Path& other : paths) {
                // Slots taken back from the stored records have new creation times, and with a child gone the
                // selected one moves.
                const bool mayChange =
                    StartsWith(other, path) ||
                    (path.size() > 3 && path[2] == "saveSlots" && StartsWith(other, {path[0], path[1], path[2]})) ||
                    (oneChild && other == Path{"current"});
                const Value was = *At(original, other);
                if (mayChange || was.If<Value::Map>() != nullptr || was.If<Value::List>() != nullptr) {
                    continue;
                }
                Path there = other;
                if (oneChild && path[1] == "0" && other[0] == "profiles") {
                    there[1] = "0";
                }
                const std::optional<Value> kept = At(now, there);
                EXPECT_TRUE(kept.has_value() && WriteJson(*kept) == WriteJson(was))
                    << why << ": " << Name(other) << " is now " << (kept.has_value() ? WriteJson(*kept) : "gone");
            }
            // What was not taken as it stands is kept beside the list.
            if (oneChild || !TakenAsStored(At(now, path), damage)) {
                EXPECT_TRUE(KeptBeside("ProfileManagement", damaged)) << why;
            }
        }
    }
}

TEST_F(DamagedRecords, EachValueOfTheAccountCostsOnlyItself)
{
    PlayTwoChildren();
    const std::string stored = Storage().GetString("Account");
    Value original = ParseJson(stored);
    const std::vector<Path> paths = PathsOf(original, {.containers = true});
    ASSERT_EQ(paths.size(), 5U) << stored;
    for (const Path& path : paths) {
        for (const char* damage : Damages) {
            const std::string why = Name(path) + " = " + damage;
            const std::string damaged = Damaged(original, path, damage);
            ForgetCopies("Account");
            Storage().SetString("Account", damaged);
            Accounts().LoadAccount();
            ExcuseErrors();
            Accounts().SaveAccountLocally();
            Value now = ParseJson(Storage().GetString("Account"));

            EXPECT_EQ(Profiles().ProfileCount(), 2U) << why;
            for (const Path& other : paths) {
                // A new identifier is registered anew.
                const bool mayChange = other == path || (path == Path{"uuid"} && other == Path{"registered"});
                if (!mayChange) {
                    EXPECT_EQ(WriteJson(*At(now, other)), WriteJson(*At(original, other)))
                        << why << ": " << Name(other);
                }
            }
            EXPECT_FALSE(Trim(Accounts().CurrentAccount().UUID()).empty()) << why;
            if (!TakenAsStored(At(now, path), damage)) {
                EXPECT_TRUE(KeptBeside("Account", damaged)) << why;
            }
        }
    }
}

}  // namespace
}  // namespace VEXO
