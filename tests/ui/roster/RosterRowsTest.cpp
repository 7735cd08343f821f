/*
 * Checks how the roster part of the management screen draws its header, card slots and change
 * modes, with the screen placed directly and no hub logic behind it. SetUp() fills roster 1, hands
 * it to info and applies that to ui; card and open-slot clicks land in the vectors cards and
 * opens. The test and the UI share info in both directions: a test changes it and calls Apply() to
 * redraw, and a tab press writes the side shown back into it. A change to the roster or to info
 * does not count as drawn until Apply() has run.
 */
#include "tests/ui/roster/RosterUIFixture.h"

#include "club/roster/RosterRuleUtility.h"
#include "club/roster/RosterSetInfo.h"
#include "club/teambuff/TeamRating.h"
#include "engine/ui/Button.h"
#include "tables/Utility.h"
#include "tables/define/PlayerDefineLineupPositionTBL.h"
#include "ui/cards/PlayerCard.h"
#include "ui/roster/PlayerRosterCardUI.h"
#include "ui/roster/PlayerRosterUI.h"
#include "ui/toolkit/UIButton.h"
#include "ui/toolkit/UILabel.h"
#include "ui/toolkit/UISpriteAtlas.h"
#include "ui/units/UnitPlayerUI.h"

namespace RosterRowsTestLocal {

namespace {

using RosterTest::CardPtr;
using LineupType = RosterSetInfo::LineupType;
using ChangeType = RosterSetInfo::ChangeType;

// Entry i belongs to slot i, which is why the widget of slot C shows batters[0].
constexpr PlayerPosition Fielders[] = {PlayerPosition::C,  PlayerPosition::FB, PlayerPosition::SB,
                                       PlayerPosition::TB, PlayerPosition::SS, PlayerPosition::LF,
                                       PlayerPosition::CF, PlayerPosition::RF, PlayerPosition::DH};

// Roster 1: nine starters in slots 0 to 8, two bench batters in 9 and 10, slot 11 open and
// empty, 12 and 13 locked; seven pitchers in 14 to 20, 21 open, the rest locked.
class RosterRowsTest : public RosterTest::RosterUIFixture {
protected:
    // The order matters: the roster is filled and the two extra slots opened first, then the UI is
    // initialised and given its handlers, and Apply() comes last so that it draws the finished
    // roster.
    void SetUp() override {
        RosterUIFixture::SetUp();
        roster = UserTeamManager::Inst().BuildRoster(1);
        for (int i = 0; i < 11; ++i) {
            CardPtr card = FindCard([](const PlayerBase& c) { return !c.isPitcher(); }, i);
            ASSERT_NE(card, nullptr) << i;
            roster->ApplyLineup(i, i < 9 ? Fielders[i] : PlayerPosition::BENCH, card, true);
            batters.push_back(card);
        }
        // Opened without a card, which makes slot 11 the open and empty batter slot; 12 and 13 are
        // not touched and stay locked.
        roster->SetLineupOpen(11, true);
        for (int i = 0; i < 7; ++i) {
            CardPtr card = FindCard([](const PlayerBase& c) { return c.isPitcher(); }, i);
            ASSERT_NE(card, nullptr) << i;
            roster->ApplyLineup(14 + i, i < 5 ? PlayerPosition::SP : PlayerPosition::RP, card, true);
            pitchers.push_back(card);
        }
        roster->SetLineupOpen(21, true);
        hub = Place("PlayerManagement", "PlayerManagementBoxUI");
        ASSERT_NE(hub, nullptr);
        ui = hub->GetComponentInChildren<PlayerRosterUI>(true);
        ASSERT_NE(ui, nullptr);
        ui->Init();
        // A click without a card is stored as 0, so it would show up in the vector and not be
        // lost.
        ui->onClickCard = [this](const CardPtr& card) { cards.push_back(card ? card->playerTID() : 0); };
        ui->onClickOpenCard = [this](int slot) { opens.push_back(slot); };
        info.SetRoster(roster);
        info.SetLineupType(LineupType::Batter);
        ui->Apply(&info);
    }

