#include "match/acts/ChangeManager.h"
#include "match/state/GameInfo.h"
#include "match/state/Player.h"
#include "match/state/Team.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/hub/Instance.h"
#include "tests/match/acts/ActsFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace ChangeManagerCodesTestLocal {

namespace {

using Match::ChangeManager;

// The ninth batter of each club is a pitcher by card; the bench and the bullpen as each test
// asks.
class ChangeManagerCodes : public ActsTest::ActsFixture {
protected:
    static constexpr int PitcherBatter = 1108, Bench = 1120, Reliever = 1121;

    void Begin(bool bench, bool reliever) {
        for (int tid : {Bench, Reliever}) stats[tid] = std::vector<int>(10, 50);
        mainPos = {{PitcherBatter, PlayerPosition::SP}, {Reliever, PlayerPosition::RP},
                   {ActsTest::PitcherCard, PlayerPosition::SP}};
        extendRoster = [this, bench, reliever](Match::TeamInfo& team, bool) {
            if (bench) team.players.push_back(Card(Bench, 9, PlayerPosition::Max));
            if (reliever) team.players.push_back(Card(Reliever, 19, PlayerPosition::RP));
        };
        Start();
    }
    int BattingPitcherCode(bool bottom) {
        if (bottom) mgr->gameInfo()->ChangeInning();
        mgr->attackTeam()->SetBattingOrder(8);
        Match::Player* batter = mgr->attackTeam()->curBatter();
        if (!batter) return -1;
        // He stands at the plate: his figure has the batter's role.
        Engine::GameObject* model = Engine::GameObject::Create("figure");
        Vesk::Mechanism::Actor* actor = Vesk::Mechanism::Instance::CreateActor(
            batter->isHomeTeam, batter->cardTID(), model, Vesk::Mechanism::E_PLAYER_POSITION::ePP_BATTER, false,
            Vesk::Mechanism::PlayerPitcherHand::R_Over, nullptr, 0, 1, batter->cardTID());
        if (!actor || !batter->Initialize(actor, false)) return -1;
        ChangeManager manager(mgr.get());
        return manager.Start(true);
    }
};

TEST_F(ChangeManagerCodes, BattingPitcherWaitsForTheBottomOfTheFirst) {
    Begin(true, false);
    EXPECT_EQ(BattingPitcherCode(false), ChangeManager::NotNow);
    // The home club bats next and has no reliever to bring in for him.
    EXPECT_EQ(BattingPitcherCode(true), ChangeManager::NoSubPitcher);
}

TEST_F(ChangeManagerCodes, BattingPitcherWithAReliever) {
    Begin(true, true);
    EXPECT_EQ(BattingPitcherCode(true), ChangeManager::Allowed);
}

TEST_F(ChangeManagerCodes, NoBenchAndNoMatch) {
    Begin(false, true);
    EXPECT_EQ(BattingPitcherCode(true), ChangeManager::NoSubstitute);
    ChangeManager detached;
    EXPECT_EQ(detached.Start(true), ChangeManager::NoData);
    EXPECT_FALSE(detached.isStart());
}

TEST(ChangeManagerTest, AChangedPlayerFoundAtHisOwnSlotEndsTheWalk) {
    // 20 stayed where he was: no change record for him, and no endless walk.
    std::vector<int> cur = {20, 10};
    std::vector<int> org = {20, 10};
    std::vector<Match::ChangeData> list;
    EXPECT_EQ(ChangeManager::FindChangedPlayers(1, &list, &cur, &org, 0, 20), -1);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(org, (std::vector<int>{20, 10}));
}

}  // namespace

}  // namespace ChangeManagerCodesTestLocal
