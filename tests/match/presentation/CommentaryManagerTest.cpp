#include "tests/tables/MatchTableFixture.h"

#include "engine/math/Random.h"
#include "match/presentation/CommentaryFunc.h"
#include "match/presentation/CommentaryManager.h"
#include "tables/presentation/CommentatorListTBL.h"
#include "tables/presentation/CommentatorTBL.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace CommentaryManagerTestLocal {

namespace {

using Match::CommentaryFunc;
using Match::CommentaryManager;
using Match::CommentaryMatchView;

// Situations and their groups: Strike 5, Ball 5, Pitching 3, Homerun 9, Hit 9 (draws nothing),
// Foul 5 (two groups, one of them empty).
constexpr const char* commentator =
    "Strike,s,5,1,2\n"
    "Ball,b,5,3\n"
    "Pitching,p,3,4\n"
    "Homerun,h,9,5\n"
    "Hit,x,9,6,0,-1\n"
    "Foul,f,5,77,3\n";
constexpr const char* commentatorList =
    "1,strike_a,Strike,Random,0\n"
    "2,strike_b,Strike,OutCount,0\n"
    "2,strike_c,Strike,OutCount,2\n"
    "3,ball_a,Ball,Random,0\n"
    "4,pitch_a,Pitching,Random,0\n"
    "5,hr_a,Homerun,Random,0\n"
    "5,hr_b,Homerun,Random,0\n"
    "5,hr_c,Homerun,Random,0\n"
    "6,never_a,Hit,DefenderCatch,0\n"
    "6,never_b,Hit,StealFail,0\n"
    "6,never_c,Hit,MatchType,1\n";

// The commentary manager over the tables above, a voice the test starts and ends, a forced
// random pick and a match view the test edits.
class CommentaryManagerTest : public MatchTableFixture {
protected:
    void SetUp() override {
        MatchTableFixture::SetUp();
        Provide("Commentator", commentator);
        Provide("CommentatorList", commentatorList);
        ASSERT_TRUE(CommentatorTBL::Inst().Initialize());
        ASSERT_TRUE(CommentatorListTBL::Inst().Initialize());
        mgr = std::make_unique<CommentaryManager>(
            [this](const std::string& file) {
                if (failPlay) throw std::runtime_error("no voice");
                played.push_back(file);
                playing = true;
            },
            [this] { return playing; }, [this] { return hasMatch ? &view : nullptr; },
            [this](int min, int max) {
                ranges.emplace_back(min, max);
                return pick;
            });
    }
    void TearDown() override {
        CommentatorTBL::Inst().Destroy();
        CommentatorListTBL::Inst().Destroy();
        MatchTableFixture::TearDown();
    }

    // The voice ends its file and a frame passes.
    void EndFileAndStep() {
        playing = false;
        mgr->Update();
    }