    // The parameter hides the member of the same name; here it only says which side is wanted. The
    // pointers belong to the lineup and must not be deleted.
    std::vector<PlayerRosterCardUI*> Widgets(bool pitchers) {
        std::vector<PlayerRosterCardUI*> out;
        const auto& list = pitchers ? ui->uiLineup->uiPitcherLineup.cards : ui->uiLineup->uiBatterLineup.cards;
        for (const auto& w : list) out.push_back(w.get());
        return out;
    }
    // Searches the batters, then the pitchers, and returns null when no widget has the slot.
    PlayerRosterCardUI* WidgetOf(PlayerLineupIndexType slot) {
        for (bool p : {false, true}) {
            for (PlayerRosterCardUI* w : Widgets(p)) {
                if (w->slotPosition == slot) return w;
            }
        }
        return nullptr;
    }
    // Gives the path of the slot itself. Tests append "/Card", "/Open" or "/Lock" to press one of
    // its parts.
    static std::string PathOf(PlayerLineupIndexType slot) {
        const int v = static_cast<int>(slot);
        const std::string name = EnumName(slot);
        if (v >= 14) return "Roster/Lineup/Pitchers/" + name;
        return std::string("Roster/Lineup/Batters/") + (v < 9 ? "Starting/" : "Sub/") + name;
    }
    // What a change mode shows on one widget: dimmed, source mark, tappable.
    struct Look {
        bool dim;
        bool source;
        bool tappable;
        // EXPECT_EQ compares two looks with this; the default version covers all three fields.
        bool operator==(const Look&) const = default;
    };
    // By the widgets' own switches: the substitutes page may be hidden.
    static bool On(const Engine::Component* widget) { return widget && widget->gameObject()->activeSelf(); }
    // The select effect counts as the source mark only on a card that cannot be pressed, because a
    // possible target may show the effect too. A tappable widget thus has source false whatever
    // its effect shows.
    static Look LookOf(PlayerRosterCardUI* w) {
        const bool sourceMark = On(w->uiCard->sprite_SelectEffect.get()) && !w->uiCard->button_Card->interactable();
        return {On(w->sprite_Dim.get()), sourceMark, w->uiCard->button_Card->interactable()};
    }

