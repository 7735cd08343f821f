/*
 * Checks how a server answer, held as a server type, a packet number, a server code and a client
 * code, is judged, named and turned into text. The two plain tests need no tables. The fixture
 * tests write a small built-in text table to a temporary folder and hand the server tables to the
 * asset loader, so a code can be followed through the tables to its fallback texts. The tables are
 * shared singletons, so the fixture destroys them before and after each test, and a test that
 * wants the server texts loads them itself.
 */
#include "tables/server/Result.h"

#include <gtest/gtest.h>

#include <string>

namespace ResultTestLocal {

namespace {

using Net::Result;
using Net::SERVER_TYPE;

// isServerOK looks at the server code alone and isClientOK at the client code alone, while isOK
// needs both to be OK. Failed and Locked are client-side results, so their server half stays OK;
// server code 3 leaves the client half OK.
TEST(NetResult, TheCodesSayWhatSucceeded) {
    struct Case {
        const char* what;
        Result result;
        bool ok;
        bool serverOK;
        bool clientOK;
    };
    const Case cases[] = {
        {"OK", Result::OK, true, true, true},
        {"Failed", Result::Failed, false, true, false},
        {"Locked", Result::Locked, false, true, false},
        {"server code 3", Result(SERVER_TYPE::GSERVER, 7201, 3, 0), false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.result.isOK(), c.ok);
        EXPECT_EQ(c.result.isServerOK(), c.serverOK);
        EXPECT_EQ(c.result.isClientOK(), c.clientOK);
    }
    // 0xFFFF is 65535 and 0xFFFE is 65534, the numbers that show up as C65535 and C65534 in the
    // messages tested below.
    EXPECT_EQ(Result::Failed.client(), 0xFFFF);
    EXPECT_EQ(Result::Locked.client(), 0xFFFE);
}

// The server type selects the set of names: 10001 is A_CHEAT for GSERVER but R_ACCOUNT_LOGIN for
// ASERVER. A number without a name is printed as digits, as 7015 and -1 show. SERVER_MAX gives
// just "-", even for 7201, which has a name under GSERVER.
TEST(NetResult, PacketNameQualifiesTheMessageByItsServer) {
    struct Case {
        Result result;
        std::string name;
    };
    const Case cases[] = {
        {Result::OK, "PROTOCOL_TYPE.-1"},
        {Result(SERVER_TYPE::GSERVER, 7201, 0, 0), "PROTOCOL_TYPE.A_PLAYER_LOCK"},
        {Result(SERVER_TYPE::GSERVER, 10001, 0, 0), "PROTOCOL_TYPE.A_CHEAT"},
        {Result(SERVER_TYPE::GSERVER, 7015, 0, 0), "PROTOCOL_TYPE.7015"},
        {Result(SERVER_TYPE::ASERVER, 10001, 0, 0), "PROTOCOL_TYPE_AX.R_ACCOUNT_LOGIN"},
        {Result(SERVER_TYPE::ASERVER, 10072, 0, 0), "PROTOCOL_TYPE_AX.NOT_USED_10044"},
        {Result(SERVER_TYPE::SERVER_MAX, 7201, 0, 0), "-"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result.packetName(), c.name);
}

}  // namespace

}  // namespace ResultTestLocal

#include "base/TableLoadError.h"
#include "base/net/PacketRead.h"
#include "base/settings/GameSetting.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/Resources.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "tables/server/PacketErrorStringTBL.h"
#include "tables/server/ServerAlertStringTBL.h"
#include "tables/texts/AppString.h"
#include "tables/texts/StringTBL.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <vector>

namespace ResultTestLocal {

namespace {

using Net::Result;
using Net::SERVER_TYPE;

// The built-in texts in a temporary resource folder, the two server text tables as downloaded.
class ResultTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        AssetLoader::Destroy();
        DestroyTables();
        // The process id and the test name keep the folder apart from those of other tests and
        // parallel runs; a leftover with the same name is removed before use.
        root_ = std::filesystem::temp_directory_path() /
                ("vesk-result-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        previousRoot_ = Engine::Resources::root();
        Engine::Resources::SetRoot(root_);
        GameSetting::Language = GameSetting::LANGUAGE::KOR;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Refresh and Initialize look for it. 999018 is the heading of a built message, 991001 the
        // last-resort text with the packet name as {0} and the server code as {1}, and 4 a text
        // found by server code 4.
        std::ofstream(root_ / "AppStringTBL.csv", std::ios::binary)
            << "999018,처리 실패,failed\n991001,{0} 알 수 없음 ({1}),{0} unknown ({1})\n4,내장 사,built-in 4\n";
        Engine::Resources::Refresh();
        ASSERT_TRUE(AppString::Initialize());
    }
    void TearDown() override {
        DestroyTables();
        AppString::Destroy();
        AssetLoader::Destroy();
        // The shared root goes back first, so Resources does not point at a folder that is about
        // to be deleted.
        Engine::Resources::SetRoot(previousRoot_);
        std::filesystem::remove_all(root_);
        Engine::Debug::SetConsoleEnabled(true);
    }
    static void DestroyTables() {
        StringTBL::Inst().Destroy();
        PacketErrorStringTBL::Inst().Destroy();
        ServerAlertStringTBL::Inst().Destroy();
    }
    static void Provide(const std::string& file, std::string_view text) {
        AssetLoader::resc().AddResc("TBL/" + file, std::make_shared<Engine::TextAsset>(file, text));
    }
    // A failed ASSERT returns only from this function, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop too. Alert 3 has a text, alert 5 exists with an empty one,
    // and 4 has no row, which lets the cases tell a missing alert from an empty one.
    static void LoadServerTexts() {
        Provide("ServerAlertString", "3,처리할 수 없는 상태,1\n5,,0\n");
        Provide("PacketErrorString", "A_PLAYER_LOCK,3,잠금 불가,cannot lock\nR_ACCOUNT_LOGIN,2,대전 로그인 실패,login failed\n");
        ASSERT_TRUE(ServerAlertStringTBL::Inst().Initialize());
        ASSERT_TRUE(PacketErrorStringTBL::Inst().Initialize());
    }

