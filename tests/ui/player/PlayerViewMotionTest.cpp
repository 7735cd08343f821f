/*
 * Checks PlayerViewMotion's static look-ups against cards built on hand-filled rows: the
 * controller name, the parts role and the left-hand flag a card gets, and the clip names that
 * count as waiting clips. The first test walks one table of cases and builds a fresh row and card
 * for each, setting just the main position and the two hands. The second passes clip names
 * straight in and needs no card.
 */
#include "club/card/PlayerBase.h"
#include "club/card/PlayerHand.h"
#include "engine/log/Debug.h"
#include "tables/card/PlayerTBL.h"
#include "ui/player/PlayerViewMotion.h"

#include <gtest/gtest.h>

#include <string>

namespace PlayerViewMotionTestLocal {

namespace {

using Vesk::Mechanism::E_PLAYER_POSITION;

// Cards of hand-made rows, with no tables loaded: the card's own lookups only log.
class PlayerViewMotionTest : public ::testing::Test {
protected:
    // The console is muted because these cards log on look-ups that find no table. The switch is
    // static, so TearDown has to turn it back on or later tests would run silent.
    void SetUp() override { Engine::Debug::SetConsoleEnabled(false); }
    void TearDown() override { Engine::Debug::SetConsoleEnabled(true); }
};

// Positions 10 to 12 take the controller and the side from throwhand, position 7 from hithand. So
// position 10 with L_Side gives P11000004 and left, while position 7 with LTLH gives B_L although
// its throwhand is R_Over. Both switch hitters stand on the left.
TEST_F(PlayerViewMotionTest, TheHandPicksTheControllerAndThePlayerRowPicksTheRole) {
    struct Case {
        const char* what;
        int mainposition;
        PlayerPitcherHand throwhand;
        PlayerHand hithand;
        std::string controller;
        E_PLAYER_POSITION role;
        bool leftHand;
    };
    const Case cases[] = {
        {"SP over", 10, PlayerPitcherHand::R_Over, PlayerHand::RTRH, "P_R", E_PLAYER_POSITION::ePP_P, false},
        {"RP side", 11, PlayerPitcherHand::R_Side, PlayerHand::RTRH, "P11000001", E_PLAYER_POSITION::ePP_P, false},
        {"RP under", 11, PlayerPitcherHand::R_Under, PlayerHand::RTRH, "P11000002", E_PLAYER_POSITION::ePP_P, false},
        {"CP left over", 12, PlayerPitcherHand::L_Over, PlayerHand::LTLH, "P_L", E_PLAYER_POSITION::ePP_P, true},
        {"SP left side", 10, PlayerPitcherHand::L_Side, PlayerHand::LTLH, "P11000004", E_PLAYER_POSITION::ePP_P, true},
        {"SP left under", 10, PlayerPitcherHand::L_Under, PlayerHand::LTLH, "P11000005", E_PLAYER_POSITION::ePP_P, true},
        // P stands as a pitcher but is dressed as a batter, its hit hand deciding the side.
        {"P, bats right", 1, PlayerPitcherHand::L_Over, PlayerHand::RTRH, "P_L", E_PLAYER_POSITION::ePP_BATTER, false},
        {"P, bats left", 1, PlayerPitcherHand::R_Over, PlayerHand::RTLH, "P_R", E_PLAYER_POSITION::ePP_BATTER, true},
        {"RTRH", 7, PlayerPitcherHand::R_Over, PlayerHand::RTRH, "B_R", E_PLAYER_POSITION::ePP_BATTER, false},
        {"LTRH", 7, PlayerPitcherHand::R_Over, PlayerHand::LTRH, "B_R", E_PLAYER_POSITION::ePP_BATTER, false},
        {"RTLH", 7, PlayerPitcherHand::R_Over, PlayerHand::RTLH, "B_L", E_PLAYER_POSITION::ePP_BATTER, true},
        {"LTLH", 7, PlayerPitcherHand::R_Over, PlayerHand::LTLH, "B_L", E_PLAYER_POSITION::ePP_BATTER, true},
        {"RTBH switch", 7, PlayerPitcherHand::R_Over, PlayerHand::RTBH, "B_L", E_PLAYER_POSITION::ePP_BATTER, true},
        {"LTBH switch", 7, PlayerPitcherHand::R_Over, PlayerHand::LTBH, "B_L", E_PLAYER_POSITION::ePP_BATTER, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The card is given the row's address, so the row is declared first and destroyed last.
        PlayerData row;
        row.mainposition = c.mainposition;
        row.throwhand = static_cast<int>(c.throwhand);
        row.hithand = static_cast<int>(c.hithand);
        const PlayerBase card(&row);
        EXPECT_EQ(PlayerViewMotion::GetControllerName(card), c.controller);
        EXPECT_EQ(PlayerViewMotion::GetPartsRole(card), c.role);
        EXPECT_EQ(PlayerViewMotion::IsLeftHand(card), c.leftHand);
    }
    // The cast gives the null a row pointer's type, so the constructor that takes a row is chosen.
    // Without a row the controller name is empty.
    const PlayerBase noRow(static_cast<const PlayerData*>(nullptr));
    EXPECT_EQ(PlayerViewMotion::GetControllerName(noRow), "");
}

TEST_F(PlayerViewMotionTest, APitcherWaitsWithItsWindUpClipsAndABatterWithEveryClip) {
    // The flag says whether the name is judged as a pitcher's clip. A throwing clip is refused for
    // a pitcher.
    EXPECT_TRUE(PlayerViewMotion::IsWaitClip(true, "P_R_WindUpPosition_Wait_1"));
    EXPECT_FALSE(PlayerViewMotion::IsWaitClip(true, "P_R_throw_1"));
    EXPECT_TRUE(PlayerViewMotion::IsWaitClip(false, "B_L_wait_1"));
}

}  // namespace

}  // namespace PlayerViewMotionTestLocal
