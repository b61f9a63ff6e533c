/*
 * Checks small utilities for lists, text, input, images, weak references, timers, screen rotation
 * and type lookup. The tests of input, destruction, timers and rotation change something and then
 * run frames, because the effect appears only as the runtime advances. The last two tests share a
 * little family of types, Animal, Eater and Owl, whose Describe functions state bases, interfaces
 * and member access; the lookups work from those descriptions.
 */
#include "core/reflection/FieldAttributes.h"
#include "core/reflection/ReflectionUtils.h"
#include "core/screen/ScreenOrientationManager.h"
#include "core/timers/SmartTimerMgr.h"
#include "core/utilities/AppUtils.h"
#include "core/utilities/EnumFlagExtension.h"
#include "core/utilities/StringExt.h"
#include "core/utilities/Texture2DExtension.h"
#include "core/utilities/WeakObjectReference.h"
#include "engine/audio/AudioClip.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/Input.h"
#include "engine/tilemaps/Grid.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace VEXO {
namespace {

using namespace AppUtils;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using Utilities = EngineTest;

TEST_F(Utilities, DrawEveryElementOnceInSomeOtherOrder)
{
    // Both ends are included: 1, 4 and so on up to 58 makes 57 / 3 + 1 = 20 numbers.
    const auto all = CreateIntList(1, 58, 3);
    ASSERT_EQ(all.size(), 20U);
    // RandomList draws from the list it is given and empties it, so the original is kept aside for
    // comparison. The last line relies on the list being empty by then.
    auto list = all;
    const auto shuffled = RandomList(list);
    EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(all));
    EXPECT_NE(shuffled, all);
    EXPECT_THROW(GetElt(list, true), ArgumentOutOfRangeError);
}

TEST_F(Utilities, SplitCutAndCount)
{
    EXPECT_THAT(SplitText("a,;b,", ",;"), ElementsAre("a", "b"));
    // Each character of the separator text splits on its own, so the pair in the middle and the
    // one at the end leave empty pieces. The shorter call drops them.
    EXPECT_THAT(SplitText("a,;b,", SplitOptions::None, ",;"), ElementsAre("a", "", "b", ""));
    // Length is counted in characters: é takes two bytes in UTF-8 and must not be cut in half.
    EXPECT_EQ(StringExt::Truncate("zéro", 2), "zé");
    // An empty text is returned before the length is looked at, so only a text with content makes
    // -1 an error.
    EXPECT_EQ(StringExt::Truncate("", -1), "");
    EXPECT_THROW(StringExt::Truncate("a", -1), ArgumentOutOfRangeError);

    float value = 7.5F;
    // The value is taken by reference and keeps the remainder: 7.5 = 3 * 2 + 1.5.
    EXPECT_EQ(NbrV(value, 2), 3);
    EXPECT_EQ(value, 1.5F);

    enum class Flags {};
    EXPECT_TRUE(EnumFlagExtension::HasFlag(Flags{5}, Flags{4}));
    // Every bit that is asked for must be set. 5 and 6 share the bit 4, but 5 lacks the bit 2.
    EXPECT_FALSE(EnumFlagExtension::HasFlag(Flags{5}, Flags{6}));
}

TEST_F(Utilities, CastAndClearListsOfComponents)
{
    SceneObject& object = SceneObject::Create("Grid");
    const std::vector<Component*> mixed{&object.AddComponent<Grid>(), nullptr, &object.transform()};
    std::vector<Handle<Grid>> grids;
    // The Grid and the null are added before the Transform fails to convert, and they stay in the
    // list after the exception.
    EXPECT_THROW(ListExtension::AddRange(grids, mixed), InvalidCastError);
    ASSERT_EQ(grids.size(), 2U);

    // This copy outlives the clearing of the list, so that the destruction of its object can be
    // seen. The null entry does not reach the callback.
    const Handle<Grid> grid = grids.front();
    std::vector<std::string> cleared;
    ClearGOListMh(grids, [&cleared](SceneObject& doomed) { cleared.push_back(doomed.name); });
    RunFrames();
    EXPECT_THAT(cleared, ElementsAre("Grid"));
    EXPECT_THAT(grids, IsEmpty());
    EXPECT_FALSE(grid);
}

TEST_F(Utilities, SeeAChordOnlyAsItsKeyGoesDown)
{
    GetInput().FeedKey(Key::A, true);
    RunFrames();
    EXPECT_FALSE(CrthTouchDown(Key::A));
    // A is already held when Control goes down, so it does not count as a chord. B goes down in
    // the same frame as Control and does.
    GetInput().FeedKey(Key::RightControl, true);
    GetInput().FeedKey(Key::B, true);
    RunFrames();
    EXPECT_FALSE(CrthTouchDown(Key::A));
    EXPECT_TRUE(CrthTouchDown(Key::B));
}

