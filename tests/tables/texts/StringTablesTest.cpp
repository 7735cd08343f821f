/*
 * Checks the text tables: strings in two languages, player names and tips, along with the cleaning
 * of single cells. A test provides CSV text as a bundle file, initializes the singleton table from
 * it and reads it back through static lookups, often while a log capture records what a miss or a
 * bad row reports. Strings and names are cleaned as they are read, tips are kept as written. The
 * last tests load the sample data and compare it with the ids the app uses and with the built-in
 * texts.
 */
#include "tables/card/StringPlayerTBL.h"
#include "tables/texts/StringTBL.h"
#include "tables/texts/StringTipTBL.h"

#include "base/Format.h"
#include "base/TableLoadError.h"
#include "base/TableReader.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/math/Random.h"
#include "tables/texts/StringList.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace StringTablesTestLocal {

namespace {

using Lang = GameSetting::LANGUAGE;

// Starts each test with no rows and no provided files; the missing-file test relies on this, as it
// provides nothing and expects all three tables to fail.
class StringTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        AssetLoader::Destroy();
        DestroyTables();
    }
    void TearDown() override {
        DestroyTables();
        AssetLoader::Destroy();
    }
    static void DestroyTables() {
        StringTBL::Inst().Destroy();
        StringPlayerTBL::Inst().Destroy();
        StringTipTBL::Inst().Destroy();
    }
    // A table file of the bundle group "TBL", replacing what an earlier call gave.
    static void Provide(const std::string& file, std::string_view text) {
        // The unload names no file, so a test that needs two tables initializes the first before
        // it provides the second.
        AssetLoader::UnLoadResc();
        AssetLoader::resc().AddResc("TBL/" + file, std::make_shared<Engine::TextAsset>(file, text));
    }
    static std::string SampleFile(const std::string& relative) {
        std::ifstream in(std::string(VESK_SOURCE_DIR) + "/data/" + relative, std::ios::binary);
        // An ASSERT cannot be used in a function that returns a value. If the file is missing,
        // this records the failure and the caller goes on with an empty string.
        EXPECT_TRUE(in) << relative;
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Lists the ids in the order the table iterates over them, so that tests can compare it with
    // the order in the file.
    static std::vector<int> StringIds() {
        std::vector<int> ids;
        for (const auto& [id, row] : StringTBL::Inst().list().dicData) ids.push_back(id);
        return ids;
    }
};

