/*
 * Checks whose objects a club may use and how long it keeps a bought uniform, by seeding the local
 * server's database with SQL and sending requests through the logged-in session. One fixture adds
 * a second club with its own rows, and its test compares a text snapshot of the tables from before
 * and after the requests. The other follows a uniform from the purchase answer across a new login
 * into the uniform manager. Both run the base set-up first and seed inside StartClub's callback.
 */
#include "StockedClubFixture.h"

#include "base/net/body/SeasonBodies.h"
#include "base/net/body/TeamBodies.h"
#include "club/uniform/TeamUniformBase.h"
#include "club/uniform/TeamUniformManager.h"
#include "club/uniform/TeamUniformUtility.h"
#include "tables/progression/UniformListTBL.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace TeamServiceTestLocal {

namespace {

using DevServerTest::GameSession;
using Net::GProtocol;
using Net::PacketRead;
using Net::Result;

// Another club's uniform, buffs, developments and rosters, named by a request of this club's
// session: each is looked up in the session's own club, so each is refused and the other club
// keeps what it had.
class TeamAccountCheck : public DevServerTest::StockedClubFixture {
protected:
    TeamAccountCheck() : StockedClubFixture("id-team-own", "team-account") {}

    void SetUp() override {
        StockedClubFixture::SetUp();
        StartClub([this](DevServer::Store& db) {
            Net::Body::R_ACCOUNT_LOGIN other = Login();
            other.userID = "id-team-other";
            // The account must exist before the inserts below, because each finds its user_key by
            // a subquery on accounts.
            GameSession(server_->gamePort()).CreateClub(other);
            const std::string owner =
                "(SELECT user_key FROM accounts WHERE account_key = '" + DevServer::Store::AccountKey(other.userID) + "')";
            db.Prepare("INSERT INTO uniforms (user_key, uniform_id, unlimit, seconds, ends_at) SELECT " + owner + ", 13, 2, -1, 0").Run();
            db.Prepare("INSERT INTO team_buffs (user_key, buff_id, state, seconds, ends_at) SELECT " + owner + ", 111101, 1, 0, 0").Run();
            // Still running, with 600 seconds left, so there is something for a finish request to
            // complete.
            db.Prepare("INSERT INTO team_buffs (user_key, buff_id, state, seconds, ends_at) SELECT " + owner +
                       ", 111102, 0, 600, CAST(strftime('%s', 'now') AS INTEGER) + 600")
                .Run();
            // This one ended 60 seconds ago but is still in state 0, so time left to run cannot be
            // the reason for refusing to take it.
            db.Prepare("INSERT INTO team_upgrades (user_key, rune_id, state, seconds, ends_at) SELECT " + owner +
                       ", 101, 0, 0, CAST(strftime('%s', 'now') AS INTEGER) - 60")
                .Run();
            db.Prepare("INSERT INTO club_rosters (user_key, roster_no) SELECT " + owner + ", 2").Run();
        });
    }
};

TEST_F(TeamAccountCheck, ObjectsOfAnotherClubAreNotFoundForThisOne) {
    struct Case {
        const char* what;
        std::function<Result()> send;
    };
    // Only the ids tie these requests to the other club: uniform 13, buffs 111101 and 111102, rune
    // 101 and roster 2. The zero count and item ask to finish at once instead of spending a
    // speed-up item.
    const Case cases[] = {
        {"wear its uniform", [] { return GProtocol::OnSend_R_UNIFORM_EQUIP(13, 1); }},
        {"wear a uniform on its roster", [] { return GProtocol::OnSend_R_UNIFORM_EQUIP(0, 2); }},
        {"put its buff into a slot", [] { return GProtocol::OnSend_R_TEAM_BUFF_SLOT_EQUIP(111101, 1, 0); }},
        {"empty a slot of its roster", [] { return GProtocol::OnSend_R_TEAM_BUFF_SLOT_UNEQUIP(2, 0); }},
        {"finish its buff's development", [] { return GProtocol::OnSend_R_TEAM_BUFF_FAST_PRODUCT(111102, 0, 0); }},
        {"take its rune", [] { return GProtocol::OnSend_R_TEAM_UPGRADE_UPDATE(101); }},
        {"play the season with its roster", [] { return GProtocol::OnSend_R_SEASON_UPDATE_ROSTERNO(2); }},
    };
    const auto owned = [this] {
        DevServer::Store db(folder_.path() / DevServer::LocalServer::DatabaseName);
        // No WHERE clause, so a change to either club shows. Uniforms are only counted, and
        // wearing one would show in a roster's uniform_id; finishing buff 111102 would alter its
        // "111102:0" entry.
        DevServer::Statement rows = db.Prepare(
            "SELECT (SELECT COUNT(*) FROM uniforms) || ' ' || (SELECT group_concat(buff_id || ':' || state) FROM team_buffs)"
            " || ' ' || (SELECT group_concat(rune_id || ':' || state) FROM team_upgrades) || ' ' ||"
            " (SELECT group_concat(user_key || ':' || roster_no || ':' || uniform_id || ':' || buff0) FROM club_rosters)");
        return rows.Step() ? rows.Text(0) : std::string();
    };
    const std::string before = owned();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PacketRead reader = GameSession::Reader(session_->ExchangeLast(c.send));
        const Result result(reader, 0);
        EXPECT_FALSE(result.isOK());
        // A failure raised on the client alone would not do: the answer must carry a server code.
        EXPECT_NE(result.server(), 0);
    }
    EXPECT_EQ(owned(), before);
}

// The club's own uniform bought for a week is held for that week: the next login reads it
// limited, as the server keeps it, not for ever.
class TeamUniformLimit : public DevServerTest::StockedClubFixture {
protected:
    TeamUniformLimit() : StockedClubFixture("id-uniform-limit", "uniform-limit") {}
    void SetUp() override {
        StockedClubFixture::SetUp();
        StartClub([](DevServer::Store& db) { db.Prepare("UPDATE clubs SET gold = 10000, cash = 1000").Run(); });
    }
};

TEST_F(TeamUniformLimit, TheDefaultUniformBoughtForAWeekStaysLimitedAfterTheNextLogin) {
    const UniformListData* own = TeamUniform::Utility::FindTeamUniform(0);
    ASSERT_NE(own, nullptr);
    std::shared_ptr<TeamUniformBase> bought;
    PacketRead reader = GameSession::Reader(session_->ExchangeLast([&] { return GProtocol::OnSend_R_UNIFORM_BUY(own->tID, 7); }));
    ASSERT_TRUE(GProtocol::OnRecv_A_UNIFORM_BUY(reader, bought).isOK());
    ASSERT_TRUE(bought);
    EXPECT_FALSE(bought->isUnlimited);

    // The timer and the limit must now come from what the server stored, so the uniform is fetched
    // again instead of reusing the purchase's object.
    Relogin();
    const auto held = TeamUniformManager::Inst().GetUniform(own->tID);
    ASSERT_TRUE(held);
    EXPECT_FALSE(held->isUnlimited);
    EXPECT_TRUE(held->isHave());
    // Seven days are 604800 seconds and the bound is 518400, which leaves a day's slack for the
    // time the test takes.
    EXPECT_GT(held->expireTimer.totalSeconds(), 6 * 86400.0);
}

}  // namespace

}  // namespace TeamServiceTestLocal
