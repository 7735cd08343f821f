/*
 * Tests login, club creation, renaming and developer commands by running the client's own send and
 * receive functions against a local server. Requests go through a GameSession, answers are read by
 * GProtocol into process-wide managers such as UserInfo and CardManager, and the tests compare
 * those with the expected values. A second connection to the server's database sets up states the
 * client cannot ask for. An unknown identifier logs in with code 4 and must create a club before
 * the loads arrive; a known one gets code 0 and the loads at once.
 */
#include "GameSession.h"

#include "base/settings/GameSetting.h"
#include "club/card/PlayerBase.h"
#include "club/roster/Roster.h"
#include "club/stuff/StuffBase.h"
#include "engine/log/Debug.h"
#include "net/requests/GServer.h"
#include "tests/net/LoadFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace GameServiceTestLocal {

namespace {

using DevServerTest::GameSession;
using Net::GProtocol;
using Net::PROTOCOL_TYPE;
using Net::Result;

constexpr std::uint16_t Number(PROTOCOL_TYPE type) { return static_cast<std::uint16_t>(type); }

Net::Body::R_ACCOUNT_LOGIN Login(const std::string& identifier, const std::string& version = "1.0.0") {
    Net::Body::R_ACCOUNT_LOGIN login;
    login.userID = identifier;
    login.version = version;
    login.deviceName = "test-device";
    login.deviceTime = 46000.5;
    return login;
}

// The local server with the client's managers over the sample tables, as after AppData starts.
class GameServiceTest : public NetTest::LoadFixture {
protected:
    void SetUp() override {
        LoadFixture::SetUp();
        StartServer({});
    }
    void TearDown() override {
        // The server goes before the base class cleans up. The send queue belongs to the whole
        // process, so a leftover message would reach the next test.
        server_.reset();
        NetworkManager::Inst().ResetSendQ();
        LoadFixture::TearDown();
    }
    void StartServer(const DevServer::GameRules& rules) {
        // The old server is gone before the new one opens the same folder. The accounts stay in
        // the database, so a test can change the rules and go on with the clubs it made.
        server_.reset();
        auto options = DevServerTest::ServerOptions(folder_.path());
        options.rules = rules;
        server_ = std::make_unique<DevServer::LocalServer>(std::move(options));
    }
    // A second connection to the server's database, for what the tests set up or read back.
    DevServer::Store Database() const { return DevServer::Store(folder_.path() / DevServer::LocalServer::DatabaseName); }

    // Logs the identifier in on a new connection; the login answer's code and, after a code 0,
    // the four loads taken by the client's codecs.
    int LogIn(GameSession& session, const std::string& identifier, const std::string& version = "1.0.0") {
        const auto frames = session.Exchange([&] { return GProtocol::OnSend_R_ACCOUNT_LOGIN(Login(identifier, version)); });
        Net::PacketRead reader = GameSession::Reader(frames.back());
        Net::Body::A_ACCOUNT_LOGIN answer;
        const int code = GProtocol::OnRecv_A_ACCOUNT_LOGIN(reader, answer).server();
        // Where the answer carries a ticket, its address and port must lead back to this same
        // server.
        if (answer.HasTicket()) {
            EXPECT_EQ(answer.address, "127.0.0.1");
            EXPECT_EQ(answer.port, server_->gamePort());
        }
        EXPECT_EQ(reader.Remaining(), 0u);
        // Only code 0 is followed by loads here. After code 4 they come with the creation of the
        // club, and waiting for them now would end in a throw.
        if (code == 0) TakeLoads(session);
        return code;
    }
    void TakeLoads(GameSession& session) {
        PrepareManagers();
        const auto loads = session.ReceiveUntil(Number(PROTOCOL_TYPE::E_LOAD_CARDDATA));
        // ReceiveUntil stops at E_LOAD_CARDDATA, so a count of four also shows that the card load
        // comes last.
        ASSERT_EQ(loads.size(), 4u);
        for (const Net::Frame& frame : loads) {
            Net::PacketRead reader = GameSession::Reader(frame);
            switch (static_cast<PROTOCOL_TYPE>(frame.packetType)) {
                case PROTOCOL_TYPE::E_LOAD_GAMEDATA: GProtocol::OnRecv_E_LOAD_GAMEDATA(reader); break;
                case PROTOCOL_TYPE::E_LOAD_ITEMDATA: GProtocol::OnRecv_E_LOAD_ITEMDATA(reader); break;
                case PROTOCOL_TYPE::E_LOAD_BUFFDATA: GProtocol::OnRecv_E_LOAD_BUFFDATA(reader); break;
                case PROTOCOL_TYPE::E_LOAD_CARDDATA: GProtocol::OnRecv_E_LOAD_CARDDATA(reader); break;
                default: ADD_FAILURE() << frame.packetType;
            }
            // A remainder would mean that the client's reader and the server's writer disagree
            // about the layout of this load.
            EXPECT_EQ(reader.Remaining(), 0u) << frame.packetType;
        }
    }
    // A new account with the club of team group 1, logged in and loaded.
    void NewClub(GameSession& session, const std::string& identifier) {
        // Code 4 is the answer for an identifier without an account, so each test needs an
        // identifier it has not used before.
        ASSERT_EQ(LogIn(session, identifier), 4);
        const auto created = session.Exchange([] { return GProtocol::OnSend_R_ACCOUNT_CREATE(1); });
        Net::PacketRead reader = GameSession::Reader(created.back());
        ASSERT_TRUE(GProtocol::OnRecv_A_ACCOUNT_CREATE(reader).isOK());
        TakeLoads(session);
    }

