/*
 * Drives one MatchInfo through full updates, partial refreshes and upserts, then reads the result
 * back through its lookups and screen texts. The fixture pins the process-wide wall clock to a
 * virtual time, so timer values can be compared exactly, and resets it after each test. Tests
 * needing a complete picture start from FullUpdate, which sends the match state first and then the
 * away and home teams in that order.
 */
#include "club/roster/MatchInfo.h"

#include "engine/log/Debug.h"
#include "engine/platform/WallClock.h"

#include <gtest/gtest.h>

#include <vector>

namespace MatchInfoTestLocal {

namespace {

using Match::GameMode;
using Match::InningType;
using Match::MatchInfo;

class MatchInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::WallClock::Reset();
        Engine::WallClock::FollowVirtualClock(true);
        Engine::WallClock::Set(Engine::DateTime(2026, 3, 1, 12, 0, 0, Engine::DateTimeKind::Utc));
    }
    void TearDown() override { Engine::WallClock::Reset(); }

    // The last argument of UpdateTeam is the pitch count that PitchText shows later. Buff ids
    // derive from the team id, so team 11 gets 111 to 114 and two teams cannot be mixed up
    // unnoticed.
    static MatchInfo::Team Team(int id, int pitches) {
        MatchInfo::Team team;
        team.UpdateTeam(id, id + 1, id + 2, 0, pitches);
        for (int buff = 1; buff <= 4; ++buff) team.UpdateBuff(id * 10 + buff);
        return team;
    }

    // A full picture as the match-information event carries it.
    static void FullUpdate(MatchInfo& info, int away, int home) {
        // CountText turns the counts 1, 2, 1 into "2-1  1 OUT". The 3 is the play speed and 65'500
        // the play time in milliseconds.
        info.UpdateInfo(5, InningType::Bottom, 1, 2, 1, 3, 65'500, 45000.5);
        info.UpdateTeam(Team(away, 40));
        info.UpdateTeam(Team(home, 55));
    }

    MatchInfo info{GameMode::Season};
};

}  // namespace

TEST_F(MatchInfoTest, FullUpdateReplacesTheTeamsAndStartsTheTimerAtThePlayTime) {
    EXPECT_FALSE(info.isValid());
    FullUpdate(info, 11, 22);
    FullUpdate(info, 33, 44);
    ASSERT_TRUE(info.isValid());
    std::vector<int> ids;
    for (const auto& team : *info.lstTeam) ids.push_back(team.teamID);
    EXPECT_EQ(ids, (std::vector<int>{33, 44}));
    EXPECT_EQ(info.FindTeam(11), nullptr);
    // The away team was sent first and bats in the top half, so the bottom half yields the second
    // team, 44, as attacker and leaves 33 defending.
    EXPECT_EQ(info.FindTeam(InningType::Bottom)->teamID, 44);
    EXPECT_EQ(info.FindAtkTeam()->teamID, 44);
    EXPECT_EQ(info.FindDefTeam()->teamID, 33);
    EXPECT_EQ(info.info.playTime, 65);
    EXPECT_EQ(info.info.playSpeed, 3);
    EXPECT_DOUBLE_EQ(info.info.startTime, 45000.5);
    EXPECT_EQ(info.info.tTimer.totalSeconds(), 65.0);
}

TEST_F(MatchInfoTest, PlayTimeIsWholeSecondsOfTheMilliseconds) {
    struct Case { int ms; int seconds; };
    // 2999 and 3000 sit on both sides of a second boundary: the remainder is dropped, not rounded,
    // so 2999 ms gives 2.
    for (const Case c : {Case{2999, 2}, Case{3000, 3}, Case{999, 0}, Case{0, 0}}) {
        SCOPED_TRACE(c.ms);
        info.info.Refresh(1, InningType::Top, 0, 0, 0, c.ms);
        EXPECT_EQ(info.info.playTime, c.seconds);
    }
}