    std::filesystem::path root_;
    std::filesystem::path previousRoot_;
};

// GetMessage uses the alert text of the server code, or else builds a line from the packet name
// and the code, marked S for server and C for client. ToString tries the packet error text, then
// the app string with the server code as id, then 991001. Code 5 takes both fallbacks: its alert
// is empty, so the message ends in S5, and with no text of its own, ToString fills 991001 with
// A_PLAYER_LOCK and 5. Code 201 has a name, which replaces the S and number.
TEST_F(ResultTextTest, MessageAndTextOfEachServerAndCodeKind) {
    ASSERT_NO_FATAL_FAILURE(LoadServerTexts());
    struct Case {
        const char* what;
        Result result;
        std::string message;
        std::string text;
    };
    const Case cases[] = {
        {"server code with an alert", Result(SERVER_TYPE::GSERVER, 7201, 3, 0), "처리할 수 없는 상태", "잠금 불가"},
        {"server code without an alert, falling back to the app strings", Result(SERVER_TYPE::GSERVER, 7201, 4, 0),
         "처리 실패 ( PROTOCOL_TYPE.A_PLAYER_LOCK :: S4 )", "내장 사"},
        {"an empty alert, a named code, then 991001", Result(SERVER_TYPE::GSERVER, 7201, 5, 0),
         "처리 실패 ( PROTOCOL_TYPE.A_PLAYER_LOCK :: S5 )", "A_PLAYER_LOCK 알 수 없음 (5)"},
        {"a named code", Result(SERVER_TYPE::GSERVER, 7013, 201, 0),
         "처리 실패 ( PROTOCOL_TYPE.A_USER_NAME :: SS_PLAYER_IS_MAILSEND )", "A_USER_NAME 알 수 없음 (201)"},
        {"Locked", Result::Locked, "해당 패킷이 잠겨있습니다. ( C65534 )", "-1 알 수 없음 (0)"},
        {"Failed", Result::Failed, "처리 실패 ( PROTOCOL_TYPE.-1 :: C65535 )", "-1 알 수 없음 (0)"},
        {"OK", Result::OK, "처리 실패 ( PROTOCOL_TYPE.-1 )", "-1 알 수 없음 (0)"},
        {"match server", Result(SERVER_TYPE::ASERVER, 10001, 2, 0), "처리 실패 ( PROTOCOL_TYPE_AX.R_ACCOUNT_LOGIN :: S2 )",
         "대전 로그인 실패"},
        {"no server", Result(SERVER_TYPE::SERVER_MAX, 7201, 3, 0), "처리할 수 없는 상태", "- 알 수 없음 (3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.result.GetMessage(), c.message);
        EXPECT_EQ(c.result.ToString(), c.text);
    }
}

TEST_F(ResultTextTest, AnAnswerStartsWithItsResultByte) {
    // The result takes its server type and packet number from the reader and consumes one byte as
    // the server code: of {3, 9} the 3 is taken and the 9 stays, hence one byte remaining.
    Net::PacketRead reader(SERVER_TYPE::ASERVER, 7201, {3, 9});
    const Result read(reader, 0);
    EXPECT_EQ(read.server(), 3);
    EXPECT_EQ(read.returnCode(), static_cast<Net::ReturnCode>(3));
    EXPECT_EQ(read.serverType, SERVER_TYPE::ASERVER);
    EXPECT_EQ(read.packetNo, 7201);
    EXPECT_FALSE(read.isOK());
    EXPECT_TRUE(read.isClientOK());
    EXPECT_EQ(reader.Remaining(), 1u);

    // When the server code is passed in, no byte is read, so Remaining stays at 1; the packet
    // number still comes from the reader.
    const Result given(reader, 7, Result::ClientLocked);
    EXPECT_EQ(reader.Remaining(), 1u);
    EXPECT_EQ(given.server(), 7);
    EXPECT_EQ(given.client(), Result::ClientLocked);
    EXPECT_EQ(given.packetNo, 7201);

    // Without a result byte the constructor throws, so a cut-off answer cannot pass for code 0,
    // which means success.
    Net::PacketRead empty(SERVER_TYPE::GSERVER, 7201, {});
    EXPECT_THROW(Result(empty, 0), Net::EndOfStreamException);
}

// Server code 10000 is logged and 9999 is not; of the client codes, Locked is logged and Failed is
// not. For 10000 the alert miss comes before the network line, because the message is looked up
// while the line is built. The (2) in the miss is the number of alert rows loaded.
TEST_F(ResultTextTest, LogReportsLargeServerCodesAndClientCodesOtherThanFailed) {
    ASSERT_NO_FATAL_FAILURE(LoadServerTexts());
    struct Case {
        Result result;
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {Result(SERVER_TYPE::GSERVER, 7201, 10000, 0),
         {"[TBL] ServerAlertStringTBL(2) : ServerAlertString(10000) is not exists!",
          "[NETWORK] 처리 실패 ( PROTOCOL_TYPE.A_PLAYER_LOCK :: SE_UNKNOWN ) >> PROTOCOL_TYPE.A_PLAYER_LOCK :: ( S10000, C0 )"}},
        {Result::Locked, {"[NETWORK] 해당 패킷이 잠겨있습니다. ( C65534 ) >> PROTOCOL_TYPE.-1 :: ( S0, C65534 )"}},
        {Result(SERVER_TYPE::GSERVER, 7201, 9999, 0), {}},
        {Result::Failed, {}},
        {Result::OK, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result.server());
        Engine::LogCapture log;
        c.result.Log();
        EXPECT_EQ(log.Messages(Engine::LogType::Error), c.errors);
    }
    Engine::LogCapture log;
    // DefaultMessage is checked through its error line, which gives the code's name and number.
    // The exact comparison also shows that it logs no alert miss for 21703.
    Result(SERVER_TYPE::GSERVER, 7201, 21703, 0).DefaultMessage();
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[NET] (PROTOCOL_TYPE.A_PLAYER_LOCK) Result code is [ E_EMBLEM_ALREADY_EQUIP ( 21703 ) ] "});
}

TEST_F(ResultTextTest, ServerAlertLoads) {
    Engine::LogCapture log;
    // A table that was not provided makes Initialize return false, while the repeated id 3 below
    // makes it throw, so callers meet two kinds of failure.
    EXPECT_FALSE(ServerAlertStringTBL::Inst().Initialize());

    Provide("ServerAlertString", "3,첫째,1\n4,둘째,0\n3,다시,1\n");
    EXPECT_THROW(ServerAlertStringTBL::Inst().Initialize(), TableLoadError);

    // Both the rows and the provided text are dropped, so that the sample file is read in place of
    // the text with the repeated id.
    ServerAlertStringTBL::Inst().Destroy();
    AssetLoader::UnLoadResc();
    std::ifstream in(std::string(VESK_SOURCE_DIR) + "/data/bundles/tbl/ServerAlertString.csv", std::ios::binary);
    ASSERT_TRUE(in);
    Provide("ServerAlertString", std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    ASSERT_TRUE(ServerAlertStringTBL::Inst().Initialize());
    // The devserver's fallback answer and every code that fits a result byte have a text.
    for (int code : {3, 101, 201, 202, 203, 255}) EXPECT_FALSE(ServerAlertStringTBL::GetString(code).empty()) << code;
    EXPECT_EQ(ServerAlertStringTBL::Inst().ToString(),
              "ServerAlertStringTBL(" + std::to_string(ServerAlertStringTBL::Inst().dicData().size()) + ")");
}

}  // namespace

}  // namespace ResultTestLocal
