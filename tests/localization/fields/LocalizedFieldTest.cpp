/*
 * Binds localized fields to the members of a small Album asset and of one real card, then reads
 * and writes through them. A field starts as a bare name; InitializeHierarchy or SetContainer
 * gives it the object in which that name is looked up, and GetValue throws until then. The tests
 * share NewAlbum, whose object name turns up again in an expected error text.
 */
#include "engine/content/Resources.h"
#include "localization/fields/LocalizedField.h"
#include "support/EngineTest.h"
#include "world/items/Card.h"

namespace VEXO::Castellune {
namespace {

// Its described members cover a plain value, an asset, a list of assets and a bare interface. The
// fields vector is left out of Describe and is reached through LocalizedFields instead.
struct Album : DataAsset, ILocalizable {
    static void Describe(TypeBuilder<Album>& type)
    {
        type.Base<DataAsset>()
            .Implements<ILocalizable>()
            .Field("pages", &Album::pages)
            .Field("next", &Album::next)
            .Field("anything", &Album::anything)
            .Property("title", &Album::title);
    }
    std::vector<LocalizedField>& LocalizedFields() override { return fields; }

    std::vector<Asset<Album>> pages;
    Asset<Album> next;
    Handle<ILocalizable> anything;
    std::string title;
    std::vector<LocalizedField> fields;
};

class LocalizedFieldTest : public EngineTest {
protected:
    LocalizedFieldTest() { Register<Album>("Album"); }

    static Asset<Album> NewAlbum(std::vector<LocalizedField> fields = {})
    {
        const auto album = GetResources().Create<Album>();
        album->name = "Holiday";
        album->fields = std::move(fields);
        return album;
    }
};

TEST_F(LocalizedFieldTest, TellsPlainCustomAndEnumerableMembersByTheirDeclaredType)
{
    using enum LocalizedFieldMemberType;
    // The mode follows the declared type: next is an asset of a type that implements ILocalizable
    // and so is Custom, while anything, declared as the interface itself, stays BuiltIn. A name
    // without a member gives None here, not an exception.
    const struct {
        const char* name;
        LocalizedFieldMemberType member;
        LocalizableType mode;
        bool enumerable;
    } cases[] = {
        {"title", Property, LocalizableType::BuiltIn, false}, {"next", Field, LocalizableType::Custom, false},
        {"pages", Field, LocalizableType::BuiltIn, true},     {"anything", Field, LocalizableType::BuiltIn, false},
        {"missing", None, LocalizableType::BuiltIn, false},
    };
    const auto album = NewAlbum();
    for (const auto& c : cases) {
        const LocalizedField field(*album, c.name, "");
        EXPECT_EQ(field.MemberType(), c.member) << c.name;
        EXPECT_EQ(field.LocalizableMode(), c.mode) << c.name;
        EXPECT_EQ(field.IsEnumerable(), c.enumerable) << c.name;
    }
}

TEST_F(LocalizedFieldTest, ReachesACardsInheritedLabelAndItsCategorysOwn)
{
    const auto card = GetResources().Load<Card>("inventory/items/Card_Rook");
    for (LocalizedField& field : card->LocalizedFields()) {
        field.InitializeHierarchy(*card);
        // A field with an empty key stands for a nested localizable. Binding the outer field has
        // bound the nested ones too, so the first of them can be written at once.
        const LocalizedField& target =
            field.Key().empty() ? field.LocalizableValue()->LocalizedFields().front() : field;
        // With each key written into its own member, the expectations show which key reached which
        // member.
        target.SetValue(target.Key());
    }
    EXPECT_EQ(card->Label(), "Card_Rook.label");
    EXPECT_EQ(card->Description(), "Card_Rook.description");
    EXPECT_EQ(card->Category()->Label(), "CardCategory_Team.label");
}

TEST_F(LocalizedFieldTest, KeepsTheContainerOnWhichItFoundItsMember)
{
    const auto first = NewAlbum();
    const auto second = NewAlbum();
    LocalizedField field("title");
    EXPECT_THROW(field.GetValue(), InvalidOperationError);

    field.InitializeHierarchy(*first);
    // A second InitializeHierarchy does not move a field that is already bound, so the text below
    // lands in first.
    field.InitializeHierarchy(*second);
    field.SetValue("Beach");
    EXPECT_EQ(first->title, "Beach");
    EXPECT_EQ(second->title, "");

    LocalizedFieldBase<Album> movable("title");
    movable.SetContainer(first);
    // SetContainer does replace the container. The title is "Beach" in first and empty in second,
    // so an empty result proves that second is read.
    movable.SetContainer(second);
    EXPECT_EQ(movable.GetValue().AsText(), "");
}

TEST_F(LocalizedFieldTest, SaysWhereAnUnknownNameIs)
{
    const auto album = NewAlbum();
    // The null page is passed over but still counted, which is why the path below ends in index 1.
    album->pages = {nullptr, NewAlbum({LocalizedField("title"), LocalizedField("colour")})};
    LocalizedField pages("pages");

    EXPECT_THAT([&] { pages.InitializeHierarchy(*album); },
                testing::ThrowsMessage<InvalidOperationError>(
                    "The field with name colour cannot be found in Localizable object Holiday"));
    EXPECT_THAT([&] { pages.InitializeHierarchy(*album, "shelf."); },
                testing::ThrowsMessage<InvalidOperationError>("The field path is invalid: shelf.pages.colour.[1]."));
}

}  // namespace
}  // namespace VEXO::Castellune