TEST_F(MatchInfoTest, RefreshKeepsSpeedDateAndTimer) {
    FullUpdate(info, 11, 22);
    // Ten virtual seconds pass before the refresh. The timer therefore reads 65 + 10 = 75,
    // although the refresh itself carries a play time of 200 seconds.
    Engine::WallClock::Set(Engine::WallClock::UtcNow().AddSeconds(10));
    info.RefreshInfo(6, InningType::Top, 2, 0, 2, 200'000);
    EXPECT_EQ(info.info.inningNo, 6);
    EXPECT_EQ(info.info.inningType, InningType::Top);
    EXPECT_EQ(info.info.playTime, 200);
    EXPECT_EQ(info.info.playSpeed, 3);
    EXPECT_DOUBLE_EQ(info.info.startTime, 45000.5);
    EXPECT_EQ(info.info.tTimer.totalSeconds(), 75.0);  // counts on from the full update
    EXPECT_EQ(info.FindAtkTeam()->teamID, 11);
}

TEST_F(MatchInfoTest, ScoresAndRunnersAreUpserted) {
    EXPECT_EQ(info.FindScore(InningType::Bottom), 0);
    EXPECT_EQ(info.FindScore(1, InningType::Top), nullptr);
    info.UpdateScore(1, InningType::Top, 2);
    info.UpdateScore(1, InningType::Bottom, 1);
    info.UpdateScore(2, InningType::Top, 3);
    // Inning and half together form the key, so this replaces the 2 stored above instead of adding
    // a row. The top total becomes 4 + 3 = 7.
    info.UpdateScore(1, InningType::Top, 4);
    EXPECT_EQ(*info.lstScore, (std::vector<MatchInfo::Score>{
                                  {InningType::Top, 1, 4}, {InningType::Bottom, 1, 1}, {InningType::Top, 2, 3}}));
    EXPECT_EQ(info.FindScore(InningType::Top), 7);
    EXPECT_EQ(info.FindScore(InningType::Bottom), 1);

    info.UpdateRunner(1, 900, 101);
    // A player id of 0 keeps the entry for base 3 in the list, yet HasRunner(3) reports the base
    // as empty.
    info.UpdateRunner(3, 900, 0);
    info.UpdateRunner(1, 901, 102);
    EXPECT_EQ(*info.lstRunner, (std::vector<MatchInfo::Runner>{{1, 102, 901}, {3, 0, 900}}));
    EXPECT_TRUE(info.HasRunner(1));
    EXPECT_FALSE(info.HasRunner(2));
    EXPECT_FALSE(info.HasRunner(3));
}

TEST_F(MatchInfoTest, OutOfRangeServerValuesAreLoggedAndSkipped) {
    Engine::LogCapture capture;
    info.UpdateRunner(0, 1, 2);
    info.UpdateRunner(4, 1, 2);
    info.UpdateScore(1, static_cast<InningType>(7), 3);
    EXPECT_EQ(info.FindTeam(static_cast<InningType>(-1)), nullptr);
    info.UpdateInfo(1, static_cast<InningType>(9), 0, 0, 0, 1, 0, 0.0);
    EXPECT_FALSE(info.lstRunner.has_value());
    EXPECT_FALSE(info.lstScore.has_value());
    EXPECT_EQ(info.info.inningType, InningType::Top);
    // One error for each of the five calls above. The count is read before the last lookup, which
    // is therefore not part of it.
    EXPECT_EQ(capture.Count(Engine::LogType::Error), 5u);
    EXPECT_EQ(info.FindTeam(InningType::Bottom), nullptr);  // no teams yet: none, no crash
}

TEST_F(MatchInfoTest, TeamsFindTheirPlayersAndCurrentSlots) {
    MatchInfo::Team team = Team(11, 0);
    team.UpdatePlayer({.playerID = 7, .teamID = 11, .pos = 2, .idx = 1});
    team.UpdatePlayer({.playerID = 8, .teamID = 11, .pos = 3, .idx = 2});
    // Only the current slot moves to 9; the position the player was entered with stays 3.
    team.FindPlayer(8)->UpdateLineUp(9, 8);
    EXPECT_EQ(team.FindPlayer(8)->current_pos, 9);
    EXPECT_EQ(team.FindPlayer(8)->pos, 3);
    EXPECT_EQ(team.FindPlayer(99), nullptr);
    EXPECT_EQ(*team.lstBuff, (std::vector<int>{111, 112, 113, 114}));
}

TEST_F(MatchInfoTest, SeasonScreenTexts) {
    EXPECT_EQ(info.PitchText(), "PITCH : 0");
    FullUpdate(info, 11, 22);
    EXPECT_EQ(info.CountText(), "2-1  1 OUT");
    EXPECT_EQ(info.PitchText(), "PITCH : 40");  // the bottom half: the away side pitches
    // Entry 0 is the away team, the one pitching in the bottom half, so its new count of 41
    // reaches the text.
    info.lstTeam->at(0).Refresh(4, 41);
    EXPECT_EQ(info.PitchText(), "PITCH : 41");
}

}  // namespace MatchInfoTestLocal
