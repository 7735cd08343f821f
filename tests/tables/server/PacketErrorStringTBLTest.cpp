/*
 * Checks a table of error texts looked up by message name, error number and language. Each test
 * hands the loader a CSV text through Provide, loads the singleton and then asks for texts, with a
 * log capture showing which lookups and rows are reported. The last test does the same with the
 * sample file from the source tree and checks every row in it. Table and asset loader are shared
 * by the whole process, so the fixture empties both around each test.
 */
#include "tables/server/PacketErrorStringTBL.h"

#include "base/TableLoadError.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace PacketErrorStringTBLTestLocal {

namespace {

using Lang = GameSetting::LANGUAGE;

class PacketErrorStringTBLTest : public ::testing::Test {
protected:
    // Runs before each test, so a table or asset left by another test in the same process cannot
    // answer a lookup here.
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        AssetLoader::Destroy();
        PacketErrorStringTBL::Inst().Destroy();
    }
    void TearDown() override {
        PacketErrorStringTBL::Inst().Destroy();
        AssetLoader::Destroy();
    }
    static void Provide(std::string_view text) {
        // Drops the earlier asset first, so a second Provide in one test replaces the text under
        // the same path.
        AssetLoader::UnLoadResc();
        AssetLoader::resc().AddResc("TBL/PacketErrorString",
                                    std::make_shared<Engine::TextAsset>("PacketErrorString", text));
    }
};

TEST_F(PacketErrorStringTBLTest, TextsAreGroupedByMessageAndCleaned) {
    Provide(
        "A_PLAYER_LOCK,1,첫째\\n둘째,first\n"
        "A_MAIL_RECV,2,기간\xEF\xBC\x8C만료,\n"
        "A_PLAYER_LOCK,3,셋,three\n");
    ASSERT_TRUE(PacketErrorStringTBL::Inst().Initialize());
    EXPECT_EQ(PacketErrorStringTBL::Inst().ToString(), "PacketErrorStringTBL(2)");

    struct Case {
        const char* name;
        int errorNo;
        Lang language;
        std::string text;
    };
    // A number without a row, an empty cell and a language value outside the known ones all give
    // an empty string.
    const Case cases[] = {
        {"A_PLAYER_LOCK", 1, Lang::KOR, "첫째\n둘째"},
        {"A_PLAYER_LOCK", 3, Lang::CHI, "three"},
        {"A_PLAYER_LOCK", 2, Lang::KOR, ""},
        {"A_MAIL_RECV", 2, Lang::KOR, "기간, 만료"},
        {"A_MAIL_RECV", 2, Lang::CHI, ""},
        {"A_MAIL_RECV", 2, static_cast<Lang>(4), ""},
    };
    Engine::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errorNo);
        EXPECT_EQ(PacketErrorStringTBL::GetString(c.name, c.errorNo, c.language), c.text);
    }
    // Counts entries of every type: once the message name is known, a missing text is not
    // reported, not even as a warning.
    EXPECT_EQ(log.Entries().size(), 0u);

    const PacketErrorStringDataList* list = PacketErrorStringTBL::GetStringList("A_PLAYER_LOCK");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->packetType(), Net::PROTOCOL_TYPE::A_PLAYER_LOCK);
    std::vector<int> numbers;
    for (const auto& [number, row] : list->dicData) numbers.push_back(number);
    // The rows of a message come out in ascending order of their numbers, and number 2 belongs to
    // the other message only.
    EXPECT_EQ(numbers, (std::vector<int>{1, 3}));
}

// An unknown message name is an error, unlike an unknown number under a known name. The (1) in the
// line is the number of messages held.
TEST_F(PacketErrorStringTBLTest, AMessageWithoutRowsIsLogged) {
    Provide("A_PLAYER_LOCK,1,a,b\n");
    ASSERT_TRUE(PacketErrorStringTBL::Inst().Initialize());
    Engine::LogCapture log;
    EXPECT_EQ(PacketErrorStringTBL::GetString("A_MAIL_LIST", 1, Lang::KOR), "");
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[TBL] PacketErrorStringTBL(1) : packetName(A_MAIL_LIST) is not exists!"});
}

