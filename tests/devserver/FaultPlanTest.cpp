/*
 * Checks that the planned server faults can be set from the command line and that each strikes at
 * its moment. The first test only parses arguments; the others start a server with a FaultPlan,
 * send requests through a GameSession, and compare what the client saw with what the database
 * holds. The plan's death handler is replaced by one that notes the reason and throws, so the test
 * process survives and can read the store afterwards.
 */
#include "GameSession.h"

#include "club/campaign/CampaignManager.h"
#include "devserver/DevServerCommand.h"
#include "devserver/FaultPlan.h"
#include "tests/devserver/NewClubFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace FaultPlanTestLocal {

namespace {

using DevServer::FaultPlan;
using DevServerTest::GameSession;
using Net::GProtocol;
using Net::PROTOCOL_TYPE;

TEST(FaultPlan, TheCommandLineTakesOnlyRequestNamesToKillAtAndAnswerNamesToCut) {
    struct Case {
        std::vector<std::string> args;
        bool accepted;
    };
    // Both "--name value" and "--name=value" are accepted, and a kill may go with a cut. Refused
    // are a name of the wrong kind, a number, an unknown name, a missing value and two kills on
    // one line.
    const Case cases[] = {
        {{"--fault-kill-before-commit", "R_CAMPAIGN_STAGE_REWARD"}, true},
        {{"--fault-kill-after-commit=R_CAMPAIGN_STAGE_REWARD"}, true},
        {{"--fault-cut-answer", "A_CAMPAIGN"}, true},
        {{"--fault-kill-after-commit", "R_CAMPAIGN", "--fault-cut-answer", "A_CAMPAIGN"}, true},
        {{"--fault-kill-before-commit", "A_CAMPAIGN"}, false},
        {{"--fault-kill-before-commit", "7600"}, false},
        {{"--fault-kill-after-commit", "R_NO_SUCH_REQUEST"}, false},
        {{"--fault-kill-after-commit"}, false},
        {{"--fault-cut-answer", "R_CAMPAIGN"}, false},
        {{"--fault-cut-answer", "E_LOAD_GAMEDATA"}, false},
        {{"--fault-kill-before-commit", "R_CAMPAIGN", "--fault-kill-after-commit", "R_CAMPAIGN"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : std::string()));
        DevServer::LocalServerOptions options;
        bool help = false;
        // Parse returns the problem as text; an empty text means the arguments were accepted.
        const std::string problem = DevServer::DevServerCommand::Parse(c.args, options, help);
        EXPECT_EQ(problem.empty(), c.accepted) << problem;
        if (c.accepted) {
            EXPECT_TRUE(options.faults.Any());
        }
    }
    EXPECT_FALSE(DevServer::LocalServerOptions().faults.Any());
}

// A new club with stage 1001 cleared (its reward one of item 401), against a server with faults;
// the process's death is a throw, which closes the connection as a dead server would.
class FaultPlanServer : public DevServerTest::NewClubFixture {
protected:
    FaultPlanServer() : NewClubFixture("faults") {}
    void Start(FaultPlan faults) {
        faults.die = [this](const std::string& why) {
            // Noted before the throw, so the reason is there by the time the client sees the
            // connection close.
            deaths_.push_back(why);
            throw std::runtime_error("died: " + why);
        };
        DevServer::LocalServerOptions options = DevServerTest::ServerOptions(folder_.path());
        options.faults = std::move(faults);
        StartClub(std::move(options), "id-faults");
        // Called on the server directly instead of through a client request, so the stage is
        // cleared without using the reward request the kill waits for.
        ASSERT_TRUE(server_->CompleteStage(userKey_, 1001));
    }
    // Reward taken and item 401 held, as the store has them.
    std::pair<int, int> Stored() const {
        // Opens its own connection to the database. The statements are declared after the store
        // and so end before it.
        DevServer::Store db(folder_.path() / DevServer::LocalServer::DatabaseName);
        DevServer::Statement taken = db.Prepare("SELECT reward_taken FROM campaign WHERE user_key = ?1 AND stage_id = 1001");
        taken.Bind(1, userKey_);
        DevServer::Statement held = db.Prepare("SELECT count FROM items WHERE user_key = ?1 AND item_id = 401");
        held.Bind(1, userKey_);
        // -1 means the stage has no row at all, which differs from 0, a cleared stage whose reward
        // is not taken. An item without a row counts as 0 held.
        const int rewardTaken = taken.Step() ? static_cast<int>(taken.Int(0)) : -1;
        return {rewardTaken, held.Step() ? static_cast<int>(held.Int(0)) : 0};
    }

