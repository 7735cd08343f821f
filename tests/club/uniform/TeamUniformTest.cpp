/*
 * Checks the rules for owned club uniforms: which entries the manager keeps, when they count as
 * unlimited or expired, which cards receive a uniform's bonus, and what the selection screen
 * lists. The fixture writes seven uniform rows and two badge rows, builds rosters 0 and 1 and
 * wears badge 5. Tests then either fill the manager through Load and read its list back, or apply
 * a uniform and read the ten bonus statistics off three cards. The manager is a singleton, so Load
 * clears it before filling it.
 */
#include "club/account/UserInfo.h"
#include "club/card/PlayerBase.h"
#include "club/roster/Roster.h"
#include "club/roster/UserTeamManager.h"
#include "club/uniform/TeamUniformInfo.h"
#include "club/uniform/TeamUniformManager.h"
#include "club/uniform/TeamUniformUtility.h"
#include "club/uniform/UniformSetInfo.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/Texture2D.h"
#include "engine/log/Debug.h"
#include "tables/progression/UniformListTBL.h"
#include "tests/club/teambuff/TeamClubFixture.h"

#include <gtest/gtest.h>

#include <array>

namespace TeamUniformTestLocal {

using TeamUniform::Utility;

namespace {

// tID, badge, bonus (stat type, value), terms (team group, position), rating
std::string UniformRow(int id, int badge, int statType, int statValue, int team, int position, int rating) {
    // The literal columns are the same for each uniform, and the line end lets rows be joined with
    // +. UniformRow(12, 5, 1, 4, 0, 2, 70) is named Uniform_12 and ends in
    // 5,1,4,0,2,70,0,Emblem_1.
    return std::to_string(id) + ",1021011,1022011,1001,1002,Uniform_" + std::to_string(id) + ",7,0,3000,30,1,50,-1,1,300," +
           std::to_string(badge) + "," + std::to_string(statType) + "," + std::to_string(statValue) + "," + std::to_string(team) + "," +
           std::to_string(position) + "," + std::to_string(rating) + ",0,Emblem_1\n";
}

using Stats = std::array<int, 10>;

// Copies the ten values out, so a result is compared whole and a stray write to another statistic
// shows up. The slot matches the stat type in the rows: type 1, B_Power, lands in slot 1 and type
// 2, B_Running, in slot 2.
Stats UniformStats(const PlayerBase& card) {
    Stats stats{};
    for (std::size_t i = 0; i < stats.size(); ++i) stats[i] = card.uniformBadgeStatus()->stats[i];
    return stats;
}

// Keeps the manager's own order and includes expired entries, so expectations on it also check the
// order of insertion.
std::vector<int> OwnedIds() {
    std::vector<int> ids;
    for (const auto& uniform : TeamUniformManager::Inst().lstData) ids.push_back(uniform->uniformID());
    return ids;
}

}  // namespace

// The user's club is group 1, whose team wears uniform 11. Uniforms (file order 13, 12, 11, ...):
// 11 no badge, no bonus; 12 badge 5, B_Power 4 for batters; 13 badge 5, AllStat 2 for club 7;
// 14 badge 5, position 0; 15 no badge, B_Running 1 for all; 16 badge 5 with an invalid bonus;
// 17 badge 6, B_Power 4 for all.
class TeamUniformTest : public TeamClubFixture {
protected:
    void SetUp() override {
        TeamClubFixture::SetUp();
        // The rows stand out of id order, so the screen test can tell a sort by id from plain file
        // order.
        LoadTeamTables({{"UniformList", UniformRow(13, 5, 51, 2, 7, 3, 90) + UniformRow(12, 5, 1, 4, 0, 2, 70) +
                                            UniformRow(11, 0, -1, 0, 0, 0, 50) + UniformRow(14, 5, 1, 4, 0, 0, 30) +
                                            UniformRow(15, 0, 2, 1, 0, 3, 20) + UniformRow(16, 5, 1, 0, 0, 3, 10) +
                                            UniformRow(17, 6, 1, 4, 0, 3, 5)},
                        {"TeamBadge", "5,Badge_05,1031005,1032005,1,100\n6,Badge_06,1031006,1032006,1,300\n"}});
        // Numbers 0 and 1 get a roster here; MissingRosterOrUnitFails relies on number 2 having
        // none.
        UserTeamManager::Inst().SetTeamListTID(1);
        for (int number : {0, 1}) UserTeamManager::Inst().BuildRoster(number);
        // The expectations below treat 2004 as a batter of club 7, 2007 as a batter of club 8 and
        // 2001 as a pitcher of club 7, which is enough to tell the team and position terms apart.
        roster = LineupRoster(0, {2004, 2007, 2001});
        UserTeamManager::Inst().SetBadgeID(5);
    }

