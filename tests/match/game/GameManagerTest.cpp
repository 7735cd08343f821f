#include "match/game/GameManager.h"

#include "club/records/UserPlayPattern.h"
#include "match/acts/GameAct.h"
#include "match/acts/Shift.h"
#include "match/data/GameMission.h"
#include "match/game/CoachManager.h"
#include "mechanism/ball/BallManager.h"
#include "tests/match/flow/FlowFixture.h"
#include "tests/mechanism/MechanismFixture.h"
#include "tests/mechanism/HubParts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace FlowTest;

// The hub of these matches has a ball and a defence that writes down what it is told; the
// factories go back to none however the test ends.
class GameManagerTest : public FlowFixture {
protected:
    void SetUp() override {
        mechanism.ball = [] { return std::make_unique<Vesk::Mechanism::BallManager>(); };
        mechanism.defense = [] { return std::make_unique<MechanismTest::FakeDefense>(); };
        FlowFixture::SetUp();
    }
    void TearDown() override {
        FlowFixture::TearDown();
        MechanismTest::TakeJournal();
    }

    // Which data manager the appearance caching was set up with.
    class RecResources : public Match::IMatchResources {
    public:
        explicit RecResources(std::vector<const Match::DataManager*>& seen) : seen_(seen) {}
        void Initialize(const Match::DataManager* dataMgr) override { seen_.push_back(dataMgr); }
        void Destroy() override {}

    private:
        std::vector<const Match::DataManager*>& seen_;
    };

    static std::vector<std::string> DefenseCalls() {
        std::vector<std::string> out;
        for (std::string& line : MechanismTest::TakeJournal()) {
            if (line.rfind("defense.", 0) == 0) out.push_back(std::move(line));
        }
        return out;
    }
};

TEST_F(GameManagerTest, ResetPutsTheShiftBackAfterTheFieldersReset) {
    Match::GameManager& mgr = Start(PlayModuleType::SinglePlay);
    mgr.gameAct()->shift()->shiftFormTID = 4;
    MechanismTest::TakeJournal();
    mgr.OnReset();
    EXPECT_EQ(DefenseCalls(), (std::vector<std::string>{"defense.Reset", "defense.SetFormationShift(4,false)"}));
    EXPECT_EQ(Vesk::Mechanism::Instance::INFO_CONTAINER()->formationID, 4);
}

TEST_F(GameManagerTest, PartsOfAWatchedMatchAndOfASimulation) {
    for (bool simulator : {false, true}) {
        SCOPED_TRACE(simulator);
        std::vector<Match::GameManager*> askedBy;
        Match::MatchPartFactories parts;
        parts.playerMgr = [&askedBy](Match::GameManager* gm) {
            askedBy.push_back(gm);
            return std::make_unique<RecPlayers>();
        };
        std::vector<const Match::DataManager*> cachedFor;
        parts.rescCaching = [&cachedFor] { return std::make_unique<RecResources>(cachedFor); };
        parts.mechanism = MechanismTest::OnlyGiven(mechanism);
        Match::GameManager::SetPartFactories(parts);
        data = std::make_unique<Match::DataManager>(Match::GameMode::Campaign, Match::GameSubMode::Single,
                                                    Match::PlayType::View);
        data->Initialize();
        for (Match::FieldType side : {Match::FieldType::Away, Match::FieldType::Home}) {
            auto info = std::make_shared<Match::TeamInfo>();
            info->fieldType = side;
            data->teamMgr().AddTeam(info);
        }
        ASSERT_TRUE(Match::Instance::Initialize(data.get(), nullptr, simulator));
        Match::GameManager* mgr = Match::Instance::gameMgr();
        EXPECT_EQ(askedBy, std::vector<Match::GameManager*>{mgr});
        EXPECT_NE(mgr->playerMgr(), nullptr);
        // A watched match queues its appearance resources from its own data; a simulation has none.
        EXPECT_EQ(cachedFor, simulator ? std::vector<const Match::DataManager*>{}
                                       : std::vector<const Match::DataManager*>{data.get()});
        EXPECT_NE(mgr->coachMgr(), nullptr);
        EXPECT_EQ(mgr->gameMission(), &data->gameMission());
        EXPECT_EQ(mgr->userPlayPattern() != nullptr, !simulator);
        EXPECT_EQ(mgr->ballMgr(), simulator ? nullptr : Vesk::Mechanism::Instance::BALL_MANAGER());
        mgr->Destroy();
        EXPECT_EQ(mgr->coachMgr(), nullptr);
        EXPECT_EQ(mgr->gameMission(), nullptr);
        EXPECT_EQ(mgr->userPlayPattern(), nullptr);
        EXPECT_EQ(mgr->ballMgr(), nullptr);
        Match::Instance::Destroy();
    }
}

}  // namespace
