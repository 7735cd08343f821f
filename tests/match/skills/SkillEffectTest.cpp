/*
 * Checks what happens after a skill fires: which players it targets, which effect records the
 * manager keeps, how those records count towards their end, and how a statistic effect is given
 * and taken back. Skills are loaded as text tables before the match starts, and the manager is
 * created once the positions are taken. From there Take fires a skill and adds its records to the
 * manager's list, Refresh with a state number advances or removes them, and Counters reads what is
 * left. The records stay in the order in which they were added, and the expected counter lists
 * rely on that.
 */
#include "match/skills/SkillEffectListInfo.h"

#include "club/card/PlayerBaseStatus.h"
#include "core/app/Utility.h"
#include "match/skills/SkillEffectStatInfo.h"
#include "match/skills/SkillInfo.h"
#include "match/skills/SkillManager.h"
#include "match/skills/SkillNetEffectInfo.h"
#include "match/skills/SkillSingleEffectInfo.h"
#include "tests/match/skills/SkillTestSupport.h"

namespace SkillEffectTestLocal {

namespace {

using namespace SkillTest;
using Match::Player;
using Match::SkillManager;
using A = Skill::ActionType;

class SkillEffectTest : public SkillFixture {
protected:
    void SetUp() override {
        SkillFixture::SetUp();
        // Skill id 9100 + action type counts that unit with limit 1; 9200 + limit counts strikes.
        std::string list = SkillRow(9001, 901, 951, 2, 1) + SkillRow(9011, 901, 959, 1, 1);
        // The arguments of SkillRow are skill id, condition id, effect id, counting unit and
        // limit, so these skills differ only in their unit.
        for (int unit = 0; unit <= 6; ++unit) list += SkillRow(9100 + unit, 901, 952, unit, 1);
        // The + 1 keeps the ids from 9200 upwards: the limits -1, 0 and 2 become 9200, 9201 and
        // 9203.
        for (int limit : {0, 2, -1}) list += SkillRow(9200 + limit + 1, 901, 952, 2, limit);
        list += SkillRow(9301, 901, 952, 1, 10) + SkillRow(9303, 901, 952, 3, 10);
        // An effect row holds effect id, target type, statistic kind and amount, so "951,3,1,3"
        // gives the holder 3 points of B_Power. Effect 951 has three rows and 952 has one, while
        // 959, used by skill 9011, is left out on purpose for the missing-row test.
        LoadSkills(list, "901,44,0,0\n", "951,3,1,3\n951,4,0,2\n951,7,8,1\n952,1,2,1\n");
        StartMatch();
        TakePositions();
        mgr = std::make_unique<SkillManager>(&gameMgr, &link);
    }

    Match::SkillEffectListInfo& effects() { return mgr->effectListInfo; }
    // The skill has to be given first, because the manager is handed the holder's own entry,
    // looked up by id.
    void Take(Player* holder, int skillID) {
        Give(holder, skillID);
        mgr->ApplySkill(holder, skillsOf(holder).GetInfo(skillID));
    }
    // Yields one number per record still alive, so an ended effect shortens the list instead of
    // leaving a gap. -99 stands for a record that has no counter.
    std::vector<int> Counters() const {
        std::vector<int> values;
        for (const auto& r : mgr->effectListInfo.lstInfo) {
            const auto* single = dynamic_cast<const Match::SkillSingleEffectInfo*>(r.get());
            values.push_back(single && single->actionInfo() ? single->actionInfo()->value : -99);
        }
        return values;
    }
    static std::vector<int> Ids(const std::vector<Player*>& players) {
        std::vector<int> ids;
        for (const Player* p : players) ids.push_back(p->cardTID());
        return ids;
    }
    // Takes the team arrays, whose empty slots hold null and are skipped. A plain vector of player
    // pointers goes to the overload above, which expects no nulls.
    template <class Array>
    static std::vector<int> Ids(const Array& players) {
        std::vector<int> ids;
        for (const auto& p : players) {
            if (p) ids.push_back(p->cardTID());
        }
        return ids;
    }