    std::shared_ptr<Roster> roster;
    std::vector<CardPtr> batters;
    std::vector<CardPtr> pitchers;
    Engine::GameObject* hub = nullptr;
    PlayerRosterUI* ui = nullptr;
    // The UI is given the address of this object and writes to it on a tab press, so it is a
    // member that lasts for the whole test.
    RosterSetInfo info;
    // Card IDs in the order of the clicks.
    std::vector<int> cards;
    std::vector<int> opens;
};

TEST_F(RosterRowsTest, TheHeaderShowsTheRosterEmblemTabsAndRatings) {
    auto& header = ui->uiSelect;
    EXPECT_EQ(header.sprite_Roster->spriteName(), "PM_BTN_POSTER_A");
    // The expected text comes from the same rating and money functions, so this checks that the
    // right figure reaches the right label, not the rating formula.
    EXPECT_EQ(Read(header.label_RatingRoster.get()),
              Manage::Utility::GetMoneyText(Manage::Rating::TeamRating::GetRatingByRoster(roster.get())));
    EXPECT_EQ(Read(header.label_RatingPitcher.get()),
              Manage::Utility::GetMoneyText(Manage::Rating::TeamRating::GetRatingByRosterPitchers(roster.get())));
    EXPECT_EQ(Read(header.label_RatingBatter.get()),
              Manage::Utility::GetMoneyText(Manage::Rating::TeamRating::GetRatingByRosterBatters(roster.get())));
    EXPECT_EQ(Read(header.label_Pitcher.get()), "투수");
    EXPECT_EQ(Read(header.label_Batter.get()), "타자");
    struct Case { int rosterNo; std::string sprite; };
    // Roster numbers 2 and 3 have posters of their own, and 4 is out of range and gives an empty
    // name.
    for (const Case& c : {Case{2, "PM_BTN_POSTER_B"}, Case{3, "PM_BTN_POSTER_C"}, Case{4, ""}}) {
        EXPECT_EQ(PlayerRosterUI::GetRosterSpriteName(c.rosterNo), c.sprite);
    }
}

TEST_F(RosterRowsTest, OnlyStartersAndTheDesignatedHitterShowABattingOrder) {
    EXPECT_TRUE(Shown(ui->uiLineup->uiBatterLineup.goRoot.get()));
    EXPECT_FALSE(Shown(ui->uiLineup->uiPitcherLineup.goRoot.get()));
    for (PlayerRosterCardUI* w : Widgets(false)) {
        SCOPED_TRACE(EnumName(w->slotPosition));
        const int slot = static_cast<int>(w->slotPosition);
        // Slots count from 0 and the batting order from 1, with a dot after it: slot 8 reads "9.",
        // and bench slot 9 reads nothing.
        EXPECT_EQ(Read(w->label_SlotIndex.get()), slot < 9 ? std::to_string(slot + 1) + "." : "");
        // The position label follows the slot's table row, not the card in it, so empty and locked
        // slots are checked as well.
        const auto* row = PlayerDefineLineupPositionTBL::GetData(w->slotPosition);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(Read(w->label_Position.get()), Manage::Utility::GetString(row->shortStrTID));
    }
    // The pitcher side is hidden at first, so it is brought up before its labels are read; the
    // press also stores the side in info.
    ASSERT_TRUE(PressAt(hub, "Roster/Header/PitcherTab"));
    EXPECT_EQ(info.lineupType, LineupType::Pitcher);
    for (PlayerRosterCardUI* w : Widgets(true)) EXPECT_EQ(Read(w->label_SlotIndex.get()), "") << EnumName(w->slotPosition);
}

TEST_F(RosterRowsTest, OpenAndLockedSlotsLookAndAnswerTheirOwnWay) {
    // Of card, open and locked exactly one is true per case, and press names the part that is then
    // visible to press.
    struct Case { PlayerLineupIndexType slot; bool card; bool open; bool locked; std::string press; };
    const Case cases[] = {
        {PlayerLineupIndexType::SUB3, false, true, false, "Open"},
        {PlayerLineupIndexType::SUB4, false, false, true, "Lock"},
        {PlayerLineupIndexType::SUB1, true, false, false, "Card"},
        {PlayerLineupIndexType::C, true, false, false, "Card"},
    };
    // The first three cases are on the substitutes page. C comes last, so the page has to change
    // back just once.
    ASSERT_TRUE(PressAt(hub, "Roster/Lineup/Batters/SubTab"));
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.slot));
        if (c.slot == PlayerLineupIndexType::C) {
            ASSERT_TRUE(PressAt(hub, "Roster/Lineup/Batters/StartingTab"));
        }
        PlayerRosterCardUI* w = WidgetOf(c.slot);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Shown(w->uiCard.get()), c.card);
        EXPECT_EQ(Shown(w->openGroup.get()), c.open);
        EXPECT_EQ(Shown(w->lockGroup.get()), c.locked);
        EXPECT_FALSE(Shown(w->sprite_Dim.get()));
        // The presses of all cases add up, and the checks after the loop read the total.
        ASSERT_TRUE(PressAt(hub, PathOf(c.slot) + "/" + c.press));
    }
    EXPECT_EQ(opens, std::vector<int>{static_cast<int>(PlayerLineupIndexType::SUB3)});
    EXPECT_EQ(ToastText(), "잠긴 슬롯입니다.");
    // In the order of the presses: SUB1 holds batters[9] and C holds batters[0]. The open and the
    // locked slot must add no entry here.
    EXPECT_EQ(cards, (std::vector<int>{batters[9]->playerTID(), batters[0]->playerTID()}));
}

