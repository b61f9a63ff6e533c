/*
 * Reads templates, scenes, assets and stored data from text and checks the objects that come out
 * or the message of the error. The fixture registers Note, an asset that can lead to another of
 * its kind. The two tests on how long assets live use ticks as a mark: it is set on the loaded
 * object only, so a later load that shows 1 got the same object, and 0 means that it was read
 * anew.
 */
#include "engine/content/Resources.h"
#include "engine/content/Yaml.h"
#include "engine/objects/Instantiate.h"
#include "engine/reflection/Json.h"
#include "engine/scenes/Scenes.h"
#include "engine/support/Probe.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Note : DataAsset {
    static void Describe(TypeBuilder<Note>& type)
    {
        // ToJson writes the fields in this order, which the JSON test compares as a string.
        type.Base<DataAsset>().Field("ticks", &Note::ticks).Field("share", &Note::share).Field("next", &Note::next);
    }

    std::int64_t ticks = 0;
    float share = 0.0F;
    Asset<Note> next;
};

/// Flags, of which the third leaves a gap.
enum class Chime { Low = 1, High = 2, Bell = 8 };
// Must agree with the enumeration, and the expected errors quote this list word for word.
constexpr std::string_view EnumNames(Chime)
{
    return "Low=1 High=2 Bell=8";
}
// Allows lists and sums of the named numbers; an enumeration that is not flags takes a single
// named number.
constexpr bool EnumFlags(Chime)
{
    return true;
}

class ContentTest : public ProbeTest {
protected:
    ContentTest() { Register<Note>("Note"); }
};

TEST_F(ContentTest, APlacedTemplateSaysOnlyWhatDiffers)
{
    WriteContent("test/Gate.yaml", R"(
components: { Probe: { friend: //Leaf, number: 1 } }
children: [{ name: Leaf, position: [1, 0, 5], components: { Probe: { number: 2 } } }]
)");
    LoadScene(R"(
objects:
  - { name: One, template: test/Gate, components: { Probe: { number: 10 } } }
  - { name: Two, template: test/Gate, children: [{ name: Leaf, position: [3, 3] }] }
)");
    EXPECT_EQ(Get<Probe>("One").number, 10);
    // The path in the template is resolved within each copy, so the Probe of Two leads to the Leaf
    // of Two.
    EXPECT_EQ(Get<Probe>("Two").other, &Get<Probe>("Two/Leaf"));
    // The placement gives only x and y, so z keeps the 5 of the template.
    EXPECT_EQ(ObjectAt("Two/Leaf").transform().LocalPosition(), Vec3(3, 3, 5));
    // Copying by a component copies the object with its children, so the new Probe has a Leaf to
    // lead to.
    EXPECT_EQ(Instantiate(GetResources().Load<Probe>("test/Gate")).other->number, 2);
}

TEST_F(ContentTest, FaultsNameTheFileTheLineAndTheObject)
{
    WriteContent("test/Loop.yaml", "template: test/Loop");
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"components: { Prob: {} }", "Test.yaml:3: in Test/Gate: unknown type 'Prob'"},
        {"components: { Probe: { numbr: 1 } }", "Test.yaml:3: in Test/Gate: Probe has no field 'numbr'"},
        {"components: { Probe: { number: many } }", "Test.yaml:3: in Test/Gate: number: expected a whole number"},
        {"components: { Probe: { friend: ../Nobody } }", "Test.yaml:3: in Test/Gate: friend: '../Nobody' names no"},
        {"components: { Probe: { asset: ../CMakeLists } }", "'../CMakeLists' names no"},
        {"components: { Probe: { onPoke: [{ target: ., method: Jump }] } }", "no method or member 'Jump'"},
        {"position: [1]", "Test.yaml:3: in Test/Gate: position: expected 2 to 3 values"},
        {"template: test/Loop", "test/Loop.yaml:1: in Test/Gate: template: 'test/Loop' contains itself"},
        {"children: &again [{ name: Again, children: *again }]", "too deep"},
    };
    for (const auto& c : cases) {
        // Each case lands on the third line of the scene, hence the 3 in the messages. A fault
        // inside another file, as with Loop, names that file and its line instead.
        const std::string scene = std::string("objects:\n  - name: Gate\n    ") + c.line;
        EXPECT_THAT([&] { LoadScene(scene); }, ThrowsMessage<ContentError>(HasSubstr(c.message)));
    }
    // A scene that failed half way must not stay loaded.
    EXPECT_THAT(GetScenes().Loaded(), testing::IsEmpty());
}

