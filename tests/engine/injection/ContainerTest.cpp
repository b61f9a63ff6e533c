/*
 * Exercises the container that hands out a scene's services: bindings made at once, on first
 * request or anew per request, and bindings borrowed by another container. Calendar and Clock each
 * hold a handle to the other, so resolving either has to close a cycle. Two installers bind them
 * in the order in which the first service still lacks the second. The fixture registers the types
 * under names that scene text can use and resets the count of calendars, which outlives a single
 * test.
 */
#include "engine/content/Resources.h"
#include "engine/injection/Container.h"
#include "engine/objects/Instantiate.h"
#include "engine/reflection/TypeBuilder.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

struct Clock;

/// Two services that need each other, and count how often they are made and ticked.
struct Calendar : Object, ITickable {
    // The body follows Clock, so that the injected handle is described where Clock is a complete
    // type.
    static void Describe(TypeBuilder<Calendar>& type);
    Calendar() { ++made; }
    void Tick() override { ++ticks; }

    // Static, so it counts calendars across all containers of the process, while ticks belongs to
    // one calendar.
    static inline int made = 0;
    Handle<Clock> clock;
    int ticks = 0;
};

struct Clock : Object {
    static void Describe(TypeBuilder<Clock>& type) { type.Inject(&Clock::calendar); }
    Handle<Calendar> calendar;
};

void Calendar::Describe(TypeBuilder<Calendar>& type)
{
    type.Inject(&Calendar::clock);
}

class Reader : public Component {
public:
    static void Describe(TypeBuilder<Reader>& type)
    {
        // A missing calendar is reported as an error, whereas a missing clock just leaves its
        // handle null.
        type.Base<Component>().Inject(&Reader::calendar).InjectOptional(&Reader::clock);
    }

    Handle<Calendar> calendar;
    Handle<Clock> clock;
};

/// Binds a calendar, which needs the clock that a later installer binds.
struct CalendarInstaller : Installer {
    static void Describe(TypeBuilder<CalendarInstaller>& type) { type.Base<Installer>(); }
    void InstallBindings(Container& container) override { container.BindNew<Calendar>(); }
};

struct ClockInstaller : Installer {
    static void Describe(TypeBuilder<ClockInstaller>& type) { type.Base<Installer>(); }
    void InstallBindings(Container& container) override { container.BindNew<Clock>(); }
};

class ContainerTest : public EngineTest {
protected:
    ContainerTest()
    {
        Register<Calendar>("ContainerTest.Calendar");
        Register<Clock>("ContainerTest.Clock");
        Register<Reader>("ContainerTest.Reader");
        Register<CalendarInstaller>("ContainerTest.CalendarInstaller");
        Register<ClockInstaller>("ContainerTest.ClockInstaller");
        Calendar::made = 0;
    }

    static Container& Root() { return GetScenes().Persistent().GetContainer(); }
};

TEST_F(ContainerTest, ALazyServiceIsMadeOnceWhenFirstAskedForAndMayNeedAnother)
{
    Root().BindLazy<Calendar>();
    Root().BindLazy<Clock>();
    EXPECT_EQ(Calendar::made, 0);

    // Making the clock injects a calendar, and making that calendar asks for a clock again. The
    // inner request has to yield the clock already under way, or the two would never point at each
    // other.
    Clock& clock = Root().Resolve<Clock>();
    EXPECT_EQ(Calendar::made, 1);
    EXPECT_EQ(clock.calendar->clock, &clock);
    EXPECT_EQ(&Root().Resolve<Calendar>(), clock.calendar.get());
    EXPECT_EQ(Calendar::made, 1);
}

TEST_F(ContainerTest, APerRequestBindingMakesAnInjectedObjectForEachRequest)
{
    Root().BindLazy<Calendar>();
    // The factory returns a bare clock. The container injects it afterwards, which is why the
    // second clock has a calendar too.
    Root().BindPerRequest(typeid(Clock), [] { return std::make_unique<Clock>(); });
    Clock& first = Root().Resolve<Clock>();
    Clock& second = Root().Resolve<Clock>();
    EXPECT_NE(&first, &second);
    EXPECT_EQ(second.calendar.get(), &Root().Resolve<Calendar>());
}