// An empty cell is stored as no value, while a single blank is kept as text. Two things are
// replaced: a backslash followed by a small n becomes a line break, and the three bytes EF BC 8C
// become a comma and a space. A capital N, a backslash at the end and the cut-off pair EF BC stay
// as they are.
TEST(StringCell, EmptyCellsStayUnsetAndEscapesAreCleaned) {
    struct Case {
        std::string cell;
        std::optional<std::string> stored;
    };
    const Case cases[] = {
        {"", std::nullopt},
        {" ", " "},
        {"첫 줄\\n둘째 줄", "첫 줄\n둘째 줄"},
        {"하나\xEF\xBC\x8C둘", "하나, 둘"},
        {"\\n\xEF\xBC\x8C", "\n, "},
        {"a\\\\nb", "a\\\nb"},  // only the backslash right before the n is taken
        {"\\N stays", "\\N stays"},
        {"ends in \\", "ends in \\"},
        {"cut \xEF\xBC", "cut \xEF\xBC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(CleanStringCell(c.cell), c.stored);
    }
}

TEST_F(StringTablesTest, StringRowsKeepBothLanguagesInFileOrder) {
    Provide("String", "30,셋,三\n10,하나,\n20,,二\n");
    ASSERT_TRUE(StringTBL::Inst().Initialize());
    EXPECT_EQ(StringIds(), (std::vector<int>{30, 10, 20}));
    EXPECT_EQ(StringTBL::Inst().ToString(), "String(3)");
    EXPECT_EQ(StringTBL::GetString(30, Lang::CHI), "三");
    // There is no fallback to the other language: id 10 has a Korean text, yet its empty Chinese
    // cell gives an empty string. The row itself keeps the cell unset, in slot 1, so unset and
    // empty can still be told apart there.
    EXPECT_EQ(StringTBL::GetString(10, Lang::CHI), "");
    EXPECT_FALSE(StringTBL::Inst().list().GetData(10)->szString[1].has_value());

    // The downloaded table never logs a miss.
    Engine::LogCapture log;
    EXPECT_EQ(StringTBL::GetString(99, Lang::KOR), "");
    EXPECT_EQ(log.Entries().size(), 0u);
}

// The list is filled straight from a reader, without the asset loader. Both GetString and GetData
// miss id 99, but only one line is expected, so GetData stays silent even in a list that logs. In
// the error, Test(1) holds the row count and data(99,1) the id and the number of the language, 1
// for CHI.
TEST(StringListLog, AListThatLogsMissesNamesTheIdAndLanguage) {
    StringList list("Test", true);
    const std::string text = "1,하나,一\n";
    TableReader reader;
    ASSERT_TRUE(reader.Open(TextReader(text), ""));
    ASSERT_TRUE(list.LoadData(reader));
    Engine::LogCapture log;
    EXPECT_EQ(list.GetString(1, Lang::CHI), "一");
    EXPECT_EQ(list.GetString(99, Lang::CHI), "");
    EXPECT_EQ(list.GetData(99), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[TBL] Test(1) : data(99,1) is not exists!"});
}

// Reading stops at the second 5. The rows before it stay in the table with the first text for 5,
// and row 7 is not reached, so a caller that catches the error is left with a partly filled table.
TEST_F(StringTablesTest, ADuplicateIdIsReportedAndEndsTheLoad) {
    Provide("String", "5,a,A\n6,b,B\n5,c,C\n7,d,D");
    Engine::LogCapture log;
    EXPECT_THROW(StringTBL::Inst().Initialize(), TableLoadError);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{" [TBL] Same key already exists in the dictionary. ( key = 5 )"});
    EXPECT_EQ(StringIds(), (std::vector<int>{5, 6}));
    EXPECT_EQ(StringTBL::GetString(5, Lang::KOR), "a");
}

// A row needs an id and a cell for each language, even if a cell is empty. A valid first row does
// not save the last text, whose second row has only an id.
TEST_F(StringTablesTest, AShortRowOrANonNumericIdFailsTheLoad) {
    for (const char* text : {"1,only korean", "x,a,b", "1,a,b\n2"}) {
        SCOPED_TRACE(text);
        // Clears what the failed load before may have left; a leftover id 1 could make the last
        // text fail as a duplicate and not for its short row.
        StringTBL::Inst().Destroy();
        Provide("String", text);
        EXPECT_THROW(StringTBL::Inst().Initialize(), TableLoadError);
    }
}

TEST_F(StringTablesTest, AMissingFileFailsWithTheReadersError) {
    Engine::LogCapture log;
    EXPECT_FALSE(StringTBL::Inst().Initialize());
    EXPECT_FALSE(StringPlayerTBL::Inst().Initialize());
    EXPECT_FALSE(StringTipTBL::Inst().Initialize());
    // Other error lines may be logged too, so only those that begin with "Table open" are kept.
    // They are compared in the order of the three Initialize calls.
    std::vector<std::string> openErrors;
    for (const std::string& line : log.Messages(Engine::LogType::Error)) {
        if (line.starts_with("Table open")) openErrors.push_back(line);
    }
    EXPECT_EQ(openErrors, (std::vector<std::string>{"Table open falied! >> file : TBL/String",
                                                    "Table open falied! >> file : TBL/StringPlayer",
                                                    "Table open falied! >> file : TBL/StringTip"}));
}

// The cells are id, full name, short name and back name; a fifth cell, like "extra" here, is
// ignored. The Chinese slot, the type Max and an unknown id each give an empty string, and none of
// them logs.
TEST_F(StringTablesTest, PlayerNamesFillOnlyTheKoreanSlot) {
    Provide("StringPlayer", "300001,김도윤,도윤,KIM D\n300002,이서준\xEF\xBC\x8C주니어,서준,LEE S,extra");
    ASSERT_TRUE(StringPlayerTBL::Inst().Initialize());
    EXPECT_EQ(StringPlayerTBL::Inst().ToString(), "StringPlayerTBL(2)");

    struct Case {
        int id;
        StringPlayerType type;
        Lang language;
        std::string name;
    };
    const Case cases[] = {
        {300001, StringPlayerType::FullName, Lang::KOR, "김도윤"},
        {300001, StringPlayerType::ShortName, Lang::KOR, "도윤"},
        {300001, StringPlayerType::BackName, Lang::KOR, "KIM D"},
        {300002, StringPlayerType::FullName, Lang::KOR, "이서준, 주니어"},
        {300001, StringPlayerType::FullName, Lang::CHI, ""},
        {300001, StringPlayerType::Max, Lang::KOR, ""},
        {300003, StringPlayerType::FullName, Lang::KOR, ""},
    };
    Engine::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(StringPlayerTBL::GetString(c.id, c.type, c.language), c.name);
    }
    EXPECT_EQ(log.Entries().size(), 0u);
}

