/*
 * Describes one component once and checks that this description serves loading, lookup, calls by
 * name, copying and storing. The test is one chain on a single lantern: each step changes its
 * state, and later expectations build on it. The counters in the lantern show how often the stored
 * form was written and read.
 */
#include "engine/base/Errors.h"
#include "engine/objects/Instantiate.h"
#include "engine/reflection/Descriptions.h"
#include "engine/reflection/Json.h"
#include "engine/reflection/TypeBuilder.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class IGlowing {
public:
    virtual ~IGlowing() = default;
    virtual int Glow() const = 0;
};

/// Each kind of member once, with callbacks that count how often the stored form is written and read.
class Lantern : public Component, public IGlowing {
public:
    static void Describe(TypeBuilder<Lantern>& type)
    {
        type.Base<Component>()
            .Implements<IGlowing>()
            .Field("wick", &Lantern::wick)
            .Field("brightness", &Lantern::Brightness, &Lantern::SetBrightness)
            .Property("glow", &Lantern::Glow)
            .Property("lit", &Lantern::lit)
            .Method("Light", &Lantern::Light)
            .BeforeSerialize(&Lantern::BeforeWriting)
            .AfterDeserialize(&Lantern::AfterReading);
    }

    int Glow() const override { return lit ? brightness : 0; }
    int Brightness() const { return brightness; }
    // Values outside 0 to 10 are pulled to the nearer bound: 42 becomes 10 and -4 becomes 0.
    void SetBrightness(int value) { brightness = std::clamp(value, 0, MaxBrightness); }
    void Light(int times)
    {
        lit = true;
        lightings += times;
    }

    static constexpr int MaxBrightness = 10;
    std::string wick;
    bool lit = false;
    int lightings = 0;
    int writes = 0;
    int reads = 0;

private:
    void BeforeWriting() { ++writes; }
    void AfterReading() { ++reads; }

    int brightness = 1;
};

class TypeRegistryTest : public EngineTest {
protected:
    // The type must be registered before a scene names it, so this is done ahead of each test's
    // body.
    TypeRegistryTest() { Register<Lantern>("TypeRegistryTest.Lantern"); }
};

TEST_F(TypeRegistryTest, OneDescriptionServesContentCopiesTheStoredFormAndCallsByName)
{
    LoadScene("objects: [{ name: Hall, components: { TypeRegistryTest.Lantern: { wick: cotton, brightness: 42 } } }]");
    Lantern& lantern = Get<Lantern>("Hall");
    EXPECT_EQ(lantern.Brightness(), Lantern::MaxBrightness) << "content goes through the setter";
    EXPECT_EQ(lantern.reads, 1);

    const Type& type = *TypeRegistry::Global().Find("TypeRegistryTest.Lantern");
    EXPECT_EQ(&type, &TypeOf<Lantern>());
    EXPECT_TRUE(type.Is(TypeOf<IGlowing>()));
    EXPECT_TRUE(type.Is(TypeOf<Component>()));
    EXPECT_EQ(type.FindMember("enabled")->declaringType, &TypeOf<Component>()) << "a base's members are found too";

    const Instance instance = InstanceOf(lantern);
    type.FindMethod("Light")->Invoke(instance, {{Value(2)}});
    EXPECT_EQ(lantern.lightings, 2);
    // Light takes one argument, and a call without it is refused.
    EXPECT_THROW(type.FindMethod("Light")->Invoke(instance), ArgumentError);
    // Light has been called by now, so Glow gives the brightness of 10. Before that it would give
    // 0.
    EXPECT_EQ(type.FindMember("glow")->Get(instance).AsInteger(), Lantern::MaxBrightness);
    // Described with a getter alone, so it can be read but not set.
    EXPECT_THROW(type.FindMember("glow")->Set(instance, Value(3)), InvalidOperationError);
    type.FindMember("brightness")->Set(instance, Value(-4));
    EXPECT_EQ(lantern.Brightness(), 0);

    // Properties are run-time state: neither copied nor stored.
    Lantern& copy = Instantiate(Handle(&lantern));
    EXPECT_EQ(copy.wick, "cotton");
    EXPECT_FALSE(copy.lit);
    EXPECT_EQ(copy.reads, 1);
    EXPECT_EQ(lantern.writes, 1);

    const std::string stored = WriteJson(EncodeMembers(instance));
    // The base's members come first, then the fields in the order Describe lists them. The
    // properties glow and lit are absent.
    EXPECT_EQ(stored, R"({"enabled":true,"creationOrder":0,"wick":"cotton","brightness":0})");
    // One write for the copy and one for this encoding.
    EXPECT_EQ(lantern.writes, 2);
}

}  // namespace