TEST_F(Utilities, ReadTheNearestPixelFromTheLowerLeft)
{
    WriteContent("Dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" viewBox="0 0 8 8">
        <rect x="2" y="3" width="1" height="1" fill="#FF0000"/></svg>)");
    const auto dot = GetResources().Load<Sprite>("Dot");
    // Halves go to the even number, so this reads column 2 and row 4. Rows count from below here
    // but from above in the SVG, where the red square is in row 3 of 0 to 7, which is row 4 from
    // below.
    EXPECT_THAT(Texture2DExtension::GetPixel(*dot, {2.5F, 3.5F}), NearColor(Color{1, 0, 0}));
    EXPECT_EQ(Texture2DExtension::GetPixel(*dot, {2, 3}).a, 0);
}

TEST_F(Utilities, AWeakReferenceDoesNotKeepItsResourceLoaded)
{
    const AudioClipWeakReference reference{.resourcePath = "audio/effects/Coin"};
    // The handle from Resource lives only to the end of its statement. If it were kept in a
    // variable, FreeUnused would find the clip in use and the id below would not change.
    const auto id = reference.Resource()->InstanceId();
    EXPECT_EQ(reference.Resource().Id(), id);
    GetResources().FreeUnused();
    RunFrames();
    EXPECT_NE(reference.Resource()->InstanceId(), id);
    // A path that yields no AudioClip gives an empty handle.
    EXPECT_FALSE(AudioClipWeakReference{.resourcePath = "art/items/Coin"}.Resource());
}

TEST_F(Utilities, TimersLeaveOutTheTimeInTheBackground)
{
    Scene& scene = LoadScene("objects: [{ name: Timers, components: { SmartTimerMgr: {}, SmartTimerInstaller: {} } }]");
    auto& manager = scene.GetContainer().Resolve<SmartTimerMgr>();
    SmartTimer timer("chunk", 12.5F);
    SmartTimer idle("idle", 3);
    manager.Register(timer);
    manager.Register(idle);
    // This timer is gone by the end of the statement, so the manager must not touch it in the
    // frames that follow.
    manager.Register(*std::make_unique<SmartTimer>("short-lived"));

    timer.Start();
    RunFrames(4, 0.25F);
    Runtime::Current().SetPaused(true);
    RunFrames(8, 0.25F);
    Runtime::Current().SetPaused(false);
    RunFrames(2, 0.25F);
    // Starting from 12.5, four frames add 1 and the two after the pause add 0.5. The eight paused
    // frames would have added 2 more.
    EXPECT_NEAR(timer.GetElapsedTime(), 14, NearEnough);
    // A timer that was not started reports 0, whatever value it was given.
    EXPECT_EQ(idle.GetElapsedTime(), 0);

    timer.Stop();
    timer.Start();
    // The 1 second before the pause was banked when the pause began, giving 12.5 + 1. The 0.5
    // after it is lost on Stop.
    EXPECT_NEAR(timer.GetElapsedTime(), 13.5F, NearEnough) << "only a pause banks time";
}

TEST_F(Utilities, TheScreenTurnsForASceneAndBackWhenItIsUnloaded)
{
    LoadScene(R"(
objects:
  - name: Screen
    components:
      ScreenOrientationManager:
        defaultOrientation: LandscapeRight
        sceneOrientations: [{ scene: Album, orientation: Portrait }, { scene: Album, orientation: LandscapeLeft }]
)");
    // Held by reference, so the checks below see each later change.
    const ScreenRotation& rotation = GetDevice().rotation;
    const auto allowed = [&rotation] {
        return std::array{rotation.allowLandscapeLeft, rotation.allowLandscapeRight, rotation.allowPortrait,
                          rotation.allowPortraitUpsideDown};
    };
    Scene& album = LoadScene("objects: []", "Album");
    // Album is listed twice, and the first entry wins.
    EXPECT_EQ(rotation.Facing(), ScreenOrientation::Portrait);
    EXPECT_THAT(allowed(), ElementsAre(false, false, true, false));

    GetScenes().Unload(album);
    RunFrames(2);
    EXPECT_EQ(rotation.Facing(), ScreenOrientation::LandscapeRight);
    // The default is applied by auto-rotation with a single direction allowed, not by a fixed
    // orientation.
    EXPECT_EQ(rotation.Orientation(), ScreenOrientation::AutoRotation);
    EXPECT_THAT(allowed(), ElementsAre(false, true, false, false));
}

struct IFlies {
    virtual ~IFlies() = default;
};

// Access applies to the field named just before it, so legs stays public and diet is private.
// Lookups go by this description; in C++ both members are public.
struct Animal : Object {
    static void Describe(TypeBuilder<Animal>& type)
    {
        type.Field("legs", &Animal::legs).Field("diet", &Animal::diet).Access(MemberAccess::Private);
    }
    int legs = 0;
    int diet = 0;
};

// A template, so that types can also be searched for by the generic they extend. Its three fields
// carry one access level each: public, protected and private.
template <class Food>
struct Eater : Animal, IFlies {
    static void Describe(TypeBuilder<Eater>& type)
    {
        type.template Base<Animal>()
            .template Implements<IFlies>()
            .Field("meal", &Eater::meal)
            .Field("hunger", &Eater::hunger)
            .Access(MemberAccess::Protected)
            .Field("appetite", &Eater::appetite)
            .Access(MemberAccess::Private);
    }
    Food meal{};
    int hunger = 0;
    int appetite = 0;
};

