/*
 * Checks the path of a table from text to objects: CSV and key-value parsing, conversion of cells
 * by the column list of a row type, loading from a server or a file, and import into difficulty
 * databases. TestRow stands for a typical row type and covers the kinds of column that are
 * converted. The last test feeds damaged tables through the same path up to the finished content,
 * games and rewards.
 */
#include "data/DataLayer.h"
#include "data/catalogue/CatalogueConfigs.h"
#include "data/catalogue/RewardsOrder.h"
#include "data/content/Content.h"
#include "data/content/ContentImport.h"
#include "data/sheets/Csv.h"
#include "data/sheets/Ini.h"
#include "data/sheets/SheetsLoader.h"
#include "engine/platform/Files.h"
#include "support/Await.h"
#include "support/LoopbackServer.h"

namespace Ruridid {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Records = std::vector<std::vector<std::string>>;

// The two directions differ, so a result shows which one ran: the text 4 is read as 8, while a
// stored 6 is written as 3. Text that is not a number makes std::stoi throw.
struct Doubling : ICustomParser, IToSheet {
    Cell Parse(std::string_view text) const override { return 2 * std::stoi(std::string(text)); }
    Cell ToSheet(const Cell& value) const override { return std::any_cast<int>(value) / 2; }
};

struct TestRow {
    std::string name;
    // The default is not zero, so a test can tell a member that was set to 0 from one that was
    // left alone.
    int count = 7;
    float weight = 0;
    bool flag = false;
    MinigameMode mode = MinigameMode::None;
    int doubled = 7;
    GameInfo game;

    static TypeProperties Columns() {
        return {{"Name", &TestRow::name},
                {"Count", &TestRow::count},
                {"Weight", &TestRow::weight},
                {"Flag", &TestRow::flag},
                {"Mode", &TestRow::mode},
                Column("Doubled", &TestRow::doubled).With<Doubling>(),
                Column("Game", &TestRow::game).With<TrainerMiniGameConvertor>()};
    }
};

class SheetsTest : public testing::Test {
protected:
    static SheetConverter::Line Line(std::initializer_list<std::string> texts) {
        return std::vector<Cell>(texts.begin(), texts.end());
    }

