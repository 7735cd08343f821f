/*
 * Looks up display texts through Utility and checks each step of the fallback: the downloaded
 * table, then the built-in list, then the id written as digits. Errors, player names, tips and
 * language names have their own variants of that chain. The tables and the language settings are
 * global state, so the fixture resets them around each test. A test first fills the built-in list
 * with BuiltIn and the tables with Downloaded, then asks for texts and compares the result and
 * often the log.
 */
#include "core/app/Utility.h"

#include "core/assets/AssetLoader.h"
#include "engine/asset/Resources.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/math/Random.h"
#include "tables/card/StringPlayerTBL.h"
#include "tables/server/PacketErrorStringTBL.h"
#include "tables/server/Result.h"
#include "tables/texts/AppString.h"
#include "tables/texts/StringTBL.h"
#include "tables/texts/StringTipTBL.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace TextLookupTestLocal {

namespace {

using Lang = GameSetting::LANGUAGE;
namespace Utility = Manage::Utility;

// The downloaded tables given as text, the built-in texts in a temporary resource folder.
class TextLookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        AssetLoader::Destroy();
        DestroyTables();
        // The process id and the test name keep tests that run at the same time in separate
        // folders.
        root_ = std::filesystem::temp_directory_path() /
                ("vesk-text-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that ended early may have left a folder of the same name, with an old list in it.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        // Has to be read before SetRoot replaces it, since TearDown puts this value back.
        previousRoot_ = Engine::Resources::root();
        Engine::Resources::SetRoot(root_);
        GameSetting::Language = Lang::KOR;
        GameSetting::Name_Language = Lang::KOR;
    }
    void TearDown() override {
        DestroyTables();
        AppString::Destroy();
        AssetLoader::Destroy();
        // The old root comes back before the temporary folder is deleted, so the resources never
        // point at a folder that is gone.
        Engine::Resources::SetRoot(previousRoot_);
        std::filesystem::remove_all(root_);
        GameSetting::Language = Lang::KOR;
        GameSetting::Name_Language = Lang::KOR;
    }
    // These tables are singletons and would carry rows into the next test. The built-in list is
    // not among them; TearDown empties it separately.
    static void DestroyTables() {
        StringTBL::Inst().Destroy();
        StringPlayerTBL::Inst().Destroy();
        StringTipTBL::Inst().Destroy();
        PacketErrorStringTBL::Inst().Destroy();
    }

    // Replaces the built-in list with the given rows of id, Korean text and Chinese text. A failed
    // ASSERT here leaves only this helper, and the calling test goes on.
    void BuiltIn(std::string_view text) {
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // Refresh and Initialize look for it.
        std::ofstream(root_ / "AppStringTBL.csv", std::ios::binary) << text;
        Engine::Resources::Refresh();
        ASSERT_TRUE(AppString::Initialize());
    }
    // Loads one table from text instead of a download. The file name has to be the one that Table
    // asks the loader for under "TBL/".
    template <class Table>
    static void Downloaded(const std::string& file, std::string_view text) {
        // The cache keeps the first asset under a key, so an older text of the same name has to go
        // before the new one is added.
        AssetLoader::UnLoadResc();
        AssetLoader::resc().AddResc("TBL/" + file, std::make_shared<Engine::TextAsset>(file, text));
        ASSERT_TRUE(Table::Inst().Initialize());
    }

    std::filesystem::path root_;
    std::filesystem::path previousRoot_;
};