// Inherits the interface through its base without naming it, and offers awake as a property, so
// field lookups must not find it.
struct Owl : Eater<int> {
    static void Describe(TypeBuilder<Owl>& type) { type.Base<Eater<int>>().Property("awake", &Owl::awake); }
    bool awake = false;
};

TEST_F(Utilities, FindRegisteredTypesByTheirAncestryInTheAssembliesAsked)
{
    using namespace ReflectionUtils;
    auto& domain = TypeRegistry::Global();
    // The types are spread over two assemblies so that a filter by name can tell them apart.
    domain.AddAssembly("TestZoo", [](TypeRegistry& zoo) {
        zoo.Add<Animal>("TestAnimal");
        zoo.Add<Eater<int>>("TestEater");
    });
    domain.AddAssembly("TestAviary", [](TypeRegistry& aviary) { aviary.Add<Owl>("TestOwl"); });
    const auto named = [](const char* name) {
        return [name](const Assembly& assembly) { return assembly.name == name; };
    };
    const Type* eater = &TypeOf<Eater<int>>();
    const Type* owl = &TypeOf<Owl>();

    EXPECT_THAT(GetAllTypesImplementing(domain, TypeOf<IFlies>()), ElementsAre(eater, owl));
    EXPECT_THAT(GetAllTypesImplementing(domain, TypeOf<IFlies>(), named("TestAviary")), ElementsAre(owl));
    EXPECT_THAT(GetAllTypesExtending(domain, TypeOf<Animal>(), named("TestZoo")), ElementsAre(eater));
    EXPECT_THAT(GetAllTypesExtending(domain, TypeOf<Animal>(), named("core")), IsEmpty());
    // Eater<int> is an instance of the generic, not an extension of it, so only Owl is found.
    EXPECT_THAT(GetAllTypesExtendingGeneric(domain, GenericType::Of<Eater>()), ElementsAre(owl));
    // The type that is asked for must be an interface, and Eater<int> is a class.
    EXPECT_THROW(GetAllTypesImplementing(domain, *eater), ArgumentError);
    EXPECT_THAT(GetAllTypesExtending(domain, TypeOf<Component>(), named("engine")), Contains(&TypeOf<Grid>()));
}

TEST_F(Utilities, LookMembersUpWithTheFlagsAndAsFarAsTheyAreToldTo)
{
    using namespace TypeUtils;
    using enum LookupFlags;
    const auto any = Instance | Public | NonPublic;
    const Type& owl = TypeOf<Owl>();
    const Type* eater = &TypeOf<Eater<int>>();
    const Member* hunger = eater->FindMember("hunger");
    // Without includeParents, inherited public and protected fields are found, but a base's
    // private ones are not. With it, each base is searched in its own right up to and including
    // topParent: appetite is found with Eater as the top, and diet one level further up is not. A
    // top that is never met on the way does not stop the climb.
    const struct {
        const char* why;
        const char* name;
        LookupFlags flags;
        bool includeParents;
        const Type* topParent;
        bool found;
    } cases[] = {
        {"an inherited public field", "meal", any, false, nullptr, true},
        {"an inherited protected field", "hunger", Instance | NonPublic, false, nullptr, true},
        {"public only", "hunger", Instance | Public, false, nullptr, false},
        {"no instance flag", "meal", Public | NonPublic, false, nullptr, false},
        {"declared only", "meal", any | DeclaredOnly, false, nullptr, false},
        {"a private field of the base", "appetite", any, false, nullptr, false},
        {"the climb reaches the base", "appetite", any, true, eater, true},
        {"a private field of the grandparent", "diet", any, true, eater, false},
        {"the climb goes to the top", "diet", any, true, nullptr, true},
        {"a top that is no ancestor", "diet", any, true, &owl, true},
        {"a property is no field", "awake", any, true, nullptr, false},
        {"a name that is nowhere", "wings", any, true, nullptr, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetField(owl, c.name, c.flags, c.includeParents, c.topParent) != nullptr, c.found) << c.why;
    }
    // The member returned is the very one that the base declares, not a copy made for Owl.
    EXPECT_EQ(GetField(owl, "hunger", any), hunger);
    EXPECT_TRUE(GetProperty(owl, "awake", any));

    const Member* meal = eater->FindMember("meal");
    const Member* legs = eater->FindMember("legs");
    EXPECT_THAT(GetFields(owl, any), ElementsAre(meal, hunger, legs));
    // The view of Owl is followed by that of Eater, with repeated members kept. Unlike the single
    // lookup, this climb stops before topParent, so Animal adds no view of its own and diet is
    // missing.
    EXPECT_THAT(GetFields(owl, any, true, &TypeOf<Animal>()),
                ElementsAre(meal, hunger, legs, meal, hunger, eater->FindMember("appetite"), legs));
    EXPECT_THAT(GetProperties(owl, Instance | Public | DeclaredOnly), ElementsAre(owl.FindMember("awake")));
}

}  // namespace
}  // namespace VEXO