    std::unique_ptr<SkillManager> mgr;
};

// Card ids are 1100 plus the index for away players and 1200 plus the index for home players. The
// holder is home(5) in both halves, so a change in the team targets can only come from which club
// is the user's, while Batter, Pitcher and Player stay the same.
TEST_F(SkillEffectTest, TargetsPerTargetType) {
    using T = Skill::TargetType;
    const auto& away_ = *gameMgr.awayTeam();
    const auto& home_ = *gameMgr.homeTeam();
    struct Case {
        T type;
        std::vector<int> mineAttacking;
        std::vector<int> mineDefending;
    };
    const Case cases[] = {
        {T::None, {}, {}},
        {T::Batter, {1100}, {1100}},
        {T::Pitcher, {1214}, {1214}},
        {T::Player, {1205}, {1205}},
        {T::MyTeamBatters, Ids(away_.batters()), Ids(home_.batters())},
        {T::MyTeamPitehrs, Ids(away_.pitchers()), Ids(home_.pitchers())},
        {T::OtherTeamBatters, Ids(home_.batters()), Ids(away_.batters())},
        {T::OtherTeamPitchers, Ids(home_.pitchers()), Ids(away_.pitchers())},
        {static_cast<T>(8), {}, {}},
    };
    EXPECT_EQ(Ids(away_.pitchers()), (std::vector<int>{1114, 1120}));
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        EXPECT_EQ(Ids(*effects().GetTargetPlayers(c.type, home(5))), c.mineAttacking);
    }
    // Without a holder the result is an empty list, not a null pointer, so callers can go through
    // it directly.
    EXPECT_TRUE(effects().GetTargetPlayers(T::Player, nullptr)->empty());

    // The cases hold card ids, not players, so they remain usable after the first match is
    // destroyed. Actors and link are reset before the second match fills them again.
    gameMgr.Destroy();
    actors.clear();
    link = Link();
    StartMatch(/*awayIsMine=*/false);
    TakePositions();
    Match::SkillEffectListInfo other(&gameMgr, &link);
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        EXPECT_EQ(Ids(*other.GetTargetPlayers(c.type, home(5))), c.mineDefending);
    }
}

// The three rows of effect 951 become three records, but the log gets a single text with one line
// per row.
TEST_F(SkillEffectTest, OneRecordPerRowAndOneLogText) {
    Take(batter(), 9001);
    ASSERT_EQ(effects().lstInfo.size(), 3u);
    const std::string name = batter()->playerBase()->name();
    EXPECT_EQ(link.logs, (std::vector<std::string>{"2021 " + name + " / " + Manage::Utility::GetString(1199001) +
                                                   " 스킬발동\nPlayer / B_Power 3\nMyTeamBatters / B_Contact 2\n"
                                                   "OtherTeamPitchers / P_Mental 1"}));
    const auto& first = *effects().lstInfo[0];
    EXPECT_EQ(Ids(*first.effectInfo()->lstTargetPlayer), (std::vector<int>{1100}));
    EXPECT_EQ(first.effectInfo()->kindType(), Skill::EffectKindType::B_Power);
    // Creating a record counts nothing; counters move only on Refresh.
    EXPECT_EQ(Counters(), (std::vector<int>{0, 0, 0}));
    // Records keep their targets and change no statistic.
    EXPECT_EQ(batter()->playerBase()->GetStat(PlayerStat::B_Power), 0);
}

TEST_F(SkillEffectTest, NetworkMatchRecordsHaveNoCounters) {
    // Set before Take, because that is when the records are built.
    link.network = true;
    Take(batter(), 9001);
    ASSERT_EQ(effects().lstInfo.size(), 3u);
    for (const auto& r : effects().lstInfo) {
        EXPECT_NE(dynamic_cast<const Match::SkillNetEffectInfo*>(r.get()), nullptr);
    }
    // Skill 9001 counts strikes with a limit of 1, so in a local match this change would end all
    // three records at state 8. Here they must survive every state.
    info().strikeCount(2);
    for (int state : {6, 8, 10, 22, 31}) mgr->Refresh(state);
    EXPECT_EQ(effects().lstInfo.size(), 3u);
    EXPECT_TRUE(effects().GetRefreshEffectInfos(A::Strike).empty());
}