    CommentaryMatchView view;
    bool hasMatch = true;
    bool playing = false;
    bool failPlay = false;
    int pick = 0;
    std::vector<std::string> played;
    std::vector<std::pair<int, int>> ranges;
    std::unique_ptr<CommentaryManager> mgr;
};

TEST_F(CommentaryManagerTest, SecondRequestInAFrameFollowsPriority) {
    struct Case {
        const char* name;
        CommentarySituation second;
        std::vector<std::string> played;
        std::vector<std::string> queued;
        int priority;
    };
    const std::vector<Case> cases = {
        {"equal replaces", CommentarySituation::Ball, {"strike_a", "ball_a"}, {}, 5},
        {"lower is dropped", CommentarySituation::Pitching, {"strike_a"}, {"strike_b"}, 5},
        {"higher replaces", CommentarySituation::Homerun, {"strike_a", "hr_a"}, {}, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mgr->StopSound();
        played.clear();
        mgr->PlayCommentary(CommentarySituation::Strike);
        mgr->PlayCommentary(c.second);
        EXPECT_EQ(played, c.played);
        EXPECT_EQ(std::vector<std::string>(mgr->playList().begin(), mgr->playList().end()), c.queued);
        EXPECT_EQ(mgr->curSoundPriority(), c.priority);
    }
}

TEST_F(CommentaryManagerTest, EmptyDrawLeavesTheChainInProgress) {
    mgr->PlayCommentary(CommentarySituation::Strike);
    Engine::LogCapture log;
    mgr->PlayCommentary(CommentarySituation::Hit);  // higher priority, but every candidate fails
    EXPECT_EQ(played, (std::vector<std::string>{"strike_a"}));
    EXPECT_EQ(mgr->playList().size(), 1u);
    EXPECT_EQ(mgr->curSoundPriority(), 5);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(CommentaryManagerTest, ChainAdvancesOneFileAfterAnotherThenResets) {
    view.outs = 2;
    mgr->PlayCommentary(CommentarySituation::Strike);
    EXPECT_EQ(played, (std::vector<std::string>{"strike_a"}));
    mgr->Update();  // still speaking
    EXPECT_EQ(played.size(), 1u);
    EXPECT_EQ(ranges, (std::vector<std::pair<int, int>>{{0, 1}, {0, 1}}));  // one passing candidate each
    EndFileAndStep();
    EXPECT_EQ(played, (std::vector<std::string>{"strike_a", "strike_c"}));
    EXPECT_EQ(mgr->curSoundPriority(), 5);
    EndFileAndStep();
    EXPECT_EQ(mgr->curSoundPriority(), 0);
    // Idle again: a request of any priority is taken.
    mgr->PlayCommentary(CommentarySituation::Pitching);
    EXPECT_EQ(played.back(), "pitch_a");
    EXPECT_EQ(mgr->curSoundPriority(), 3);
}

TEST_F(CommentaryManagerTest, MissingGroupIsLoggedAndTheOthersStillPlay) {
    Engine::LogCapture log;
    mgr->PlayCommentary(CommentarySituation::Foul);
    EXPECT_EQ(played, (std::vector<std::string>{"ball_a"}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "groupTID(77) is not exists!"));
    mgr->PlayCommentary(CommentarySituation::SwingOut);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "type(SwingOut) is not exists!"));
    EXPECT_EQ(played.size(), 1u);
}

TEST_F(CommentaryManagerTest, DrawPicksAmongPassingCandidatesInFileOrder) {
    for (int i : {0, 1, 2}) {
        pick = i;
        EXPECT_EQ(mgr->GetCommentary(5), std::vector<std::string>({"hr_a", "hr_b", "hr_c"})[i]);
    }
    EXPECT_EQ(ranges, (std::vector<std::pair<int, int>>{{0, 3}, {0, 3}, {0, 3}}));
    pick = 3;  // a source out of range gives nothing rather than a read past the list
    EXPECT_EQ(mgr->GetCommentary(5), "");
    EXPECT_EQ(mgr->GetCommentary(6), "");
}

TEST_F(CommentaryManagerTest, SeededDrawSpreadsOverTheCandidates) {
    Engine::Random::InitState(11);
    CommentaryManager seeded({}, {}, [this] { return &view; });
    std::map<std::string, int> counts;
    for (int i = 0; i < 300; ++i) ++counts[seeded.GetCommentary(5)];
    ASSERT_EQ(counts.size(), 3u);
    for (const auto& [name, n] : counts) {
        SCOPED_TRACE(name);
        EXPECT_GT(n, 60);
        EXPECT_LT(n, 140);
    }
}

TEST_F(CommentaryManagerTest, WithoutAMatchNothingIsChosen) {
    hasMatch = false;
    mgr->PlayCommentary(CommentarySituation::Strike);
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(mgr->curSoundPriority(), 0);
}

TEST_F(CommentaryManagerTest, FailedPlayKeepsTheQueueForTheNextFrame) {
    failPlay = true;
    mgr->PlayCommentary(CommentarySituation::Ball);
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(mgr->playList().size(), 1u);
    failPlay = false;
    mgr->Update();
    EXPECT_EQ(played, (std::vector<std::string>{"ball_a"}));
    EXPECT_TRUE(mgr->playList().empty());
}

TEST_F(CommentaryManagerTest, UpdateWaitsWithoutCallbacks) {
    CommentaryManager mute({}, [] { return false; }, [this] { return &view; });
    mute.PlayCommentary(CommentarySituation::Ball);
    EXPECT_EQ(mute.playList().size(), 1u);  // nothing can play it
    mute.Update();
    EXPECT_EQ(mute.playList().size(), 1u);
    EXPECT_EQ(mute.curSoundPriority(), 5);
}

}  // namespace

}  // namespace CommentaryManagerTestLocal