// Three cells are one too few for a player row. A repeated id ends the load as it does for
// strings, and the first row's names stay readable after the exception.
TEST_F(StringTablesTest, PlayerRowsNeedFourCellsAndUniqueIds) {
    Provide("StringPlayer", "1,a,b");
    EXPECT_THROW(StringPlayerTBL::Inst().Initialize(), TableLoadError);

    StringPlayerTBL::Inst().Destroy();
    Provide("StringPlayer", "1,a,b,c\n1,d,e,f");
    Engine::LogCapture log;
    EXPECT_THROW(StringPlayerTBL::Inst().Initialize(), TableLoadError);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, " [TBL] Same key already exists in the dictionary. ( key = 1 )"));
    EXPECT_EQ(StringPlayerTBL::GetString(1, StringPlayerType::FullName, Lang::KOR), "a");
}

// The tip cells hold the same sequences that CleanStringCell replaces, and both must come back
// unchanged, so the tips do not go through that cleaning.
TEST_F(StringTablesTest, TipsAreKeptAsWrittenAndDrawnFromTheSeededStream) {
    Provide("StringTip", "7,첫 팁\\n그대로\n3,둘째\xEF\xBC\x8C팁\n9,셋째");
    ASSERT_TRUE(StringTipTBL::Inst().Initialize());
    EXPECT_EQ(StringTipTBL::Inst().ToString(), "StringTipTBL(3)");
    EXPECT_EQ(StringTipTBL::Inst().tips()[0].szString, "첫 팁\\n그대로");
    EXPECT_EQ(StringTipTBL::Inst().tips()[1].szString, "둘째\xEF\xBC\x8C팁");

    // The draw is the engine's Range(0, count): the same seed gives the same tips.
    auto draws = [] {
        std::vector<std::string> seen;
        for (int i = 0; i < 12; ++i) seen.emplace_back(StringTipTBL::GetRandomTip());
        return seen;
    };
    Engine::Random::InitState(42);
    const std::vector<std::string> first = draws();
    Engine::Random::InitState(42);
    EXPECT_EQ(draws(), first);
    // Each expected tip takes one number from the stream, so GetRandomTip must take exactly one as
    // well; an extra draw would shift the later picks. The upper bound is exclusive: Range(0, 3)
    // gives an index from 0 to 2 for the three tips.
    Engine::Random::InitState(42);
    std::vector<std::string> expected;
    for (int i = 0; i < 12; ++i) expected.push_back(StringTipTBL::Inst().tips()[Engine::Random::Range(0, 3)].szString);
    EXPECT_EQ(first, expected);
}

// An empty file is a valid table without rows, so Initialize succeeds. TryGetRandom reports the
// lack of tips with a null pointer, and GetRandomTip turns that into an empty string and an error
// line. The capture starts after TryGetRandom, so it holds only what GetRandomTip logs.
TEST_F(StringTablesTest, NoTipsLogTheMissAndGiveNothing) {
    Provide("StringTip", "");
    ASSERT_TRUE(StringTipTBL::Inst().Initialize());
    EXPECT_EQ(StringTipTBL::Inst().TryGetRandom(), nullptr);
    Engine::LogCapture log;
    EXPECT_EQ(StringTipTBL::GetRandomTip(), "");
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[TBL] StringTipTBL(0) : data(random) is not exists!"});
}