TEST_F(PacketErrorStringTBLTest, ARepeatedNumberKeepsTheFirstTextWithAWarning) {
    Provide("A_X,1,first,one\nA_X,1,second,two\nA_X,2,other,\n");
    // Opened before Initialize because the warning is raised while the rows are read.
    Engine::LogCapture log;
    ASSERT_TRUE(PacketErrorStringTBL::Inst().Initialize());
    EXPECT_EQ(log.Messages(Engine::LogType::Warning),
              std::vector<std::string>{"[TBL] PacketErrorString : data(PacketErrorStringDataList,A_X) is not exists!"});
    EXPECT_EQ(PacketErrorStringTBL::GetString("A_X", 1, Lang::KOR), "first");
    // A name that matches no protocol type is still stored and its texts can be found; only
    // packetType stays empty.
    EXPECT_EQ(PacketErrorStringTBL::GetStringList("A_X")->packetType(), std::nullopt);
}

TEST_F(PacketErrorStringTBLTest, ShortRowsAndBadNumbersFailTheLoad) {
    // The first row has three cells where four are needed. An empty fourth cell would do, as in
    // "A_X,2,other," above. The second has a word where the number belongs.
    for (const char* text : {"A_X,1,only korean", "A_X,one,a,b"}) {
        SCOPED_TRACE(text);
        PacketErrorStringTBL::Inst().Destroy();
        Provide(text);
        EXPECT_THROW(PacketErrorStringTBL::Inst().Initialize(), TableLoadError);
    }
}

TEST_F(PacketErrorStringTBLTest, TheSampleTableNamesRealMessages) {
    // Binary mode passes the bytes on as they are in the file, including its line ends.
    std::ifstream in(std::string(VESK_SOURCE_DIR) + "/data/bundles/tbl/PacketErrorString.csv", std::ios::binary);
    ASSERT_TRUE(in);
    Provide(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    Engine::LogCapture log;
    ASSERT_TRUE(PacketErrorStringTBL::Inst().Initialize());
    // Guards the loop at the end, which would pass without checking anything if the table were
    // empty.
    ASSERT_GT(PacketErrorStringTBL::Inst().dicData().size(), 0u);
    // Every key once (a repeat warns on every start), with a line break and a full-width comma
    // to replace.
    EXPECT_TRUE(log.Messages(Engine::LogType::Warning).empty());
    EXPECT_EQ(PacketErrorStringTBL::GetString("A_PLAYER_LOCK", 1, Lang::KOR), "잠글 수 없는 선수입니다.");
    EXPECT_EQ(PacketErrorStringTBL::GetString("A_PLAYER_LOCK", 2, Lang::KOR), "잠금을 바꿀 수 없는 선수입니다.");
    EXPECT_EQ(PacketErrorStringTBL::GetString("A_MAIL_RECV", 2, Lang::KOR),
              "받을 수 있는 우편함이 가득 찼습니다, 정리 후 다시 시도해 주세요.");
    EXPECT_EQ(PacketErrorStringTBL::GetString("A_SHOPPRODUCT_PURCHASE", 255, Lang::CHI), "当前无法购买。\n请稍后再试。");
    for (const auto& [name, list] : PacketErrorStringTBL::Inst().dicData()) {
        SCOPED_TRACE(name);
        // Loading accepts names without a protocol type, so a mistyped message name in the sample
        // data is caught here and not by Initialize.
        EXPECT_TRUE(list.packetType().has_value());
        for (const auto& [number, row] : list.dicData) {
            // An empty text also loads without complaint, so both languages are checked for every
            // row.
            EXPECT_FALSE(row.GetString(Lang::KOR).empty());
            EXPECT_FALSE(row.GetString(Lang::CHI).empty());
        }
    }
}

}  // namespace

}  // namespace PacketErrorStringTBLTestLocal