    // Declared ahead of server_ and therefore destroyed after it, so the folder outlives the
    // server that uses it.
    DevServerTest::TempFolder folder_{"game"};
    std::unique_ptr<DevServer::LocalServer> server_;
};

TEST_F(GameServiceTest, ANewIdentifierCreatesItsClubAndTheNextLoginLoadsIt) {
    GameSession first(server_->gamePort());
    // Switched off first, so that finding it on afterwards can only come from creating the club.
    GameSetting::UpdateSetting(SettingType::UserInfoBoxNoti, false);
    NewClub(first, "id-new-club");
    EXPECT_TRUE(GameSetting::GetSetting_Bool(SettingType::UserInfoBoxNoti));
    EXPECT_TRUE(Net::GServer::isLogin());
    EXPECT_EQ(CardManager::Inst().cardCount(), 26);
    EXPECT_EQ(UserInfo::gameMoney(), 5000);
    const auto roster = UserTeamManager::Inst().FindRoster(1);
    ASSERT_TRUE(roster);
    // The roster lists as many players as there are cards: all 26 of the new club are in the
    // lineup.
    EXPECT_EQ(roster->GetLineupPlayers().size(), 26u);
    EXPECT_EQ(UserTeamManager::Inst().teamGroupTID, 1);
    // The first chapter opens with the club, before the client asks for the campaign.
    {
        // The statement goes back to its store's cache when it ends, so the store outlives it.
        DevServer::Store db = Database();
        DevServer::Statement opened = db.Prepare("SELECT chapter_id FROM campaign_chapters WHERE opened = 1");
        std::vector<int> chapters;
        while (opened.Step()) chapters.push_back(static_cast<int>(opened.Int(0)));
        EXPECT_EQ(chapters, std::vector<int>{1});
    }

    // The first session is still open here, so this also covers a second login while the earlier
    // connection lasts.
    GameSession again(server_->gamePort());
    EXPECT_EQ(LogIn(again, "id-new-club"), 0);
    EXPECT_EQ(CardManager::Inst().cardCount(), 26);
    EXPECT_TRUE(Net::GServer::isLogin());
}

TEST_F(GameServiceTest, TheLoginCodes) {
    {
        GameSession session(server_->gamePort());
        NewClub(session, "id-blocked");
        GameSession other(server_->gamePort());
        NewClub(other, "id-white");
    }
    {
        // The block ends this connection before the servers below are started on the same
        // database.
        DevServer::Store db = Database();
        // Accounts are looked up by what Store::AccountKey makes of the identifier. An update that
        // matched no row would go unnoticed here, but the "blocked" case below would then get 0
        // instead of 3.
        db.Prepare("UPDATE accounts SET blocked = 1 WHERE account_key = ?1").Bind(1, DevServer::Store::AccountKey("id-blocked")).Run();
        db.Prepare("UPDATE accounts SET whitelisted = 1 WHERE account_key = ?1").Bind(1, DevServer::Store::AccountKey("id-white")).Run();
    }
    struct Case {
        const char* what;
        DevServer::GameRules rules;
        std::string identifier;
        std::string version;
        int code;
    };
    // Versions compare number by number: 1.10.0 passes a minimum of 1.2.0 although it sorts before
    // it as text. During maintenance an unknown identifier gets 2 and not 4, so that check comes
    // before the offer to create a club; a whitelisted account gets past it.
    const Case cases[] = {
        {"known", {}, "id-white", "1.0.0", 0},
        {"new", {}, "id-unknown", "1.0.0", 4},
        {"old version", {"1.2.0", false}, "id-white", "1.1.9", 1},
        {"newer version", {"1.2.0", false}, "id-white", "1.10.0", 0},
        {"maintenance", {"", true}, "id-unknown", "1.0.0", 2},
        {"maintenance, whitelisted", {"", true}, "id-white", "1.0.0", 0},
        {"blocked", {}, "id-blocked", "1.0.0", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rules are fixed when a server starts, so each case gets a server of its own over the
        // same accounts.
        StartServer(c.rules);
        GameSession session(server_->gamePort());
        EXPECT_EQ(LogIn(session, c.identifier, c.version), c.code);
    }
}

TEST_F(GameServiceTest, TheIdentifierIsLoggedOnNeitherSide) {
    // Set up before the session, so the handshake and the login are captured too. Client and
    // server run in this one process, which lets a single capture watch both.
    Engine::LogCapture log;
    GameSession session(server_->gamePort());
    NewClub(session, "id-secret-4711");
    // A login is no refusal: the refusal warning stays out of a successful login.
    EXPECT_FALSE(log.Contains(Engine::LogType::Warning, "#Network : OnRecv_"));
    EXPECT_FALSE(log.Contains("id-secret-4711"));
}

TEST_F(GameServiceTest, CreateOfAnUnknownGroupFailsWithCodeOneAfterTheSettingIsSet) {
    GameSession session(server_->gamePort());
    ASSERT_EQ(LogIn(session, "id-group"), 4);
    GameSetting::UpdateSetting(SettingType::UserInfoBoxNoti, false);
    // Group 99 is not a known team group; the server refuses it and the connection stays usable
    // for reading the answer.
    const auto frames = session.Exchange([] { return GProtocol::OnSend_R_ACCOUNT_CREATE(99); });
    Net::PacketRead reader = GameSession::Reader(frames.back());
    EXPECT_EQ(GProtocol::OnRecv_A_ACCOUNT_CREATE(reader).server(), 1);
    EXPECT_EQ(reader.Remaining(), 0u);
    // The setting is on although the creation was refused, so it must not be taken as a sign that
    // a club exists.
    EXPECT_TRUE(GameSetting::GetSetting_Bool(SettingType::UserInfoBoxNoti));
}

// The sample rules: one free change, then 300 cash each.
TEST_F(GameServiceTest, UserNameReadsCashFirstAndAFailureChangesNothing) {
    GameSession session(server_->gamePort());
    NewClub(session, "id-name");
    {
        DevServer::Store db = Database();
        // One earlier change uses up the free one, so the next costs 300. Gold and cash differ,
        // which would show a client that read the two amounts in the wrong order.
        db.Prepare("UPDATE clubs SET gold = 1200, cash = 650, name_changes = 1").Run();
    }
    const auto rename = [&](const std::string& name) {
        const auto frames = session.Exchange([&] { return GProtocol::OnSend_R_USER_NAME(name); });
        Net::PacketRead reader = GameSession::Reader(frames.back());
        const Result result = GProtocol::OnRecv_A_USER_NAME(reader);
        // A refused answer has to be used up by the reader as well, with no amounts left behind
        // the code.
        if (!result.isOK()) {
            EXPECT_EQ(reader.Remaining(), 0u);
        }
        return result.server();
    };
    EXPECT_EQ(rename("  Aces \t"), 0);
    EXPECT_EQ(UserInfo::accountName(), "Aces");
    EXPECT_EQ(UserInfo::gameMoney(), 1200);
    // The first paid change takes 650 - 300 = 350 cash; the gold is left alone.
    EXPECT_EQ(UserInfo::cash(), 350);
    EXPECT_EQ(UserInfo::nameChangeCount(), 2);

    // The first is empty once trimmed, the second has 30 characters. Both get code 7, and the name
    // and the count of changes stay as they were.
    for (const char* refused : {"   ", "a name far too long for a club"}) {
        SCOPED_TRACE(refused);
        EXPECT_EQ(rename(refused), 7);
        EXPECT_EQ(UserInfo::accountName(), "Aces");
        EXPECT_EQ(UserInfo::nameChangeCount(), 2);
    }
    // A name with quotes and SQL in it is stored as it stands.
    EXPECT_EQ(rename("O'Hara;--"), 0);
    EXPECT_EQ(UserInfo::accountName(), "O'Hara;--");
    // 350 - 300 = 50, which also shows that the two refused names cost nothing.
    EXPECT_EQ(UserInfo::cash(), 50);
    // Too little cash for the next change.
    EXPECT_EQ(rename("Owls"), 9);
    EXPECT_EQ(UserInfo::accountName(), "O'Hara;--");

    // Another club's name is refused, whatever the money.
    {
        DevServer::Store db = Database();
        // Enough cash for several changes, so the refusal below can only be about the name. This
        // runs before the other club is inserted and thus touches the player's club alone.
        db.Prepare("UPDATE clubs SET cash = 5000").Run();
        db.Prepare("INSERT INTO accounts (account_key) VALUES ('other')").Run();
        db.Prepare("INSERT INTO clubs (user_key, team_name, team_group, badge_id, gold, cash, created)"
                   " SELECT user_key, 'Hawks', 1, 1, 0, 0, 0 FROM accounts WHERE account_key = 'other'")
            .Run();
    }
    EXPECT_EQ(rename("Hawks"), 10);
    // Only the full name counts as taken; one that merely begins with it is free.
    EXPECT_EQ(rename("Hawks II"), 0);
    // 5000 - 300 = 4700: one change was paid, and the refused "Hawks" cost nothing.
    EXPECT_EQ(UserInfo::cash(), 4700);
}

// The server trims and counts a name as the client does: any white space, UTF-16 units, whatever
// another client sent untrimmed.
TEST_F(GameServiceTest, TheServerTrimsAndCountsANameAsTheClientDoes) {
    GameSession session(server_->gamePort());
    NewClub(session, "id-wide-name");
    {
        DevServer::Store db = Database();
        // Plenty for the accepted names below, so that code 9 for too little cash cannot get in
        // the way.
        db.Prepare("UPDATE clubs SET cash = 5000").Run();
    }
    const auto rename = [&](const std::string& name) {
        // Sent as it stands, past the client's own trimming.
        const auto frames = session.Exchange([&] { return GProtocol::Send(Net::Body::R_USER_NAME{.name = name}); });
        Net::PacketRead reader = GameSession::Reader(frames.back());
        return GProtocol::OnRecv_A_USER_NAME(reader).server();
    };
    struct Case {
        const char* sent;
        int code;
        const char* stored;
    };
    // The cases build on each other: a refused name leaves the one stored by the case before. The
    // sixteen syllables take 48 bytes in UTF-8, so counting bytes would refuse them. The nine
    // emoji take two UTF-16 units each, 18 in all, so counting characters would let them through.
    const Case cases[] = {
        {"\u3000Aces\u00a0", 0, "Aces"},                                  // ideographic and no-break spaces
        {"\u2003\u3000", 7, "Aces"},                                       // nothing but white space
        {"\uac00\uac01\uac02\uac03\uac04\uac05\uac06\uac07\uac08\uac09\uac0a\uac0b\uac0c\uac0d\uac0e\uac0f", 0,
         "\uac00\uac01\uac02\uac03\uac04\uac05\uac06\uac07\uac08\uac09\uac0a\uac0b\uac0c\uac0d\uac0e\uac0f"},  // sixteen units
        {"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600", 7,
         "\uac00\uac01\uac02\uac03\uac04\uac05\uac06\uac07\uac08\uac09\uac0a\uac0b\uac0c\uac0d\uac0e\uac0f"},  // eighteen units
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent);
        EXPECT_EQ(rename(c.sent), c.code);
        // After a refusal this compares with the earlier name, so a client that took over the
        // refused one would be caught.
        EXPECT_EQ(UserInfo::accountName(), c.stored);
    }
}

TEST_F(GameServiceTest, DeveloperCommandsOnlyForDeveloperAccounts) {
    GameSession session(server_->gamePort());
    NewClub(session, "id-dev");
    std::string reply = "untouched";
    auto frames = session.Exchange([] { return GProtocol::OnSend_R_CHEAT("/gold 100"); });
    Net::PacketRead refused = GameSession::Reader(frames.back());
    EXPECT_EQ(GProtocol::OnRecv_A_CHEAT(refused, reply).server(), static_cast<int>(DevServer::GameFailure::NotDeveloper));
    // A refusal leaves the caller's text as it was, so the reply means something only after an
    // accepted command.
    EXPECT_EQ(reply, "untouched");

    // Takes effect on the session already logged in; the same command is sent again without a new
    // login.
    server_->SetDeveloper("id-dev", true);
    frames = session.Exchange([] { return GProtocol::OnSend_R_CHEAT("/gold 100"); });
    Net::PacketRead accepted = GameSession::Reader(frames.back());
    EXPECT_TRUE(GProtocol::OnRecv_A_CHEAT(accepted, reply).isOK());
    // The new club's 5000 plus 100. Had the refused command paid out as well, this would read
    // 5200.
    EXPECT_EQ(reply, "gold 5100");
}

}  // namespace

}  // namespace GameServiceTestLocal
