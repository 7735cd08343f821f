/*
 * Opens the joker selection for one card kind and checks its candidates, year filter, sort keys
 * and the confirmation that sends the chosen card. Expected candidates are read from the player
 * table, so they follow the sample data. Presses go through the object paths of the template, and
 * a frame runs after an opening or a filter or sort press so that the next press meets a finished
 * layout. A confirmed choice ends in a lambda that records the card id.
 */
#include "tests/ui/player/PlayerUIFixture.h"

#include "club/card/PlayerBase.h"
#include "club/collection/CardManager.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/Transform.h"
#include "engine/ui/UIAutomation.h"
#include "tables/card/PlayerTBL.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIManager.h"
#include "ui/items/JokerSelectBoxUI.h"
#include "ui/items/JokerSelectParts.h"
#include "ui/toolkit/UILabel.h"
#include "ui/toolkit/UISpriteAtlas.h"

#include <algorithm>
#include <string>
#include <vector>

namespace JokerSelectBoxTestLocal {

namespace {

using Engine::UIAutomation;
using State = JokerSortItem::SortState;

constexpr int StarKind = 3;    // six cards, all of 2022
constexpr int LegendKind = 4;  // two cards
constexpr int NormalKind = 1;  // many cards, several per club

// The joker selection opened from its shipped template; the game server is a recorder of sends.
class JokerSelectBoxTest : public UITest::PlayerUIFixture {
protected:
    // The lambda returns true, so the box takes the card as sent. It writes into the fixture,
    // which therefore has to outlive the box's use of it.
    JokerSelectBoxUI* Open(int kind) {
        JokerSelectBoxUI* box = JokerSelectBoxUI::Open(kind, [this](int cardID) {
            sent.push_back(cardID);
            return true;
        });
        Engine::Application::RunFrame();
        return box;
    }
    // Follows the order on show, which the sorting tests depend on.
    static std::vector<int> IDs(const JokerSelectBoxUI& box) {
        std::vector<int> ids;
        for (const auto& card : box.listUI->lstBase) ids.push_back(card->uniqueID());
        return ids;
    }
    // Gives the ids in the order of the table. The candidate test compares them with a sorted
    // list, so it relies on the table being walked by ascending id.
    static std::vector<int> RowsOfKind(int kind) {
        std::vector<int> ids;
        for (const auto& [tid, row] : PlayerTBL::GetDicData())
            if (row.cardKind == kind) ids.push_back(tid);
        return ids;
    }
    static std::vector<int> Sorted(std::vector<int> ids) {
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // The frame runs even when the press failed, and the result of the press is what the caller
    // asserts on.
    bool Press(const std::string& path) {
        const bool pressed = UIAutomation::Press(path);
        Engine::Application::RunFrame();
        return pressed;
    }

    std::vector<int> sent;
};

TEST_F(JokerSelectBoxTest, TheTemplatesLoadWithoutAProblem) {
    Engine::LogCapture log;
    EXPECT_NE(UIManager::MakeOBJ(UIResc("ItemUI/Joker", "JokerSelectBoxUI")), nullptr);
    EXPECT_NE(UIManager::MakeOBJ(UIResc("ItemUI/Joker", "JokerConfirmBoxUI")), nullptr);
    EXPECT_EQ(Problems(log), std::vector<std::string>{});
}

TEST_F(JokerSelectBoxTest, CandidatesAreTheCardsOfTheKindNotHeld) {
    const std::vector<int> legends = RowsOfKind(LegendKind);
    // The cases below index both cards, so the test stops here if the sample data changes.
    ASSERT_EQ(legends.size(), 2u);
    struct Case { const char* name; std::vector<int> held; std::vector<int> listed; };
    // Held cards are not cleared between the rows, so their order matters: none, then the first,
    // then both.
    const Case cases[] = {{"none held", {}, legends}, {"one held", {legends[0]}, {legends[1]}}, {"all held", legends, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int id : c.held) CardManager::Inst().BuildCard(id);
        JokerSelectBoxUI* box = Open(LegendKind);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(Sorted(IDs(*box)), c.listed);
        // The notice is switched on exactly when the list is empty.
        EXPECT_EQ(box->listUI->label_Notice->gameObject()->activeSelf(), c.listed.empty());
        EXPECT_EQ(UIAutomation::ReadText(box->listUI->label_Notice->gameObject()), "획득할 수 있는 선수가 없습니다.");
        box->OnClose();
    }
}

TEST_F(JokerSelectBoxTest, AYearOfOtherCardsEmptiesTheListAndAnyRestoresItAndAnOpenHeaderClearsItsFilter) {
    JokerSelectBoxUI* box = Open(StarKind);
    ASSERT_NE(box, nullptr);
    // The unfiltered order, kept so that a later comparison shows the whole list back in the same
    // order.
    const std::vector<int> all = IDs(*box);
    ASSERT_EQ(all.size(), RowsOfKind(StarKind).size());
    JokerFilterRoot& year = *box->lstFilter[1];
    ASSERT_TRUE(Press("Filter_Year"));
    EXPECT_TRUE(year.isTabActive);
    // The cards of this kind are all of 2022, so 2023 matches none. Choosing a value also closes
    // the tab and puts the value into its header.
    ASSERT_TRUE(Press("Filter_Year/Values/Value_2023"));
    EXPECT_EQ(IDs(*box), std::vector<int>{});
    EXPECT_FALSE(year.isTabActive);
    EXPECT_EQ(UIAutomation::ReadText(year.label_FilterName->gameObject()), "2023");

    ASSERT_TRUE(Press("Filter_Year"));
    // The entry with value -1 means any year: it brings the list back and gives the header its
    // default name again.
    ASSERT_TRUE(Press("Filter_Year/Values/Value_-1"));
    EXPECT_EQ(IDs(*box), all);
    EXPECT_EQ(UIAutomation::ReadText(year.label_FilterName->gameObject()), "연도");

    // Sets the filter through the handler while the tab is closed. The next press then just opens
    // the tab, and the one after it clears the filter.
    box->OnClickFilterItem(Joker::FilterType::Year, 2023);
    ASSERT_TRUE(Press("Filter_Year"));
    ASSERT_TRUE(year.isTabActive);
    // The header of the open tab: the filter cleared, every tab closed.
    ASSERT_TRUE(Press("Filter_Year"));
    EXPECT_EQ(IDs(*box), all);
    for (const auto& filter : box->lstFilter) EXPECT_FALSE(filter->isTabActive);
}

TEST_F(JokerSelectBoxTest, SortKeysCycleBreakTiesByLowerIdAndResetEachOther) {
    JokerSelectBoxUI* box = Open(NormalKind);
    ASSERT_NE(box, nullptr);
    // The order on opening, with no team or year key pressed. The list has to come back to it when
    // the key's cycle ends.
    const std::vector<int> byRating = IDs(*box);
    ASSERT_GT(byRating.size(), 2u);
    JokerSortItem& team = *box->lstSort[1];
    JokerSortItem& year = *box->lstSort[2];

    // Team order: higher club first, a tie by lower id first; reversed in ASCEND.
    auto inTeamOrder = [&](bool reversed) {
        const auto& cards = box->listUI->lstBase;
        for (std::size_t i = 1; i < cards.size(); ++i) {
            // For the reversed check the two neighbours swap roles, so ASCEND has to be the exact
            // mirror, ties included. Two cards of one club with ids 5 and 9 read 5, 9 in DESCEND
            // and 9, 5 in ASCEND.
            const PlayerBase& a = reversed ? *cards[i] : *cards[i - 1];
            const PlayerBase& b = reversed ? *cards[i - 1] : *cards[i];
            if (a.teamGroupTID() < b.teamGroupTID()) return false;
            if (a.teamGroupTID() == b.teamGroupTID() && a.uniqueID() > b.uniqueID()) return false;
        }
        return true;
    };
    ASSERT_TRUE(Press("Sorts/Sort1"));
    EXPECT_EQ(team.state, State::ASCEND);
    EXPECT_TRUE(team.spriteAtlas_Select->gameObject()->activeSelf());
    EXPECT_TRUE(inTeamOrder(true));
    ASSERT_TRUE(Press("Sorts/Sort1"));
    EXPECT_EQ(team.state, State::DESCEND);
    EXPECT_TRUE(inTeamOrder(false));
    // The third press ends the cycle None, ASCEND, DESCEND, None, and the order by rating returns.
    ASSERT_TRUE(Press("Sorts/Sort1"));
    EXPECT_EQ(team.state, State::None);
    EXPECT_EQ(IDs(*box), byRating);

    ASSERT_TRUE(Press("Sorts/Sort1"));
    // Pressing another key drops the first one to None from the middle of its cycle and takes its
    // mark off, so the two keys are not active together.
    ASSERT_TRUE(Press("Sorts/Sort2"));
    EXPECT_EQ(team.state, State::None);
    EXPECT_FALSE(team.spriteAtlas_Select->gameObject()->activeSelf());
    EXPECT_EQ(year.state, State::ASCEND);
}

TEST_F(JokerSelectBoxTest, EqualRatingsGoByLowerIdFirstAndByHigherIdInAscend) {
    JokerSelectBoxUI* box = Open(NormalKind);
    ASSERT_NE(box, nullptr);
    const auto& cards = box->listUI->lstBase;
    int lower = 0;
    int higher = 0;
    // The list is ordered by rating, so equal ratings stand next to each other and comparing
    // neighbours finds them. The loop ends at the first such pair; a lower of 0 means that none
    // was found.
    for (std::size_t i = 1; i < cards.size() && !lower; ++i) {
        if (cards[i - 1]->GetRating() != cards[i]->GetRating()) continue;
        lower = cards[i - 1]->uniqueID();
        higher = cards[i]->uniqueID();
    }
    ASSERT_NE(lower, 0) << "the sample cards of kind 1 hold two of one rating";
    EXPECT_LT(lower, higher);
    // Reads the list afresh on each call, so it gives the position after the latest sort.
    auto at = [&](int id) {
        const std::vector<int> ids = IDs(*box);
        return std::find(ids.begin(), ids.end(), id) - ids.begin();
    };
    // The first press on the rating key gives ASCEND, which turns the whole opening order round,
    // the tied pair included.
    ASSERT_TRUE(Press("Sorts/Sort0"));
    EXPECT_EQ(box->lstSort[0]->state, State::ASCEND);
    EXPECT_LT(at(higher), at(lower));
}

TEST_F(JokerSelectBoxTest, ATapAsksForConfirmationAndOKSendsTheCard) {
    JokerSelectBoxUI* box = Open(LegendKind);
    ASSERT_NE(box, nullptr);
    // Read before the press, as the id that Candidate0 stands for.
    const int first = IDs(*box).front();
    ASSERT_TRUE(Press("Candidate0"));
    auto* confirm = MainUI::GetUI<JokerConfirmBoxUI>(UI::JokerConfirmBoxUI);
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(confirm->isActive());
    EXPECT_EQ(confirm->playerTID, first);
    EXPECT_EQ(UIAutomation::ReadText(confirm->label_PlayerNameValue->gameObject()), PlayerTBL::GetData(first)->fullName());
    EXPECT_EQ(UIAutomation::ReadText(confirm->label_YearValue->gameObject()), std::to_string(PlayerTBL::GetData(first)->year));
    // The button is reached through its label, whose parent is the object that takes the press.
    ASSERT_TRUE(UIAutomation::Press(confirm->label_OKBtn->transform()->parent()->gameObject()));
    EXPECT_EQ(sent, std::vector<int>{first});
    EXPECT_FALSE(confirm->isActive());
    // The confirmation closes after sending, but the selection stays: the answer to the joker
    // request is what closes it.
    EXPECT_TRUE(box->isActive());
}

}  // namespace

}  // namespace JokerSelectBoxTestLocal
