/*
 * Checks what the card information box shows for a card of a roster: buff slots, uniform bonus,
 * added rating, captions and action buttons. The fixture builds roster 1 with two open and two
 * closed buff slots and places a batter and a pitcher. Tests that vary the roster, the card's
 * buffs or the user's badge do so before opening the box, and then compare what it shows. Expected
 * bonus texts are built from table rows, not from fixed numbers.
 */
#include "tests/ui/roster/RosterUIFixture.h"

#include "club/teambuff/TeamRating.h"
#include "club/uniform/TeamUniformUtility.h"
#include "engine/ui/RawImage.h"
#include "tables/Utility.h"
#include "tables/progression/TeamBuffTBL.h"
#include "tables/progression/UniformListTBL.h"
#include "ui/cards/PlayerDualCard.h"
#include "ui/cards/PlayerCard.h"
#include "ui/roster/PlayerInfoBoxUI.h"
#include "ui/toolkit/UILabel.h"
#include "ui/toolkit/UISpriteAtlas.h"
#include "ui/units/UnitPlayerUI.h"

namespace InfoBoxTestLocal {

namespace {

using RosterTest::CardPtr;

constexpr int BuffA = 111101;
constexpr int BuffC = 112101;
constexpr int BuffE = 113101;
constexpr int SetUniform = 12;  // badge 1, a statistic bonus

class InfoBoxTest : public RosterTest::RosterUIFixture {
protected:
    void SetUp() override {
        RosterUIFixture::SetUp();
        roster = UserTeamManager::Inst().BuildRoster(1);
        // Slots 0 and 1 are open, the first with a buff and the second empty, while 2 and 3 are
        // closed. The buff slot test relies on this split.
        roster->SetTeamBuff(0, BuffA, true);
        roster->SetTeamBuff(1, 0, true);
        roster->SetTeamBuff(2, -1, false);
        roster->SetTeamBuff(3, -1, false);
        batter = FindCard([](const PlayerBase& c) { return !c.isPitcher() && c.teamGroupTID() == 1; });
        pitcher = FindCard([](const PlayerBase& c) { return c.isPitcher(); });
        ASSERT_TRUE(batter && pitcher);
        roster->ApplyLineup(0, PlayerPosition::C, batter, true);
        roster->ApplyLineup(14, PlayerPosition::SP, pitcher, true);
        roster->RefreshLineup();
    }
    PlayerInfoBoxUI* Open(const CardPtr& card) {
        PlayerInfoBoxUI* box = PlayerInfoBoxUI::Open(roster, card);
        EXPECT_NE(box, nullptr);
        return box;
    }
    static bool AddRatingShown(PlayerInfoBoxUI* box) {
        auto* front = dynamic_cast<PlayerCard*>(box->uiCard->frontCard.get());
        return front && Shown(front->playerBaseUI->cardData.text_AddRating.get());
    }
    // Builds the expected text from the buff's table row, one line per effect, with a newline
    // after the last one too. Effects of statistic type -1 are left out, so a buff with two
    // effects, one of them of type -1, gives a single line.
    static std::string StatLines(int buffTID) {
        std::string text;
        for (const TeamBuffEffectData& e : TeamBuffTBL::GetData(buffTID)->effectData) {
            if (static_cast<int>(e.addStat.statType) == -1) continue;
            text += Manage::Utility::GetPlayerStatName(e.addStat.statType) + " +" + std::to_string(e.addStat.statValue) + "\n";
        }
        return text;
    }