TEST_F(RosterRowsTest, ChangeModesMarkTheSourceAndItsTargets) {
    const CardPtr source = batters[0];
    info.SetChangeType(ChangeType::Position);
    // The mode and its source card are both set before Apply(), since the marks on the other cards
    // depend on the source.
    info.SetSrcInfo(source, RosterSetInfo::SelectCardType::Lineup);
    ui->Apply(&info);
    EXPECT_TRUE(Shown(ui->uiLineup->changeGroup.get()));
    for (PlayerRosterCardUI* w : Widgets(false)) {
        SCOPED_TRACE(EnumName(w->slotPosition));
        if (w->player == source) {
            // The source is not dimmed, carries the mark and cannot be pressed again.
            EXPECT_EQ(LookOf(w), (Look{false, true, false}));
            continue;
        }
        // An empty slot has no card for the swap rule, so the null check comes first. Slot 11 ends
        // up as not valid: dimmed, unmarked and not tappable.
        const bool valid = w->player && Manage::RosterRuleUtility::IsEnableSwapPosition(source.get(), w->player.get());
        EXPECT_EQ(LookOf(w), (Look{!valid, false, valid && w->player != nullptr}));
    }

    // Batting-order mode: every starter is a target, the bench and the empty slots are not.
    info.SetChangeType(ChangeType::LineupIndex);
    ui->Apply(&info);
    for (PlayerRosterCardUI* w : Widgets(false)) {
        SCOPED_TRACE(EnumName(w->slotPosition));
        if (w->player == source) continue;
        // Slots 0 to 8 bat, so slot 8 is a target and slot 9 is dimmed. The position rule plays no
        // part in this mode.
        const bool starter = static_cast<int>(w->slotPosition) < 9;
        EXPECT_EQ(LookOf(w), (Look{!starter, false, starter}));
    }

    // A tab switch redraws the other side unmarked; the mode and its cancel stay.
    int cancels = 0;
    // The handler refers to a local counter, so it must not be called after this test body ends.
    ui->onClickChangeCancel = [&] { ++cancels; };
    ASSERT_TRUE(PressAt(hub, "Roster/Header/PitcherTab"));
    EXPECT_EQ(info.changeType, ChangeType::LineupIndex);
    EXPECT_TRUE(Shown(ui->uiLineup->changeGroup.get()));
    for (PlayerRosterCardUI* w : Widgets(true)) {
        EXPECT_FALSE(Shown(w->sprite_Dim.get())) << EnumName(w->slotPosition);
        EXPECT_FALSE(Shown(w->uiCard->sprite_SelectEffect.get()));
    }
    // Batting order on the pitcher side marks nothing.
    ui->Apply(&info);
    for (PlayerRosterCardUI* w : Widgets(true)) EXPECT_FALSE(Shown(w->sprite_Dim.get())) << EnumName(w->slotPosition);
    ASSERT_TRUE(PressAt(hub, "Roster/Lineup/ChangeGroup/Cancel"));
    EXPECT_EQ(cancels, 1);
}

TEST_F(RosterRowsTest, TheAddedRatingNeedsABuffOrTheUniformsBadgeSet) {
    // The add rating is shown when the uniform has a row and either a buff is set or the badge is
    // the uniform's own. For uniform 12 that badge is 1: badge 2 without a buff hides the rating,
    // badge 1 shows it, and a buff shows it even with badge 2.
    struct Case { int uniform; int badge; int buff; bool shown; };
    const Case cases[] = {
        {-1, 1, 111101, false},  // no uniform row
        {12, 2, 0, false},       // no buff, the badge is not the uniform's
        {12, 1, 0, true},        // no buff, the uniform's badge
        {12, 2, 111101, true},   // a buff, any badge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.uniform << "/" << c.badge << "/" << c.buff);
        // All three values are written in each case because the roster is shared; the 0 in the
        // second case, for example, removes the buff set by the first.
        roster->SetTeamUniform(c.uniform);
        UserTeamManager::Inst().SetBadgeID(c.badge);
        roster->SetTeamBuff(0, c.buff, true);
        ui->Apply(&info);
        PlayerRosterCardUI* w = WidgetOf(PlayerLineupIndexType::C);
        // The rule is checked by itself first, then its effect on the widget, so a failure tells a
        // wrong decision from a wrong drawing.
        EXPECT_EQ(PlayerRosterCardUI::IsActiveByAddRating(roster->GetLineupInfoByIndex(0)), c.shown);
        EXPECT_EQ(Shown(w->uiCard->playerBaseUI->cardData.text_AddRating.get()), c.shown);
        // An open slot without a card never shows one.
        EXPECT_FALSE(PlayerRosterCardUI::IsActiveByAddRating(roster->GetLineupInfoByIndex(11)));
    }
}

}  // namespace

}  // namespace RosterRowsTestLocal