TEST_F(ContentTest, AnEnumerationTakesANameOrANumberThatItNames)
{
    EXPECT_EQ(DecodeAs<LoadSceneMode>(ParseYaml("Additive", "mode")), LoadSceneMode::Additive);
    EXPECT_EQ(DecodeAs<LoadSceneMode>(ParseYaml("1", "mode")), LoadSceneMode::Additive);
    // Flags add up: Low and Bell are 1 + 8 = 9, 11 is 1 + 2 + 8, and an empty list is 0.
    EXPECT_EQ(DecodeAs<Chime>(ParseYaml("[Low, Bell]", "chime")), Chime{9});
    EXPECT_EQ(DecodeAs<Chime>(ParseYaml("11", "chime")), Chime{11});
    EXPECT_EQ(DecodeAs<Chime>(ParseYaml("[]", "chime")), Chime{0});
    // Each gives a function that runs later, inside the matcher that catches the error. It keeps
    // only the pointer, which is enough for string literals.
    const auto mode = [](const char* text) { return [text] { DecodeAs<LoadSceneMode>(ParseYaml(text, "mode")); }; };
    const auto chime = [](const char* text) { return [text] { DecodeAs<Chime>(ParseYaml(text, "chime")); }; };
    // 4294967297 is 2^32 + 1 and -4294967295 is 1 - 2^32: cut to 32 bits both would become 1 and
    // pass as Additive. For Chime, 4 is the gap between the flags, and Low with 16 makes 17, which
    // holds a bit that no flag has.
    const struct {
        std::function<void()> read;
        const char* error;
    } cases[] = {
        {mode("7"), "7 is not the number of any of: Single=0 Additive=1"},
        {mode("-1"), "-1 is not the number of any of"},
        {mode("[Single, Additive]"), "a list is read only for flags; write one of: Single Additive"},
        {mode("4294967297"), "4294967297 is not between"},
        {mode("-4294967295"), "-4294967295 is not between"},
        {chime("4"), "4 is not made of the flags: Low=1 High=2 Bell=8"},
        {chime("[Low, 16]"), "17 is not made of the flags"},
        {chime("[Low, Gong]"), "'Gong' is not one of: Low=1 High=2 Bell=8"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(c.read, ThrowsMessage<FormatError>(HasSubstr(c.error)));
    }
}

TEST_F(ContentTest, AssetsStayForAsLongAsAHandleLeadsToThem)
{
    WriteContent("test/notes.yaml", "assets: { A: { type: Note, next: ./B }, B: { type: Note }, C: { type: Note } }");
    const Asset<Note> first = GetResources().Load<Note>("test/notes/A");
    first->next->ticks = 1;
    // The handle is gone at the end of this line, so nothing leads to C, while first leads to A
    // and, through next, to B.
    GetResources().Load<Note>("test/notes/C")->ticks = 1;

    GetResources().FreeUnused();
    RunFrames();

    EXPECT_EQ(GetResources().Load<Note>("test/notes/B")->ticks, 1);
    EXPECT_EQ(GetResources().Load<Note>("test/notes/C")->ticks, 0);
    // One file counts as three assets, one for each name in it.
    EXPECT_EQ(GetResources().LoadAll<Note>("test").size(), 3U);
}

TEST_F(ContentTest, AReleasedAssetIsFreedAloneAndOnlyOnceNothingLeadsToIt)
{
    WriteContent("test/notes.yaml",
                 "assets: { A: { type: Note, next: ./B }, B: { type: Note }, C: { type: Note }, D: { type: Note } }");
    const Asset<Note> held = GetResources().Load<Note>("test/notes/A");
    for (const char* name : {"A", "B", "C", "D"}) {
        GetResources().Load<Note>(std::string("test/notes/") + name)->ticks = 1;
    }
    for (const char* name : {"A", "B", "C"}) {
        // The handle from Load lives until the statement ends, so it still leads to the asset
        // while Release is called; the outcome is read only after the frames below.
        GetResources().Release(*GetResources().Load<Note>(std::string("test/notes/") + name));
    }
    RunFrames();

    EXPECT_EQ(held->ticks, 1);
    EXPECT_EQ(GetResources().Load<Note>("test/notes/B")->ticks, 1) << "A leads to it";
    EXPECT_EQ(GetResources().Load<Note>("test/notes/C")->ticks, 0) << "released and unused";
    EXPECT_EQ(GetResources().Load<Note>("test/notes/D")->ticks, 1) << "not released";
}

TEST_F(ContentTest, StoredJsonIsExactAndLenientButRefusesDamage)
{
    // The number lies above 2^53, so going through a double would lose its last digit. An unknown
    // field is passed over, unlike in a scene, and an absent one keeps its default.
    const Note note = FromJson<Note>(R"({"share":0.1,"later":[1],"ticks":638396640000000001})");
    EXPECT_EQ(ToJson(note), R"({"ticks":638396640000000001,"share":0.1,"next":null})");
    EXPECT_EQ(DecodeAs<Note>(ParseBson(WriteBson(Encode(note)))).ticks, note.ticks);

    // In turn: text cut short, a number too large for 64 bits, an object where a reference
    // belongs, and nesting deep enough to exhaust the stack of a reader that recursed without
    // limit.
    for (const std::string& damaged : {std::string(R"({"ticks":6)"), std::string(R"({"ticks":1e300})"),
                                       std::string(R"({"next":{"type":"Note"}})"), std::string(100'000, '[')}) {
        EXPECT_THROW(FromJson<Note>(damaged), FormatError) << damaged.substr(0, 30);
    }
}

}  // namespace
}  // namespace engine