    std::shared_ptr<Roster> roster;
    CardPtr batter;
    CardPtr pitcher;
};

TEST_F(InfoBoxTest, TheBuffSlotsShowLocksOpenSlotsAndTheCardsBuffsWithTheirStatistics) {
    struct Case { std::vector<int> buffs; bool desc; std::vector<std::string> looks; };
    // One letter per slot: L locked, O open and empty, B a buff shown.
    const Case cases[] = {
        {{}, true, {"O", "O", "L", "L"}},
        {{BuffA}, false, {"B", "O", "L", "L"}},
        {{BuffA, BuffC, BuffE}, false, {"B", "B", "L", "L"}},  // a closed slot keeps its lock
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buffs.size());
        // The slots show the card's own buff list, not the roster's: roster slot 0 holds BuffA
        // throughout, yet the first case, with an empty list, reads O there. In the third case A
        // and C take the open slots and E falls on closed slot 2, which stays L.
        batter->teamBuff.lstTeamBuff = c.buffs;
        PlayerInfoBoxUI* box = Open(batter);
        ASSERT_NE(box, nullptr);
        PlayerInfoTeamBuffUI* part = box->uiTeamBuff.get();
        EXPECT_EQ(Shown(part->label_Desc.get()), c.desc);
        EXPECT_EQ(Read(part->label_Desc.get()), "적용 중인 팀 버프가 없습니다.");
        std::vector<std::string> looks;
        for (const auto& item : part->items) {
            std::string look;
            if (Shown(item.lockGroup.get())) look += "L";
            if (Shown(item.openGroup.get())) look += "O";
            if (Shown(item.buffGroup.get())) look += "B";
            looks.push_back(look);
        }
        EXPECT_EQ(looks, c.looks);
        // Stops at 2 because just the first two slots are open, so the third buff of the last case
        // has no text to compare.
        for (size_t i = 0; i < 2 && i < c.buffs.size(); ++i) {
            EXPECT_EQ(Read(part->items[i].label_Stat.get()), StatLines(c.buffs[i]));
        }
    }
    // Without this, the comparisons above could pass with both sides empty.
    EXPECT_FALSE(StatLines(BuffA).empty());
}

TEST_F(InfoBoxTest, TheUniformPartShowsTheBonusOnlyForACardItReaches) {
    const auto reached = [](const PlayerBase& c) { return TeamUniform::Utility::IsEnableAtPlayer(SetUniform, &c); };
    // Set before the search, so the card is picked under badge 1, the badge of the first case.
    UserTeamManager::Inst().SetBadgeID(1);
    const CardPtr fits = FindCard(reached);
    ASSERT_NE(fits, nullptr);
    const UniformListData* row = UniformListTBL::GetData(SetUniform);
    ASSERT_NE(row, nullptr);
    struct Case { int uniform; int badge; bool bonus; };
    // Card and uniform stay the same in both cases; going from badge 1 to 2 is enough to swap the
    // bonus for the empty text.
    const Case cases[] = {{SetUniform, 1, true}, {SetUniform, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.badge);
        roster->SetTeamUniform(c.uniform);
        UserTeamManager::Inst().SetBadgeID(c.badge);
        PlayerInfoBoxUI* box = Open(fits);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(Shown(box->uiUniform.uniformGroup.get()), c.bonus);
        EXPECT_EQ(Shown(box->uiUniform.openGroup.get()), !c.bonus);
        EXPECT_EQ(Read(box->uiUniform.label_Desc.get()), "유니폼 효과가 없습니다.");
        if (c.bonus) {
            EXPECT_EQ(Read(box->uiUniform.label_Stat.get()),
                      Manage::Utility::GetPlayerStatName(row->addStat.statType) + " +" + std::to_string(row->addStat.statValue));
            EXPECT_NE(box->uiUniform.texture_Uniform->texture(), nullptr);
        }
    }
}

TEST_F(InfoBoxTest, TheLineupButtonIsForStartingBattersAndTheCaptionsFollowTheSide) {
    const CardPtr bench = FindCard([](const PlayerBase& c) { return !c.isPitcher(); }, 1);
    roster->ApplyLineup(9, PlayerPosition::BENCH, bench, true);
    roster->RefreshLineup();
    struct Case { CardPtr card; bool lineup; std::string caption; };
    // The bench batter separates the two rules. It has the batter's caption but no lineup button,
    // so the button depends on a starting place and the caption on batter or pitcher.
    const Case cases[] = {{batter, true, "포지션 변경"}, {bench, false, "포지션 변경"}, {pitcher, false, "보직 변경"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card->playerTID());
        PlayerInfoBoxUI* box = Open(c.card);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(Shown(box->button_Lineup.get()), c.lineup);
        EXPECT_EQ(Read(box->transform()->Find("Frame/Actions/ChangePosition/Label")->gameObject()), c.caption);
        EXPECT_EQ(Read(box->transform()->Find("Frame/Actions/Detail/Label")->gameObject()), "상세 정보");
        EXPECT_EQ(box->uiCard->playerBase, c.card);
    }
}

TEST_F(InfoBoxTest, TheAddedRatingNeedsAUniformRowAndThenABuffOrTheBadgeSet) {
    // Traced through the cases: 12/2/BuffA passes by the buff, 12/1/0 by the badge, and 12/2/0 has
    // neither and stays hidden.
    struct Case { int uniform; int badge; int buff; bool shown; };
    const Case cases[] = {
        {-1, 1, BuffA, false},         // no uniform row, even with a buff
        {SetUniform, 2, BuffA, true},  // a buff and a foreign badge
        {SetUniform, 2, 0, false},
        {SetUniform, 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.uniform << "/" << c.badge << "/" << c.buff);
        roster->SetTeamUniform(c.uniform);
        UserTeamManager::Inst().SetBadgeID(c.badge);
        // Rewritten in each case, where 0 empties the slot, so the buff from the setup can't carry
        // over. The other slots hold no buff, which makes this the only one that counts.
        roster->SetTeamBuff(0, c.buff, true);
        PlayerInfoBoxUI* box = Open(batter);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(AddRatingShown(box), c.shown);
        if (c.shown) {
            const int value = Manage::Rating::TeamRating::GetAddRating(c.badge, roster.get(), batter.get());
            auto* front = dynamic_cast<PlayerCard*>(box->uiCard->frontCard.get());
            EXPECT_EQ(Read(front->playerBaseUI->cardData.text_AddRating.get()),
                      "+" + Manage::Utility::GetNumberString(value));
        }
    }
}

TEST_F(InfoBoxTest, TheFourActionsHandTheCardBackAndTheClubSetsTheBackground) {
    PlayerInfoBoxUI* box = Open(batter);
    ASSERT_NE(box, nullptr);
    std::vector<std::string> calls;
    // The name is captured by value because the returned callback outlives this call. The list is
    // captured by reference, so the four callbacks write into one record in the order of the
    // presses.
    const auto note = [&](std::string name) {
        return [&calls, name](const CardPtr& card) { calls.push_back(name + ":" + std::to_string(card->playerTID())); };
    };
    box->onClickDetail = note("detail");
    box->onClickChangePosition = note("position");
    box->onClickChangeLineup = note("lineup");
    box->onClickChangePlayer = note("player");
    for (const char* path : {"Frame/Actions/Detail", "Frame/Actions/ChangePosition", "Frame/Actions/Lineup",
                             "Frame/Actions/ChangePlayer"}) {
        ASSERT_TRUE(PressAt(box->gameObject(), path));
    }
    const std::string id = std::to_string(batter->playerTID());
    EXPECT_EQ(calls, (std::vector<std::string>{"detail:" + id, "position:" + id, "lineup:" + id, "player:" + id}));

    // The batter has club 1, which lights index 0 of the effects while the sprite name carries the
    // 1 itself.
    const std::vector<bool> fx = {Shown(box->arrayTeamBgFx[0].get()), Shown(box->arrayTeamBgFx[1].get()),
                                  Shown(box->arrayTeamBgFx[2].get()), Shown(box->arrayTeamBgFx[3].get())};
    EXPECT_EQ(fx, (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(box->sprite_BG->spriteName(), "Team_BG_1");

    ASSERT_TRUE(box->uiCard->isFront());
    ASSERT_TRUE(PressAt(box->gameObject(), "Frame/Turn"));
    EXPECT_FALSE(box->uiCard->isFront());

    box->onClickDetail = nullptr;
    // The capture starts just before the call, and the list must hold exactly one message: a
    // missing callback is reported, not invoked.
    Engine::LogCapture log;
    box->OnClickDetail();
    EXPECT_EQ(Problems(log), std::vector<std::string>{"[PlayerInfoBoxUI] onClickDetail is not set"});
    PlayerInfoBoxUI::OnClose();
    EXPECT_FALSE(box->isActive());
}

}  // namespace

}  // namespace InfoBoxTestLocal