TEST_F(ContainerTest, BindingsMadeLaterReachNewCopiesAndTheOwnedServicesTick)
{
    // The object is inactive, yet it is injected on loading, so the missing calendar is reported
    // here. The scene loads all the same.
    Scene& scene = LoadScene("objects: [{ name: Original, active: false, components: { ContainerTest.Reader: {} } }]");
    EXPECT_TRUE(TakeError("Calendar for ContainerTest.Reader in Test/Original"));

    // The calendar is made at once, before any clock is bound, and that gap raises no error.
    Calendar& calendar = scene.GetContainer().BindNew<Calendar>();
    EXPECT_EQ(calendar.clock, nullptr) << "what is missing so far is left for later";
    RunFrames(2);
    EXPECT_EQ(calendar.ticks, 2);

    // The copy is injected against the bindings as they stand now, so it gets the calendar that
    // its original missed.
    Reader& copy = Instantiate(Handle(&Get<Reader>("Original")));
    EXPECT_EQ(copy.calendar, &calendar);
    EXPECT_EQ(copy.clock, nullptr);

    // The calendar is still read after this, so unbinding must not destroy the object right away.
    scene.GetContainer().Unbind<Calendar>();
    RunFrames();
    EXPECT_EQ(calendar.ticks, 2) << "an unbound service is no longer ticked";
    EXPECT_FALSE(scene.GetContainer().HasBinding<Calendar>());
}

TEST_F(ContainerTest, WhatAnInstallerMadeGetsWhatALaterOneBindsInAScenesTreeAndInACopiedTemplate)
{
    // The calendar's installer comes first, so its service exists before the clock is bound. The
    // empty handle has to be filled once the clock's installer has run.
    WriteContent("test/Services.yaml", R"(
children:
  - { name: Calendar, components: { ContainerTest.CalendarInstaller: {} } }
  - { name: Clock, components: { ContainerTest.ClockInstaller: {} } }
)");
    Container& loaded = LoadScene("objects: [{ name: Services, template: test/Services }]").GetContainer();
    EXPECT_EQ(loaded.Resolve<Calendar>().clock, &loaded.Resolve<Clock>());

    Scene& scene = LoadScene("objects: []", "Other");
    InstantiateWithInstallers(*GetResources().Load<SceneObject>("test/Services"), scene);
    Container& copied = scene.GetContainer();
    EXPECT_EQ(copied.Resolve<Calendar>().clock, &copied.Resolve<Clock>());
}

TEST_F(ContainerTest, CopiedBindingsShareTheirObjectsUntilTheirTypesAreUnbound)
{
    Container lender(nullptr, nullptr);
    lender.BindNew<Clock>();
    lender.BindLazy<Calendar>();
    Container& borrower = LoadScene("objects: []").GetContainer();
    // The borrower already binds a clock, and copying must not replace it with the lender's.
    const Clock* own = &borrower.BindNew<Clock>();

    // A lent service that cannot be made fails only when it is asked for, and the rest is lent all the same.
    lender.BindLazy(typeid(Reader), []() -> std::unique_ptr<Object> { throw InvalidOperationError("no reader"); });

    borrower.CopyBindingsOf(lender);
    EXPECT_EQ(Calendar::made, 0) << "lending makes nothing";
    EXPECT_EQ(borrower.TryResolve<Clock>(), own);
    // The borrower's request makes the calendar through the lender's binding. Both containers then
    // return that one object, and the count stays at 1.
    const Calendar* calendar = borrower.TryResolve<Calendar>();
    EXPECT_EQ(calendar, lender.TryResolve<Calendar>());
    EXPECT_EQ(Calendar::made, 1);
    EXPECT_THROW(borrower.TryResolve<Reader>(), InvalidOperationError);
    RunFrames();
    EXPECT_EQ(calendar->ticks, 0) << "only the container that made it ticks it";

    // Unbinding goes by type and not by where a binding came from. The binding of the container to
    // itself stays.
    borrower.UnbindTypesOf(lender);
    EXPECT_EQ(borrower.TryResolve<Calendar>(), nullptr);
    EXPECT_EQ(borrower.TryResolve<Clock>(), nullptr) << "its own binding of a type that the other binds goes too";
    EXPECT_EQ(borrower.TryResolve<Container>(), &borrower);
}

}  // namespace