// An empty cell counts as missing for its language only: 200 is found downloaded in Korean but
// falls through to the built-in list in Chinese. A language outside the enum finds nothing in
// either list, so id 100 comes back as "100".
TEST_F(TextLookupTest, ATextComesFromTheDownloadedTableThenTheBuiltInThenTheDigits) {
    BuiltIn("100,내장 백,built-in 100\n200,내장 이백,built-in 200\n300,내장 삼백,built-in 300\n");
    Downloaded<StringTBL>("String", "100,받은 백,downloaded 100\n200,받은 이백,\n400,,\n");
    struct Case {
        int id;
        Lang language;
        std::string text;
    };
    const Case cases[] = {
        {100, Lang::KOR, "받은 백"},
        {100, Lang::CHI, "downloaded 100"},
        {200, Lang::CHI, "built-in 200"},  // the downloaded Chinese cell is empty
        {300, Lang::KOR, "내장 삼백"},
        {400, Lang::KOR, "400"},  // both cells empty, not in the built-in list
        {1000001, Lang::CHI, "1000001"},
        {100, static_cast<Lang>(7), "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Utility::GetString(c.id, c.language), c.text);
    }
    // Without a language argument the lookup follows this setting. It stays Chinese for the rest
    // of the test, hence "built-in 100" at the end.
    GameSetting::Language = Lang::CHI;
    EXPECT_EQ(Utility::GetString(200), "built-in 200");

    // Once the downloaded tables are emptied (a login), the built-in list answers alone.
    StringTBL::Inst().Destroy();
    EXPECT_EQ(Utility::GetString(100), "built-in 100");
}

// Three loads in a row on one fixture: no file, a good file, then a file with a repeated id. The
// later steps depend on what the earlier ones left behind.
TEST_F(TextLookupTest, TheBuiltInListLoadsOrReportsWhyNot) {
    {
        Engine::LogCapture log;
        // The resource folder is still empty here. The failure gives two errors, one from opening
        // the file and one from the list itself.
        EXPECT_FALSE(AppString::Initialize());
        EXPECT_EQ(log.Messages(Engine::LogType::Error),
                  (std::vector<std::string>{"Table open falied! >> file : AppStringTBL", "[TBL] AppStringTBL load failed!"}));
    }
    {
        Engine::LogCapture log;
        BuiltIn("1,a,A\n2,b,B\n");
        EXPECT_EQ(log.Messages(Engine::LogType::Info),
                  std::vector<std::string>{"[TBL] Table load complete! : AppStringTBL(2)"});
    }
    {
        // A duplicate id: the rows before it stay, and the next start finds an earlier load cleared.
        std::ofstream(root_ / "AppStringTBL.csv", std::ios::binary) << "3,c,C\n3,d,D\n";
        Engine::Resources::Refresh();
        Engine::LogCapture log;
        // Called directly because BuiltIn asserts success, and this load has to fail.
        EXPECT_FALSE(AppString::Initialize());
        const auto errors = log.Messages(Engine::LogType::Error);
        // The count is fatal because the checks below index into the list. The middle message is
        // not compared.
        ASSERT_EQ(errors.size(), 3u);
        EXPECT_EQ(errors[0], " [TBL] Same key already exists in the dictionary. ( key = 3 )");
        EXPECT_EQ(errors[2], "[TBL] AppStringTBL load failed!");
        // The first row with id 3 was stored before the second was refused. Id 1 came from the
        // previous load, which was cleared, so it falls back to its digits.
        EXPECT_EQ(Utility::GetString(3), "c");
        EXPECT_EQ(Utility::GetString(1), "1");
    }
}

TEST_F(TextLookupTest, FormatTextsTakeTheCompositeSpecifiers) {
    // A plain comma would end the CSV cell, so the rows write the full-width comma (EF BC 8C in
    // UTF-8) and the lookup gives a comma and a space, as in "007, 10,000". The literal breaks
    // before the 5 because a hex escape takes in each hex digit that follows and would swallow it.
    BuiltIn(
        "1,{0:n0} 골드,\n2,{0:D2}:{1:D2},\n3,{0:F1}%,\n4,[{0:X2}{1:X2}{2:X2}]{3}[-],\n5,|{0\xEF\xBC\x8C" "5}|{1\xEF\xBC\x8C-4}|,\n"
        "6,{{{0}}},\n7,{0:n2},\n8,{0:0.},\n9,{1} 그리고 {0},\n10,{0:D3}\xEF\xBC\x8C{1:n0},\n");
    struct Case {
        std::string got;
        std::string expected;
    };
    // The results are computed while this array is built. 149, 210 and 255 become 95, D2 and FF;
    // 2.5 rounds away from zero to 3, where rounding to even would give 2. Doubled braces print as
    // single ones. Id 77 has no text, so its digits serve as the format and the argument goes
    // unused.
    const Case cases[] = {
        {Utility::GetStringFormat(1, 1234567), "1,234,567 골드"},
        {Utility::GetStringFormat(2, 5, 7), "05:07"},
        {Utility::GetStringFormat(3, 12.345f), "12.3%"},
        {Utility::GetStringFormat(4, 149, 210, 255, "Home"), "[95D2FF]Home[-]"},
        {Utility::GetStringFormat(5, "ab", "c"), "|   ab|c   |"},
        {Utility::GetStringFormat(6, 3), "{3}"},
        {Utility::GetStringFormat(7, -1234.5), "-1,234.50"},
        {Utility::GetStringFormat(8, 2.5), "3"},
        {Utility::GetStringFormat(9, "a", "b"), "b 그리고 a"},
        {Utility::GetStringFormat(10, 7, 10000), "007, 10,000"},
        {Utility::GetStringFormat(77, 1), "77"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

// Id 1 asks for a second argument that is not passed, and the brace in id 2 never closes. The text
// then comes back whole and unformatted: even {0}, which has its argument, stays as written.
TEST_F(TextLookupTest, APlaceholderWithoutItsArgumentIsLoggedAndTheTextKept) {
    BuiltIn("1,{0}분 {1}초,\n2,{0:n0 열린 괄호,\n");
    for (int id : {1, 2}) {
        SCOPED_TRACE(id);
        Engine::LogCapture log;
        EXPECT_EQ(Utility::GetStringFormat(id, 5), Utility::GetString(id));
        EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    }
}


// A screen that asks for a missing text every frame would otherwise flood the log, and every
// lookup of the miss would pay for the line.
TEST_F(TextLookupTest, AMissingTextIsLoggedOnceForEachIdAndLanguageUntilTheTextsLoadAgain) {
    BuiltIn("100,내장 백,\n");
    Engine::LogCapture log;
    // Each pass has three misses and one hit, so nine misses have to produce just three warnings.
    // Id 100 is missing in Chinese alone, which shows that id and language are remembered
    // together. In the messages 0 is Korean and 1 is Chinese.
    for (int pass = 0; pass < 3; ++pass) {
        EXPECT_EQ(Utility::GetString(555, Lang::KOR), "555");
        EXPECT_EQ(Utility::GetString(555, Lang::CHI), "555");
        EXPECT_EQ(Utility::GetString(100, Lang::CHI), "100");
        EXPECT_EQ(Utility::GetString(100, Lang::KOR), "내장 백");
    }
    EXPECT_EQ(log.Messages(Engine::LogType::Warning),
              (std::vector<std::string>{"[String] text(555,0) is missing", "[String] text(555,1) is missing",
                                        "[String] text(100,1) is missing"}));

    // The next login loads the texts again, and what is still missing is said again.
    log.Clear();
    // Loading the same list again clears the memory of reported misses, so the next miss is logged
    // although nothing changed in the texts.
    BuiltIn("100,내장 백,\n");
    EXPECT_EQ(Utility::GetString(555, Lang::KOR), "555");
    EXPECT_EQ(log.Messages(Engine::LogType::Warning), (std::vector<std::string>{"[String] text(555,0) is missing"}));
}
// Sets up both sources of error texts. The built-in list has a text for error number 2 and, under
// 991001, the generic text that takes the message name and the error number. The downloaded rows
// hold message name, error number, Korean and Chinese.
class ErrorTextTest : public TextLookupTest {
protected:
    void SetUp() override {
        TextLookupTest::SetUp();
        BuiltIn("2,내장 오류 이,\n991001,{0} 알 수 없음 ({1}),{0} unknown ({1})\n");
        Downloaded<PacketErrorStringTBL>("PacketErrorString",
                                         "A_PLAYER_LOCK,1,잠금 실패,lock failed\n"
                                         "A_PLAYER_LOCK,4,,only chinese\n"
                                         "A_ACCOUNT_LOGIN,7,로그인 실패,login failed\n");
    }
};

// Error 2 has no row for A_PLAYER_LOCK, so built-in id 2 answers. Error 4 has a row, but its
// Korean cell is empty and there is no built-in id 4, so the generic text is filled with the name
// and 4.
TEST_F(ErrorTextTest, AServerErrorFallsBackToTheBuiltInNumberThenToTheGenericText) {
    struct Case {
        std::string name;
        int errorNo;
        Lang language;
        std::string text;
    };
    const Case cases[] = {
        {"A_PLAYER_LOCK", 1, Lang::KOR, "잠금 실패"},
        {"A_PLAYER_LOCK", 1, Lang::CHI, "lock failed"},
        {"A_PLAYER_LOCK", 2, Lang::KOR, "내장 오류 이"},
        {"A_PLAYER_LOCK", 4, Lang::KOR, "A_PLAYER_LOCK 알 수 없음 (4)"},
        {"A_PLAYER_LOCK", 3, Lang::KOR, "A_PLAYER_LOCK 알 수 없음 (3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errorNo);
        Engine::LogCapture log;
        EXPECT_EQ(Utility::GetString(c.name, c.errorNo, c.language), c.text);
        // A missing error number under a known message name is an ordinary fallback and logs no
        // error. Only an unknown name does, as checked below.
        EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    }

    Engine::LogCapture log;
    EXPECT_EQ(Utility::GetString("A_MAIL_LIST", 1), "A_MAIL_LIST 알 수 없음 (1)");
    // The (2) counts message names, not rows: three rows were loaded under two names.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[TBL] PacketErrorStringTBL(2) : packetName(A_MAIL_LIST) is not exists!"});
}

// Message enums and results are turned into a message name first and then go through the same
// lookup as a plain name.
TEST_F(ErrorTextTest, MessageNumbersAndResultsNameTheirMessage) {
    using Net::PROTOCOL_TYPE;
    using Net::PROTOCOL_TYPE_AX;
    using Net::Result;
    using Net::SERVER_TYPE;
    EXPECT_EQ(Utility::GetString(PROTOCOL_TYPE::A_PLAYER_LOCK, 1), "잠금 실패");
    EXPECT_EQ(Utility::GetString(PROTOCOL_TYPE::A_ACCOUNT_LOGIN, 7, Lang::CHI), "login failed");

    struct Case {
        Result result;
        std::string text;
    };
    // The second argument is the message number and the third the error number. Which name a
    // number gets depends on the server, and a server value outside the known ones gives "-" in
    // place of a name. 65535 prints unchanged, not as a negative number.
    const Case cases[] = {
        {Result(SERVER_TYPE::GSERVER, 7201, 1, 0), "잠금 실패"},
        {Result(SERVER_TYPE::GSERVER, 7201, 2, 0), "내장 오류 이"},
        // The match server's 10002 is its A_ACCOUNT_LOGIN, looked up under that name.
        {Result(SERVER_TYPE::ASERVER, 10002, 9, 0), "A_ACCOUNT_LOGIN 알 수 없음 (9)"},
        {Result(SERVER_TYPE::SERVER_MAX, 7201, 1, 0), "- 알 수 없음 (1)"},
        {Result(static_cast<SERVER_TYPE>(5), 7002, 65535, 0), "- 알 수 없음 (65535)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result.packetName());
        EXPECT_EQ(Utility::GetString(c.result), c.text);
        // A result describes itself with the same text, in the language currently set.
        EXPECT_EQ(c.result.ToString(), c.text);
    }
    EXPECT_EQ(Utility::GetString(PROTOCOL_TYPE_AX::A_ACCOUNT_LOGIN, 7), "로그인 실패");
    // This message has a name but no rows in the table, so the generic text still shows the name.
    EXPECT_EQ(Utility::GetString(PROTOCOL_TYPE_AX::E_MATCH_INFO, 7), "E_MATCH_INFO 알 수 없음 (7)");
}

// The row ends after its third name, so there is no Chinese short name and the Korean short name
// answers. An unknown player gives the digits, and so does Max, which is not a kind of name.
TEST_F(TextLookupTest, APlayerNameFallsBackToTheKoreanSlotBeforeTheDigits) {
    Downloaded<StringPlayerTBL>("StringPlayer", "300001,김도윤,도윤,KIM D\n");
    GameSetting::Name_Language = Lang::CHI;
    EXPECT_EQ(Utility::GetPlayerString(300001, StringPlayerType::ShortName), "도윤");
    EXPECT_EQ(Utility::GetPlayerString(300002, StringPlayerType::FullName), "300002");
    EXPECT_EQ(Utility::GetPlayerString(300001, StringPlayerType::Max), "300001");
    // The lookup in AppString answers a miss with an empty string; the digits are added by
    // Utility.
    EXPECT_EQ(AppString::GetPlayerString(300001, StringPlayerType::FullName, Lang::CHI), "");
}

TEST_F(TextLookupTest, TipsComeFromTheTipTable) {
    Downloaded<StringTipTBL>("StringTip", "1,하나\n2,둘\n");
    // A fixed seed makes the pick repeatable, but either tip is accepted, so the test does not
    // depend on the generator's sequence.
    Engine::Random::InitState(3);
    const std::string tip = Utility::GetRandomStringTip();
    EXPECT_TRUE(tip == "하나" || tip == "둘") << tip;

    StringTipTBL::Inst().Destroy();
    Engine::LogCapture log;
    // Tips have no built-in list and no digits to fall back on: an empty table gives an empty
    // string and an error.
    EXPECT_EQ(Utility::GetRandomStringTip(), "");
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "data(random) is not exists!"));
}

// The language names are texts themselves, so Korean is named "한국어" or "韩语" depending on the
// current language. Another language value is looked up as id 0, which has no text here and so
// prints "0".
TEST_F(TextLookupTest, LanguageNamesUseTheirTextsAndIdZeroForOthers) {
    BuiltIn("1100063,한국어,韩语\n1100066,중국어,中文\n");
    EXPECT_EQ(Utility::GetLanguageName(Lang::KOR), "한국어");
    EXPECT_EQ(Utility::GetLanguageName(Lang::CHI), "중국어");
    EXPECT_EQ(Utility::GetLanguageName(static_cast<Lang>(5)), "0");
    GameSetting::Language = Lang::CHI;
    EXPECT_EQ(Utility::GetLanguageName(Lang::KOR), "韩语");
}

}  // namespace

}  // namespace TextLookupTestLocal