TEST_F(SkillEffectTest, MissingEffectRowsBuildNothing) {
    Engine::LogCapture log;
    // Without effect rows the skill leaves neither a record nor a log text for the player, only
    // the error.
    Take(batter(), 9011);
    EXPECT_TRUE(effects().lstInfo.empty());
    EXPECT_TRUE(link.logs.empty());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "effectID(959) is not exists!"));
}

TEST_F(SkillEffectTest, EachUnitEndsOnlyAtItsOwnState) {
    struct Case {
        int skill;
        int endsAtState;  // 0: never
    };
    // Between states the count changes: one more strike, ball and pitch each time.
    const Case cases[] = {{9100, 0}, {9101, 8}, {9102, 8}, {9103, 8}, {9104, 6}, {9105, 22}, {9106, 31}};
    // The ball, strike and pitch units first pass through 22, 31 and 6 with changing counts and
    // must survive them; they end at 8. As 8 comes before 10, this test doesn't show that 10 would
    // end them too.
    const int states[] = {22, 31, 6, 8, 10};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        // Records, skills and counts are cleared so that each skill starts alone from zero.
        effects().lstInfo.clear();
        skillsOf(batter()).lstInfo.clear();
        info().strikeCount(0);
        info().ballCount(0);
        link.pitchCounts[pitcher()] = 0;
        Take(batter(), c.skill);
        int endedAt = 0;
        int step = 0;
        for (int state : states) {
            // Each state is sent twice with new counts. The first refresh at state 8 is step 7,
            // with one strike, three balls and seven pitches, so all three values differ from the
            // 0 seen when the record was built.
            for (int order = 0; order < 2 && endedAt == 0; ++order) {
                ++step;
                info().strikeCount(step % 3);
                info().ballCount(step % 4);
                link.pitchCounts[pitcher()] = step;
                mgr->Refresh(state);
                if (effects().lstInfo.empty()) endedAt = state;
            }
        }
        EXPECT_EQ(endedAt, c.endsAtState);
    }
}

// A counter goes up by one when the value differs from the last one it saw, whatever the size or
// direction of the change: balls going from 0 to 2 count one, and so do balls going from 3 back to
// 0.
TEST_F(SkillEffectTest, BallsStrikesAndPitchesCountWhenTheLastSeenValueChanges) {
    info().ballCount(2);
    Take(batter(), 9301);  // balls, limit 10
    Take(batter(), 9303);  // pitches, limit 10
    std::vector<std::vector<int>> seen;
    auto step = [&](int balls, int pitches, int state) {
        info().ballCount(balls);
        link.pitchCounts[pitcher()] = pitches;
        mgr->Refresh(state);
        seen.push_back(Counters());
    };
    step(2, 0, 8);   // built at two balls: the counter last saw 0
    step(2, 0, 10);  // same count at the next state: no unit
    step(3, 1, 10);
    step(0, 2, 8);   // a new batter's count back to 0 counts too
    step(0, 2, 6);   // not a count state for these units
    step(1, 3, 5);   // not a counting state at all
    EXPECT_EQ(seen, (std::vector<std::vector<int>>{{1, 0}, {1, 0}, {2, 1}, {3, 2}, {3, 2}, {3, 2}}));
}

TEST_F(SkillEffectTest, LimitsOfOneOrMoreEndAtTheLimitAndZeroOrLessNever) {
    Take(batter(), 9200);  // limit -1
    Take(batter(), 9201);  // limit 0
    Take(batter(), 9203);  // limit 2
    Take(batter(), 9102);  // limit 1
    std::vector<std::vector<int>> seen;
    for (int strikes = 1; strikes <= 4; ++strikes) {
        // The strikes run 1, 2, 0, 1 and differ from the value before each time, so each refresh
        // counts one. The limit 1 record is gone after the first refresh and the limit 2 record
        // after the second, which leaves the limits -1 and 0 counting on.
        info().strikeCount(strikes % 3);
        mgr->Refresh(10);
        seen.push_back(Counters());
    }
    EXPECT_EQ(seen, (std::vector<std::vector<int>>{{1, 1, 1}, {2, 2}, {3, 3}, {4, 4}}));
    EXPECT_EQ(effects().GetEffectInfo(1100, false, 9203), nullptr);
    EXPECT_NE(effects().GetEffectInfo(1100, false, 9201), nullptr);
}

