/*
 * Compares the serializers on a record that holds a 64-bit number and a field of undeclared type,
 * then on damaged text. JsonSerializor writes the undeclared field with its type name and can
 * restore it, while JsonUtilitySerializor omits it.
 */
#include "core/serialization/AnyRecord.h"
#include "core/serialization/Serializors.h"
#include "support/EngineTest.h"

namespace VEXO {
namespace {

using Serializors = EngineTest;

struct Medal {
    static void Describe(TypeBuilder<Medal>& type) { type.Field("rank", &Medal::rank); }
    int rank = 0;
};

struct Cabinet {
    static void Describe(TypeBuilder<Cabinet>& type)
    {
        type.Field("ticks", &Cabinet::ticks).Field("prize", &Cabinet::prize);
    }
    // Too large and odd for a double to hold exactly, so a detour through floating point would
    // show.
    std::int64_t ticks = 638396640000000001;
    AnyRecord prize;
};

TEST_F(Serializors, DifferOnlyInAFieldOfUndeclaredType)
{
    // The name registered here is what $type carries in the text.
    Register<Medal>("Medal");
    Cabinet cabinet;
    EXPECT_EQ(JsonSerializor().Serialize(cabinet), R"({"ticks":638396640000000001,"prize":null})");
    cabinet.prize.Set(Medal{2});

    const std::string text = JsonSerializor().Serialize(cabinet);
    auto copy = JsonSerializor().Deserialize<Cabinet>(text);

    EXPECT_EQ(text, R"({"ticks":638396640000000001,"prize":{"$type":"Medal","rank":2}})");
    // The copy is written before its prize has been asked for by type, so the unread content must
    // survive.
    EXPECT_EQ(JsonSerializor().Serialize(copy), text) << "a record that nobody asked for is passed on";
    EXPECT_EQ(copy.prize.Get<Cabinet>(), nullptr);
    ASSERT_NE(copy.prize.Get<Medal>(), nullptr);
    EXPECT_EQ(copy.prize.Get<Medal>()->rank, 2);
    EXPECT_EQ(JsonUtilitySerializor().Serialize(cabinet), R"({"ticks":638396640000000001})");
    EXPECT_NE(JsonSerializor::Beautify(text), text);
    EXPECT_EQ(JsonSerializor::Minify(JsonSerializor::Beautify(text)), text);

    // Moves the value off its default, so that a field which was not read would be noticed.
    cabinet.ticks += 2;
    const BsonSerializor bson;
    EXPECT_EQ(bson.ByteArrayToObj<Cabinet>(bson.ObjectToByteArray(cabinet)).ticks, cabinet.ticks);
}

TEST_F(Serializors, ThrowForDamagedTextAndOnlyOneLogsIt)
{
    EXPECT_THROW(JsonUtilitySerializor().Deserialize<Medal>("{oops"), FormatError);
    // An empty pattern stands for an error of whatever text; there must be none yet.
    EXPECT_FALSE(TakeError(""));
    EXPECT_THROW(JsonSerializor().Deserialize<Medal>("{oops"), FormatError);
    EXPECT_TRUE(TakeError("Deserialization exception : Data : {oops "));
}

}  // namespace
}  // namespace VEXO