    std::vector<std::string> deaths_;
};

// One moment of death with the {reward taken, item count} pair expected afterwards and the reason
// given to the death handler.
struct KillCase {
    FaultPlan::Kill kill;
    std::pair<int, int> stored;
    const char* death;
};

class KillFault : public FaultPlanServer, public testing::WithParamInterface<KillCase> {};

// Before the commit nothing is stored; after it the claim is; neither sends the answer.
TEST_P(KillFault, TheClaimIsStoredOnlyOnceCommittedAndNeverAnswered) {
    const KillCase& c = GetParam();
    FaultPlan faults;
    // SetKill answers with a problem text as Parse does; empty means the name was taken.
    ASSERT_EQ(faults.SetKill(c.kill, "R_CAMPAIGN_STAGE_REWARD"), "");
    Start(std::move(faults));
    session_->Send([] { return GProtocol::OnSend_R_CAMPAIGN_STAGE_REWARD(1001); });
    EXPECT_FALSE(session_->Receive().has_value());
    // Receive gives nothing after a timeout too, so this check is what shows that the connection
    // really closed.
    EXPECT_TRUE(session_->ClosedByServer());
    EXPECT_EQ(deaths_, std::vector<std::string>{c.death});
    EXPECT_EQ(Stored(), c.stored);
}

// The same claim is killed on either side of the commit: {0, 0} shows that neither the flag nor
// the item was kept, {1, 1} that both were kept together.
INSTANTIATE_TEST_SUITE_P(Moments, KillFault,
                         testing::Values(KillCase{FaultPlan::Kill::BeforeCommit, {0, 0}, "before the commit of R_CAMPAIGN_STAGE_REWARD"},
                                         KillCase{FaultPlan::Kill::AfterCommit, {1, 1}, "after the commit of R_CAMPAIGN_STAGE_REWARD"}));

TEST_F(FaultPlanServer, ACutAnswerFailsTheClientsReaderAndLeavesTheOthersWhole) {
    FaultPlan faults;
    ASSERT_EQ(faults.SetCut("A_CAMPAIGN"), "");
    Start(std::move(faults));
    // The answer's frame still arrives under its own number, or ExchangeLast would throw; it is
    // the body that ends too early, and the reader throws on it.
    Net::PacketRead cut = GameSession::Reader(session_->ExchangeLast(GProtocol::OnSend_R_CAMPAIGN));
    EXPECT_ANY_THROW(GProtocol::OnRecv_A_CAMPAIGN(cut));
    // Asked on the same connection, which shows that the cut did not spoil the framing of later
    // answers.
    Net::PacketRead whole =
        GameSession::Reader(session_->ExchangeLast([] { return GProtocol::OnSend_R_CAMPAIGN_STAGE(1); }));
    EXPECT_TRUE(GProtocol::OnRecv_A_CAMPAIGN_STAGE(whole).isOK());
    EXPECT_EQ(whole.Remaining(), 0u);
    // Both requests only read, so the cleared stage still has its reward waiting.
    EXPECT_EQ(Stored(), (std::pair<int, int>{0, 0}));
}

}  // namespace

}  // namespace FaultPlanTestLocal