    static TeamUniformManager& Mgr() { return TeamUniformManager::Inst(); }

    // What the bulk game-data load does with its uniform list.
    static void Load(const std::vector<std::array<int, 3>>& reports) {
        Mgr().Clear();
        // Id 0 asks for the club's own uniform, row 11 here. Without such a row the default id
        // falls back to 0.
        const UniformListData* defaultRow = Utility::FindTeamUniform(0);
        const int defaultID = defaultRow ? defaultRow->tID : 0;
        for (const auto& [id, unlimit, seconds] : reports) {
            auto base = std::make_shared<TeamUniformBase>(id);
            // An id without a row, such as 99, is dropped before it reaches the list.
            if (!base->isValid()) continue;
            // The time has to be set after the byte: a negative time makes the entry unlimited
            // even when the byte said limited, as {12, 0, -1} does. A positive time leaves an
            // unlimited byte standing, as {13, 2, 10} shows.
            base->SetUnlimited(unlimit);
            base->SetExpireTime(seconds);
            base->SetDefaultUniform(defaultID);
            Mgr().AddUniform(base);
        }
        // Runs after the reports, so a default that was reported keeps its own entry and time,
        // while a missing one is added at the end as unlimited.
        Mgr().SetDefaultUniform(defaultID);
    }

    std::shared_ptr<Roster> roster;
};

// The list keeps the order of the reports, with the added default last. The second report of 12 is
// dropped, 99 leaves nothing but an error, and the rating is the sum of the rows' ratings, 210.
TEST_F(TeamUniformTest, LoadKeepsReportedUniformsAndAlwaysOwnsTheDefault) {
    Engine::LogCapture logs;
    Load({{12, 0, -1}, {13, 0, 3600}, {99, 2, 60}, {12, 2, 60}});
    EXPECT_EQ(OwnedIds(), (std::vector<int>{12, 13, 11}));
    EXPECT_TRUE(Mgr().GetUniform(12)->isUnlimited);  // a negative time at load
    EXPECT_FALSE(Mgr().GetUniform(13)->isUnlimited);
    EXPECT_TRUE(Mgr().GetUniform(11)->isUnlimited);
    EXPECT_TRUE(Mgr().GetUniform(13)->isDefault() == false && Mgr().GetUniform(11)->isHave());
    EXPECT_TRUE(logs.Contains(Engine::LogType::Error, "99"));
    EXPECT_EQ(Mgr().GetRating(), 70 + 90 + 50);
}

// The club's own uniform bought for a time keeps its time at the next login.
TEST_F(TeamUniformTest, ADefaultReportedLimitedStaysLimited) {
    // Byte 1 counts as limited, just as 0 does; the tests use 2 for unlimited.
    Load({{11, 1, 3600}});
    ASSERT_TRUE(Mgr().GetUniform(11));
    EXPECT_FALSE(Mgr().GetUniform(11)->isUnlimited);
    EXPECT_TRUE(Mgr().GetUniform(11)->isHave());
    EXPECT_EQ(OwnedIds(), (std::vector<int>{11}));
}

TEST_F(TeamUniformTest, PurchaseAnswerLetsTheByteDecide) {
    Load({});
    // Here the byte is set after the time, the reverse of Load, so its 0 overrides the unlimited
    // state that -1 would give.
    Mgr().AddUniform(12, -1)->SetUnlimited(0);
    EXPECT_FALSE(Mgr().GetUniform(12)->isUnlimited);
    Mgr().AddUniform(13, 600)->SetUnlimited(2);
    EXPECT_TRUE(Mgr().GetUniform(13)->isUnlimited);
    Mgr().AddUniform(13, 60);  // a second purchase re-times the owned entry
    EXPECT_EQ(OwnedIds(), (std::vector<int>{11, 12, 13}));
    // The form that takes a ready entry refuses an id already owned, whereas the form with id and
    // time updates the owned one.
    EXPECT_FALSE(Mgr().AddUniform(std::make_shared<TeamUniformBase>(12)));

    Mgr().AddUniform(98, 60);  // no row: an entry that reads id 0 and rates 0
    EXPECT_EQ(OwnedIds(), (std::vector<int>{11, 12, 13, 0}));
    // 98 has no row, so naming it as the default does not turn its entry into an unlimited one.
    Mgr().SetDefaultUniform(98);
    EXPECT_FALSE(Mgr().lstData.back()->isUnlimited);
}

TEST_F(TeamUniformTest, ExpiredUniformsStayListedAndRateZero) {
    // 12 is limited to 3600 seconds. 13 has just 10, but its byte 2 makes it unlimited, so that
    // time has no effect.
    Load({{12, 0, 3600}, {13, 2, 10}});
    EXPECT_EQ(Mgr().GetRating(), 70 + 90 + 50);
    // Moving the clock by exactly the granted time expires 12: the end instant itself no longer
    // counts as owned. The rating falls from 210 to 140, although the entry stays listed.
    AdvanceSeconds(3600);
    EXPECT_FALSE(Mgr().GetUniform(12)->isHave());
    EXPECT_TRUE(Mgr().GetUniform(13)->isHave());
    EXPECT_EQ(Mgr().GetRating(), 90 + 50);
    EXPECT_EQ(OwnedIds(), (std::vector<int>{12, 13, 11}));
}

TEST_F(TeamUniformTest, BonusFollowsBadgeTermsAndPosition) {
    struct Case {
        const char* name;
        int uniform;
        Stats batter7, batter8, pitcher7;
    };
    const Stats zero{};
    // A qualifying card keeps its other statistics (B_Throw 9); any other card is zeroed.
    const Stats power4{0, 4, 0, 0, 9, 0, 0, 0, 0, 0};
    // AllStat writes all ten slots, so the seeded B_Throw of 9 also becomes 2.
    const Stats all2{2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    const Case cases[] = {
        {"batters only", 12, power4, power4, zero},
        {"club 7 only", 13, all2, zero, all2},
        {"position 0 reaches nobody", 14, zero, zero, zero},
        {"badge of the uniform not worn", 17, zero, zero, zero},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeds the cards anew for each case, because the case before has zeroed or overwritten
        // them. Without the 9, a card that was zeroed would look the same as one that was not
        // touched.
        for (int tid : {2004, 2007, 2001}) Card(tid)->SetPlayerAddStat(PlayerBase::StatusCategory::UniformBadgeSet, PlayerStat::B_Throw, 9);
        // Applying succeeds and is recorded on the roster even when no card qualifies, as with
        // uniforms 14 and 17.
        ASSERT_TRUE(Utility::ApplyUniform(c.uniform, 0));
        EXPECT_EQ(roster->uniformID(), c.uniform);
        EXPECT_EQ(UniformStats(*Card(2004)), c.batter7);
        EXPECT_EQ(UniformStats(*Card(2007)), c.batter8);
        EXPECT_EQ(UniformStats(*Card(2001)), c.pitcher7);
    }
}

// Badge 0 on both sides counts as a match: uniform 15 asks for no badge and none is worn, so its
// bonus of 1 reaches pitcher and batter alike.
TEST_F(TeamUniformTest, UniformWithoutBadgeWhileNoBadgeIsWorn) {
    UserTeamManager::Inst().SetBadgeID(0);
    ASSERT_TRUE(Utility::ApplyUniform(15, 0));
    EXPECT_EQ(UniformStats(*Card(2001)), (Stats{0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(UniformStats(*Card(2007)), (Stats{0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(TeamUniformTest, InvalidBonusWritesNothingAndLogs) {
    // Uniform 12 first gives card 2004 a power of 4. Uniform 16 then meets the badge and the terms
    // but has a value of 0, so each of the three cards logs one error, and 2004 keeps the earlier
    // 4 instead of being zeroed.
    ASSERT_TRUE(Utility::ApplyUniform(12, 0));
    Engine::LogCapture logs;
    ASSERT_TRUE(Utility::ApplyUniform(16, 0));
    EXPECT_EQ(logs.Messages(Engine::LogType::Error), std::vector<std::string>(3, "[AddStat] B_Power.0 isn't valid"));
    EXPECT_EQ(UniformStats(*Card(2004)), (Stats{0, 4, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(TeamUniformTest, MissingRosterOrUnitFails) {
    EXPECT_FALSE(Utility::ApplyUniform(12, 2));
    EXPECT_FALSE(Utility::ApplyUniform(UniformListTBL::GetData(12), Card(2004).get(), nullptr));
    // A null card in the list is passed over: the call still succeeds and the card after it gets
    // its 4.
    EXPECT_TRUE(Utility::ApplyUniform(UniformListTBL::GetData(12), std::vector<std::shared_ptr<PlayerBase>>{nullptr, Card(2004)}));
    EXPECT_EQ(UniformStats(*Card(2004))[1], 4);
    EXPECT_TRUE(Utility::ApplyUniform(0, 0));  // the team's own uniform
    EXPECT_EQ(roster->uniformID(), 11);
}

TEST_F(TeamUniformTest, EquippingABadgeReappliesTheSelectedRostersUniform) {
    // With badge 6 worn, uniform 12, which asks for badge 5, is accepted but gives nothing. The
    // badge change below starts from this state.
    UserTeamManager::Inst().SetBadgeID(6);
    ASSERT_TRUE(Utility::ApplyUniform(12, 0));
    EXPECT_EQ(UniformStats(*Card(2004)), Stats{});
    // ApplyTeamBadge takes no roster number, so this selection decides whose uniform is applied
    // again.
    UserInfo::SetSelectRosetNo(0);

    ASSERT_TRUE(Utility::ApplyTeamBadge(5));
    EXPECT_EQ(UserInfo::accountBadgeID(), 5);
    // Roster 1 is not the selected one, yet it takes the new badge too.
    EXPECT_EQ(UserTeamManager::Inst().FindRoster(1)->badgeID(), 5);
    EXPECT_EQ(UniformStats(*Card(2004))[1], 4);

    ASSERT_TRUE(Utility::ApplyTeamBadge(6));
    EXPECT_EQ(UniformStats(*Card(2004)), Stats{});
}

TEST_F(TeamUniformTest, RowLookupAndBadgeSets) {
    EXPECT_EQ(Utility::FindTeamUniform(0)->tID, 11);
    EXPECT_EQ(Utility::FindTeamUniform(-3), nullptr);
    EXPECT_EQ(Utility::FindTeamUniform(13)->tID, 13);
    // A set needs a real badge: 0 with uniform 11, which asks for none, is not a set although the
    // two numbers agree. Uniform 0 and the rowless 99 are not sets either.
    const std::tuple<int, int, bool> cases[] = {{5, 12, true}, {6, 12, false}, {0, 11, false}, {0, 0, false}, {5, 99, false}};
    for (const auto& [badge, uniform, set] : cases) {
        SCOPED_TRACE(uniform);
        EXPECT_EQ(Utility::IsUniformBadgeSet(badge, uniform), set);
    }
    EXPECT_EQ(Utility::GetBadgeImage(""), nullptr);
    EXPECT_EQ(Utility::GetBadgeImage("NoSuchBadge"), nullptr);
    auto badge = std::make_shared<Engine::Texture2D>(2, 2, "Badge_05");
    // The texture is registered under the folder path plus its name, while the lookup below is
    // given the bare name.
    AssetLoader::resc().AddResc("Texture/TeamBadge/Badge_05", badge);
    EXPECT_EQ(Utility::GetBadgeImage("Badge_05"), badge);
}

TEST_F(TeamUniformTest, BadgeTextureNamesStayInTheBadgeFolder) {
    Engine::LogCapture logs;
    // A name with either kind of slash, or one that is just two dots, gives null and logs one
    // error, hence the count of 4.
    for (const char* name : {"../Texture/Other", "Sub/Badge", "a\\b", ".."}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Utility::GetBadgeImage(name), nullptr);
    }
    EXPECT_EQ(logs.Count(Engine::LogType::Error), 4u);
    EXPECT_TRUE(logs.Contains(Engine::LogType::Error, "[TeamBadge] texture name (../Texture/Other) is not valid"));
}

TEST_F(TeamUniformTest, ScreenStateListsTheDefaultFirstThenById) {
    // 13 and the added default 11 are owned; the other five rows are listed all the same.
    Load({{13, 2, -1}});
    TeamUniform::SetInfo screen;
    std::vector<int> ids;
    for (const auto& info : screen.lstData) ids.push_back(info.tID());
    EXPECT_EQ(ids, (std::vector<int>{11, 12, 13, 14, 15, 16, 17}));
    EXPECT_EQ(screen.selUniformID(), 11);
    // Picking the entry that is already selected returns false, so the result tells whether the
    // selection changed.
    EXPECT_FALSE(screen.SetUniformInfo(&screen.lstData[0]));
    EXPECT_TRUE(screen.SetUniformInfo(&screen.lstData[2]));
    EXPECT_EQ(screen.selUniformID(), 13);

    EXPECT_TRUE(screen.lstData[2].uniBase != nullptr);
    EXPECT_TRUE(screen.lstData[2].isUnlimited());
    EXPECT_TRUE(screen.lstData[1].isExpire());  // not owned
    EXPECT_EQ(screen.lstData[1].uniBase, nullptr);

    Mgr().Clear();
    screen.RefreshUniformBase();  // not found: the earlier record stays
    EXPECT_TRUE(screen.lstData[2].uniBase != nullptr);
}

TEST(TeamUniformInfo, RosterFlags) {
    // The roster flags need no table row. With a null row the id reads 0 and the expire time is a
    // default DateTime.
    TeamUniformInfo info(nullptr);
    EXPECT_FALSE(info.IsIncludeToRoster());
    info.OnActiveRoster(0);
    info.OnActiveRoster(2);
    info.OnRemoveRoster(0);
    EXPECT_EQ((std::vector<bool>{info.IsIncludeToRoster(0), info.IsIncludeToRoster(1), info.IsIncludeToRoster(2)}),
              (std::vector<bool>{false, false, true}));
    info.OnClearRoster();
    EXPECT_FALSE(info.IsIncludeToRoster());
    EXPECT_EQ(info.uniformID(), 0);
    EXPECT_EQ(info.expireTimer(), Engine::DateTime());
}

// Does not run TeamUniformTest's SetUp, so its uniform rows are not loaded here.
class TeamUniformEmptyTable : public TeamClubFixture {};

TEST_F(TeamUniformEmptyTable, ScreenStateWithoutUniformRowsIsEmpty) {
    TeamUniform::SetInfo screen;
    EXPECT_TRUE(screen.lstData.empty());
    EXPECT_EQ(screen.selUniformID(), 0);
    EXPECT_FALSE(screen.SetUniformInfo(nullptr));
}

}  // namespace TeamUniformTestLocal