// The string ids the app's own code looks up, with the number of arguments each text takes.
struct SampleText {
    int id;
    int arguments;
};
// Both ends of the loops are included: 910253 to 910256 adds four ids. An id that the code starts
// to look up is covered by the sample test only once it is listed here with its argument count.
std::vector<SampleText> TextsTheCodeUses() {
    std::vector<SampleText> texts = {
        {100101, 1},  {100102, 1},  {991001, 2},  {999018, 0},  {1000001, 1}, {1000002, 1}, {1000003, 1},
        {1000004, 1}, {1000005, 2}, {1000006, 2}, {1000007, 2}, {1000011, 1}, {1000012, 2}, {1000013, 2},
        {1000014, 2}, {1002011, 0}, {1010014, 2}, {1021205, 1}, {1050086, 1}, {1050087, 1}, {1050088, 1},
        {1061009, 2}, {1100054, 2}, {1100055, 2}, {1100056, 2}, {1100057, 1}, {1100063, 0}, {1100066, 0},
        {1101010, 0}, {1101011, 0}, {1101012, 0}, {1101013, 1}, {1101014, 1}, {1101015, 1}, {1101016, 0},
        {936331, 0},
    };
    for (int id = 910253; id <= 910256; ++id) texts.push_back({id, 0});
    for (int id = 936364; id <= 936371; ++id) texts.push_back({id, 0});
    for (int id = 1000143; id <= 1000153; ++id) texts.push_back({id, 0});
    for (int id = 1002001; id <= 1002010; ++id) texts.push_back({id, 0});
    for (int id = 1010004; id <= 1010006; ++id) texts.push_back({id, 1});
    for (int id = 1100047; id <= 1100051; ++id) texts.push_back({id, 0});
    for (int id = 1100082; id <= 1100085; ++id) texts.push_back({id, 0});
    return texts;
}

TEST_F(StringTablesTest, TheSampleTextsCoverEveryIdInBothLanguagesAndFormatCleanly) {
    Provide("String", SampleFile("bundles/tbl/String.csv"));
    ASSERT_TRUE(StringTBL::Inst().Initialize());
    StringList builtIn("AppStringTBL", false);
    const std::string builtInText = SampleFile("resources/AppStringTBL.csv");
    TableReader reader;
    ASSERT_TRUE(reader.Open(TextReader(builtInText), ""));
    ASSERT_TRUE(builtIn.LoadData(reader));

    // Opened after the loading, so it counts only what the lookups and Format log. The formatted
    // texts are thrown away, since the error count is the check: placeholders start at {0}, so a
    // text listed with one argument that contains {1} would be counted.
    Engine::LogCapture log;
    for (const SampleText& t : TextsTheCodeUses()) {
        SCOPED_TRACE(t.id);
        for (Lang language : {Lang::KOR, Lang::CHI}) {
            const std::string_view text = StringTBL::GetString(t.id, language);
            EXPECT_FALSE(text.empty());
            // Too many arguments are fine; a placeholder beyond them would log an error.
            if (t.arguments == 2) Text::Format(text, 1, 2);
            if (t.arguments == 1) Text::Format(text, 1);
            if (t.arguments == 0) Text::Format(text);
        }
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);

    // The built-in texts are the downloaded ones the app needs before any bundle.
    ASSERT_GT(builtIn.dicData.size(), 0u);
    // The comparison runs one way: each built-in id must have the same text in the downloaded
    // table in both languages, but a downloaded id without a built-in text is not reported.
    for (const auto& [id, row] : builtIn.dicData) {
        SCOPED_TRACE(id);
        EXPECT_EQ(row.GetString(Lang::KOR), StringTBL::GetString(id, Lang::KOR));
        EXPECT_EQ(row.GetString(Lang::CHI), StringTBL::GetString(id, Lang::CHI));
    }
}

TEST_F(StringTablesTest, TheSamplePlayerNamesAndTipsLoad) {
    Provide("StringPlayer", SampleFile("bundles/tbl/StringPlayer.csv"));
    ASSERT_TRUE(StringPlayerTBL::Inst().Initialize());
    // This drops the player file from the loader, but the names are already parsed, and the checks
    // below read the tables and not the files.
    Provide("StringTip", SampleFile("bundles/tbl/StringTip.csv"));
    ASSERT_TRUE(StringTipTBL::Inst().Initialize());
    EXPECT_GE(StringPlayerTBL::rows().size(), 10u);
    for (const auto& [id, names] : StringPlayerTBL::rows()) {
        SCOPED_TRACE(id);
        for (StringPlayerType type : {StringPlayerType::FullName, StringPlayerType::ShortName, StringPlayerType::BackName}) {
            EXPECT_FALSE(names.GetString(type, Lang::KOR).empty());
        }
    }
    EXPECT_GE(StringTipTBL::Inst().tips().size(), 3u);
}

}  // namespace

}  // namespace StringTablesTestLocal
