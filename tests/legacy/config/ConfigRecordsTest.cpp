/*
 * Fills a config record from loosely typed values and from CSV text, and checks what arrives. The
 * record is set through attribute lists, merged from another record and read from rows, while the
 * last test drives the CSV grid alone. A value that cannot be converted is logged and leaves its
 * field as it was, but a row too short for its record throws.
 */
#include "core/csv/CSVReader.h"
#include "core/csv/CSVToConfig.h"
#include "core/csv/ParsingException.h"
#include "legacy/config/IConfigExtensions.h"
#include "support/EngineTest.h"

namespace VEXO {
namespace {

using namespace IConfigExtensions;
using testing::StartsWith;
using testing::ThrowsMessage;

struct Crate : IConfig {
    static void Describe(TypeBuilder<Crate>& type)
    {
        type.Base<IConfig>().Field("Count", &Crate::count).Field("Weight", &Crate::weight);
    }
    std::string Name() const override { return name; }
    void SetName(std::string value) override { name = std::move(value); }

    std::string name;
    int count = -1;
    float weight = 0.0F;
};

class ConfigRecords : public EngineTest {
protected:
    ConfigRecords() { Register<Crate>("TestCrate"); }

    Crate crate;
};

TEST_F(ConfigRecords, ConvertWhatTheyCanAndWarnOfTheRest)
{
    // Three items do not split into name and value pairs, so even the complete pair Count, 1 has
    // no effect.
    SetAttributes(crate, {"Count", 1, "Name"});
    EXPECT_EQ(crate.count, -1);

    // Read in pairs: 5 is no name, "12" becomes 12, "twelve" leaves that 12 in place, count
    // differs from Count in case, and the null leaves the weight at 1.5.
    SetAttributes(crate, {5, "skipped", "Count", "12", "Count", "twelve", "count", 3, "Weight", "1.5", "Weight", {}});
    EXPECT_EQ(GetAttribute<int>(crate, "Count"), 12);
    EXPECT_EQ(GetAttribute<int>(crate, "Weight"), 0);
    EXPECT_EQ(crate.weight, 1.5F);
    EXPECT_TRUE(GetAttributes(crate, {"Count", "Colour"}).back().IsNull());
    EXPECT_EQ(CountLogged("Crate : Count property type is int, cannot convert from string : twelve"), 1);
    EXPECT_EQ(CountLogged("Crate : does not contain property -> count"), 1);
}

TEST_F(ConfigRecords, MergeTheNamedAttributesOrAll)
{
    Crate other;
    SetAttributes(other, {"Name", "apples", "Count", 4});
    Merge(crate, other, {"Count"});
    EXPECT_EQ(crate.count, 4);
    EXPECT_EQ(crate.name, "");
    Merge(crate, other);
    EXPECT_EQ(crate.name, "apples");
}

TEST_F(ConfigRecords, AreReadFromRows)
{
    // Semicolons and commas both part cells. The blank line gives no record, the leading separator
    // does not shift pears out of Name, and an empty Count cell keeps the default of -1.
    const auto crates = AppUtils::CSVToConfig<Crate>("Name;Count;\r\n\r\n;pears,7,extra\nempty;;\n");
    ASSERT_EQ(crates.size(), 2U);
    EXPECT_EQ(crates[0]->name, "pears");
    EXPECT_EQ(crates[0]->count, 7);
    EXPECT_EQ(crates[1]->count, -1);
    EXPECT_THROW(AppUtils::CSVToConfig<Crate>("Name;Count\nshort"), ArgumentOutOfRangeError);

    TextAsset headless;
    headless.text = AppUtils::CleanCSVFile(R"(a b,"1,5",2)");
    EXPECT_EQ(headless.text, "ab,1.5,2");
    EXPECT_EQ(AppUtils::CSVToConfig<Crate>(headless, {"Name", "Weight"}).at(0)->weight, 1.5F);
    // Within quotes the first comma becomes a point and later ones stay; the quote left open is
    // logged and its text kept.
    EXPECT_EQ(AppUtils::ChangeCommaInFloatOfCSVFile(R"("1,5,7","",a,"2,5)"), R"("1.5,7","",a,"2,5)");
    EXPECT_EQ(CountLogged("Quote Parity Error"), 1);
}

TEST(CSVGrid, TellsEmptyCellsFromMissingOnes)
{
    const CSVReader grid("a;;c\r\n\nd;e", "Fruit", ';');
    EXPECT_EQ(grid.Lines(), 2);
    EXPECT_EQ(grid.Columns(), 3);
    EXPECT_EQ(grid.At(1, 1), "e");
    // Row 1 ends after two cells, so column 2 is missing there, whereas column 3 lies outside the
    // whole grid and throws.
    EXPECT_EQ(grid.At(1, 2), std::nullopt);
    EXPECT_THROW(grid.At(0, 3), ArgumentOutOfRangeError);
    EXPECT_TRUE(grid.CheckEmptyCellInLine(0, {0, 1}));
    EXPECT_FALSE(grid.CheckEmptyCellInLine(1, {0, 1}));
    EXPECT_THROW(grid.CheckEmptyCellInLine(1, {2}), ParsingException);
    EXPECT_THROW(grid.CheckEmptyCellInLine(5, {0}), ParsingException);
    EXPECT_THAT([] { CSVReader("a;b\nc;d;e", "Fruit", ';'); },
                ThrowsMessage<ParsingException>(StartsWith("Can not parse this! VEXO ParsingException in 'Fruit'")));
}

}  // namespace
}  // namespace VEXO