// Card, side and skill must all match. The second argument is true for the home side, so card 1205
// isn't found when the away side is asked for, and the batter isn't found under a skill that he
// never fired.
TEST_F(SkillEffectTest, GetEffectInfoMatchesCardSideAndSkill) {
    Take(batter(), 9102);
    Take(home(5), 9102);
    const auto found = effects().GetEffectInfo(1205, true, 9102);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->player(), home(5));
    EXPECT_EQ(effects().GetEffectInfo(1205, false, 9102), nullptr);
    EXPECT_EQ(effects().GetEffectInfo(1100, false, 9001), nullptr);
}

TEST_F(SkillEffectTest, StatEffectMapsKindsToStatistics) {
    using K = Skill::EffectKindType;
    // Max stands for "no statistic" and is returned both for None and for a kind outside the enum.
    const std::pair<K, PlayerStat> cases[] = {
        {K::None, PlayerStat::Max},          {K::B_Contact, PlayerStat::B_Contact}, {K::B_Power, PlayerStat::B_Power},
        {K::B_Running, PlayerStat::B_Running}, {K::B_Defense, PlayerStat::B_Defense}, {K::B_Throw, PlayerStat::B_Throw},
        {K::P_Control, PlayerStat::P_Control}, {K::P_Stuff, PlayerStat::P_Stuff},     {K::P_Movement, PlayerStat::P_Movement},
        {K::P_Mental, PlayerStat::P_Mental},   {static_cast<K>(9), PlayerStat::Max},
    };
    for (const auto& [kind, stat] : cases) {
        SCOPED_TRACE(EnumName(kind));
        EXPECT_EQ(Match::SkillEffectStatInfo::ConvertStatType(kind), stat);
    }
}

TEST_F(SkillEffectTest, StatEffectTakesBackExactlyWhatItGave) {
    // The 7 goes into playerStatus while the checks read skillStatus, so the 10 expected below
    // shows that the effect neither builds on that value nor mixes with it.
    for (Player* p : {away(0), away(1)}) p->playerBase()->playerStatus()->Add(7, false);
    const SkillEffectData row{1, Skill::TargetType::Player, Skill::EffectKindType::P_Mental, 5};
    Match::SkillEffectStatInfo effect(&row);
    EXPECT_EQ(effect.statType, PlayerStat::P_Mental);
    // The null in the middle must be skipped without cutting off the player after it.
    auto targets = std::make_shared<std::vector<Player*>>(std::vector<Player*>{away(0), nullptr, away(1)});
    auto mental = [](const Player* p) { return p->playerBase()->skillStatus()->Get(PlayerStat::P_Mental); };

    effect.Apply(targets);
    EXPECT_EQ(effect.lstTargetPlayer, targets);  // the list itself, not a copy
    effect.Apply(nullptr);                       // the held targets again
    EXPECT_EQ(mental(away(0)), 10);
    EXPECT_EQ(mental(away(1)), 10);
    EXPECT_EQ(away(0)->playerBase()->skillStatus()->Get(PlayerStat::P_Physical), 0);
    effect.Clear();
    EXPECT_TRUE(effect.lstTargetPlayer->empty());
    EXPECT_EQ(mental(away(1)), 5);  // one application taken back per clear
    // The leftover 5 shows that a clear undoes one application and not the whole total. A new list
    // brings away(1) from 5 to 10, and the next clear brings him back to 5.
    effect.Apply(std::make_shared<std::vector<Player*>>(std::vector<Player*>{away(1)}));
    effect.Clear();
    EXPECT_EQ(mental(away(1)), 5);
}

}  // namespace

}  // namespace SkillEffectTestLocal