    TestApp app{RegisterDataLayer};
};

TEST_F(SheetsTest, CsvFollowsTheStandardQuoting) {
    // The second case fixes the edges: an empty cell between commas is kept, a comma at the end of
    // a line adds no cell, a blank line gives an empty record and the final line break gives none.
    // In the last case a lone quote stands for itself.
    const std::pair<std::string, Records> cases[] = {
        {"1,\"x,y\"", {{"1", "x,y"}}},
        {"1,,3,\r\n\n2\n", {{"1", "", "3"}, {}, {"2"}}},
        {"\"two\nlines\",\"\"", {{"two\nlines", ""}}},
        {R"("say ""a""","""a"" and ""b""","5"" nail")", {{R"(say "a")", R"("a" and "b")", R"(5" nail)"}}},
        {"\"", {{"\""}}},
    };
    for (const auto& [body, records] : cases) {
        // The byte order mark must not become part of the first header, or the column "id" would
        // not be found by its name.
        const CSVStringReader reader("\xEF\xBB\xBFid,text\r\n" + body);
        EXPECT_THAT(reader.fieldHeaders, ElementsAre("id", "text"));
        EXPECT_EQ(reader.records, records) << body;
    }
    EXPECT_THAT(CSVStringReader("").fieldHeaders, IsEmpty());
}

TEST_F(SheetsTest, CellsAreConvertedByTheirColumnAndABadOneIsSkipped) {
    // Columns are matched by header, and the unknown Other is ignored. In the second row the count
    // is too large for an int and becomes 0, while "four" makes the converter fail and leaves
    // Doubled at its default of 7. The mode is read from 1 as a number, but "trainer" is refused
    // because names are case-sensitive. The third row is short, and its absent count becomes 0.
    const auto rows = ReadRows<TestRow>("Other,Mode,Doubled,Weight,Flag,Name,Count\n"
                                        "x,Trainer,4,\"1,5\",TRUE,ёж, +12 \n"
                                        "x,1,four,1e1,1,,99999999999\n"
                                        "x,trainer,1",
                                        "things");
    EXPECT_THAT(rows, ElementsAre(FieldsAre("ёж", 12, 1.5f, true, MinigameMode::Trainer, 8, testing::_),
                                  FieldsAre("", 0, 10.f, false, MinigameMode::Minigame, 7, testing::_),
                                  FieldsAre("", 0, 0.f, false, MinigameMode::None, 2, testing::_)));
    EXPECT_THAT(app.log, testing::IsSupersetOf({"table:things", "property:Doubled"}));
    EXPECT_THAT(app.TakeErrors(),
                ElementsAre(testing::_, HasSubstr("Failed tried to parse enum MinigameMode from value trainer")));
}

TEST_F(SheetsTest, GenericCellsConvertBothWays) {
    // The empty line gives no object, so four lines make two rows. The cell 6 already holds an int
    // and is stored as it is, not doubled by the parser. Of "a:b:c" the third part is dropped.
    const auto rows = SheetConverter::ToObjects<TestRow>({Line({"Flag", "Game", "Doubled", "Count"}), std::nullopt,
                                                          std::vector<Cell>{std::string("2"), std::string("a:b:c"), 6},
                                                          Line({"0", "alone"})});
    ASSERT_THAT(rows, SizeIs(2));
    EXPECT_THAT(rows[0], FieldsAre("", 0, 0.f, true, MinigameMode::None, 6, FieldsAre("a", "b")));
    EXPECT_THAT(rows[1].game, FieldsAre("alone", ""));

    const auto lines = SheetConverter::ToRows({"Doubled", "Other"}, rows);
    // The first line holds the headers, so the first object is at index 1. A header that the type
    // does not know gives a cell without a value.
    ASSERT_THAT(lines, SizeIs(3));
    EXPECT_EQ(std::any_cast<int>(lines[1]->at(0)), 3);
    EXPECT_FALSE(lines[1]->at(1).has_value());
    EXPECT_THAT(SheetConverter::ToRows({}, rows), IsEmpty());
}

TEST_F(SheetsTest, KeyValueTextIsReadAndWritten) {
    // Spaces around key and value go, as do blank lines, a line without a key and whatever follows
    // a second colon. A key without a value is kept and written back without its colon.
    const std::vector<IniPair> pairs = IniParser<>::Parse(" a : 1 \r\n\n:skipped\nb\nc:2:3");
    EXPECT_EQ(pairs, (std::vector<IniPair>{{"a", "1"}, {"b", ""}, {"c", "2"}}));
    EXPECT_EQ(IniParser<>::Format(pairs), "a:1\nb\nc:2\n");

    // The pair made from 0 has an empty key, so 0 is lost on the way through the text.
    const IniFormatter<int> formatter([](int n) { return IniPair{n ? "n" : "", std::to_string(n)}; });
    const IniParser<int> parser([](const IniPair& pair) { return std::stoi(pair.value); });
    EXPECT_THAT(parser.Parse(formatter.Format(std::vector{1, 0, 2})), ElementsAre(1, 2));
}

TEST_F(SheetsTest, TablesAreDownloadedOrReadAndAFailureFailsThePromise) {
    // The server compares the decoded value, so "a&b" matches only if the loader escaped the
    // ampersand. The 404 reply carries a well-formed table on purpose: the status alone must fail
    // the load.
    const LoopbackServer server([](const LoopbackServer::Request& request) {
        return request.query.at("gid") == "a&b" ? LoopbackServer::Reply{"Name\nёж"}
                                                : LoopbackServer::Reply{"Name\nno", 404};
    });
    Assets::Current().Provide("config/urls.yaml", "{type: GoogleTablesUrlConfig, _docId: doc, _urlFormat: '" +
                                                      server.Url("/{0}?gid={1}") + "'}");
    const auto& urls = Configs::Load<GoogleTablesUrlConfig>("config/urls");
    const auto load = [&](ConfigSnapshotTableInstance table) {
        return Await(app, app->Get<GoogleSheetsLoader>().CSVHelper<TestRow>(table));
    };

    EXPECT_EQ(load({.tableUrl = urls.FormatTableUrl("a&b")}).at(0).name, "ёж");
    EXPECT_EQ(server.Requests().at(0).path, "/doc");
    EXPECT_THROW(load({.tableUrl = urls.FormatTableUrl("gone")}), IoError);

    const TemporaryFolder folder;
    const std::string file = folder.path / "table.csv";
    // This must come before the file is written, since it expects the same path to be absent.
    EXPECT_THROW(load({.tableCsv = file}), IoError);
    Files::Write(file, "Count\n3");
    EXPECT_EQ(load({.tableCsv = file}).at(0).count, 3);
}

TEST_F(SheetsTest, ReloadTakesOnlyRowsOfItsOwnType) {
    GoogleTableConfig<TestRow> table, newer;
    newer.data.resize(2);
    table.Reload(newer);
    table.Reload(GoogleTableConfig<RewardsRow>());
    EXPECT_THAT(table.data, SizeIs(2));
}

TEST_F(SheetsTest, RowsWithoutADifficultyColumnAnswerTheirOwn) {
    const auto import = [](const std::string& type) {
        Assets::Current().Provide("config/" + type + ".yaml", "{type: " + type + ", _table: tables/any}");
        return ImportDatabase("", dynamic_cast<IDifficultyDataSource&>(Configs::LoadAny("config/" + type)));
    };
    Assets::Current().Provide("tables/any.csv", "Letter,Difficulty,Category,Words,Text\nЁ,2,pets,\"Ёж, кот\",text\n\n");
    const auto words = ElementsAre("ёж", "кот");
    // The same row is read by four types. A type without a difficulty or letter of its own fills
    // in a fixed answer: -1 and no letters for categories, 0 for colouring. Words are split at the
    // comma, trimmed and put in lower case.
    EXPECT_THAT(import("MetagameWordsDBSheet").GetDifficultyData(),
                ElementsAre(FieldsAre(ElementsAre("ё"), 2, words, "")));
    EXPECT_THAT(import("MetagameWordsCategoryDBSheet").GetDifficultyData(),
                ElementsAre(FieldsAre(IsEmpty(), -1, words, "pets")));
    EXPECT_THAT(import("MetagameColoringDBSheet").GetDifficultyData(),
                ElementsAre(FieldsAre(ElementsAre("ё"), 0, words, "")));
    EXPECT_THAT(import("MetagameTextDBSheet").GetDifficultyData(), IsEmpty());
}

TEST_F(SheetsTest, ATableThatIsNotUtf8IsRefusedNamingItsLine) {
    Assets::Current().Provide("config/MetagameWordsDBSheet.yaml", "{type: MetagameWordsDBSheet, _table: tables/any}");
    Assets::Current().Provide("tables/any.csv",
                              "Letter,Difficulty,Category,Words,Text\nЛ,2,pets,\"ляг\xff\xfeушка\",x\n");
    EXPECT_THAT(
        [] {
            ImportDatabase("", dynamic_cast<IDifficultyDataSource&>(Configs::LoadAny("config/MetagameWordsDBSheet")));
        },
        testing::ThrowsMessage<ContentError>(HasSubstr("tables/any.csv:2: the text is not valid UTF-8")));
}

TEST_F(SheetsTest, MutatedTablesGiveErrorsNotCrashes) {
    Random random(5);
    const auto mutated = [&](const char* address) {
        std::string text = Assets::Current().Get(address, ".csv").Read().substr(0, 1500);
        for (int edits = random.Range(0, 6); edits > 0; --edits) {
            // The upper bound of Range is exclusive, so 8 must equal the number of pieces here.
            // The zero byte needs the counted constructor, as a plain literal would end at it and
            // give an empty string. The empty piece makes an edit that only deletes.
            const std::string piece[] = {"\"", ",", "\n", "\xD0", "-9", std::string(1, '\0'), text.substr(0, 90), ""};
            text.replace(random.Range(0, int(text.size())), random.Range(0, 4), piece[random.Range(0, 8)]);
        }
        return text;
    };

    int built = 0, refused = 0;
    for (int attempt = 0; attempt < 150; ++attempt) {
        // Only ContentError counts as a refusal; another exception would leave the test body and
        // fail the test.
        try {
            ContentSource source;
            ImportUnits(ReadRows<ContentUnitRow>(mutated("tables/generated/units"), ""), source);
            const Content content(source);
            ++built;
        } catch (const ContentError&) {
            ++refused;
        }
        try {
            const GamesData games(
                {.categories = ReadRows<CategoriesRow>(mutated("tables/games/categories"), ""),
                 .games = ReadRows<MinigameRow>(mutated("tables/games/games"), ""),
                 .trainers = ReadRows<TrainersRow>(mutated("tables/games/lessons"), ""),
                 .trainersGames = ReadRows<TrainersGameRow>(mutated("tables/games/lesson-games"), "")},
                Content({}));
            const RewardsData rewards(
                {.rewards = ReadRows<RewardsRow>(mutated("tables/rewards/order"), ""),
                 .stories = ReadRows<RewardStoriesRow>(mutated("tables/rewards/chapters"), ""),
                 .books = {{RewardType::Story, ReadRows<RewardBooksRow>(mutated("tables/rewards/story-books"), "")}}});
            const RewardsOrder order(rewards, {});
            ++built;
        } catch (const ArgumentError&) {
            ++refused;
        }
    }
    app.TakeErrors();
    // Both outcomes must occur, or the damage was too weak or too strong to test anything.
    EXPECT_GT(built, 0);
    EXPECT_GT(refused, 0);
}

} // namespace
} // namespace Ruridid
