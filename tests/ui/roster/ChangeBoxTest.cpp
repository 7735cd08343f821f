/*
 * Tests the box that offers candidate cards, either to replace a given card or to fill an empty
 * slot. The fixture prepares three candidates and a card to be replaced, opens the box with them
 * and turns its callbacks into recorded values. The tests press rows, filters and buttons, then
 * compare the listed and marked player ids, the button states and the records.
 */
#include "tests/ui/roster/RosterUIFixture.h"

#include "engine/ui/Button.h"
#include "tables/card/PlayerTBL.h"
#include "ui/message/BoxFrameUI.h"
#include "ui/roster/PlayerChangeBoxUI.h"
#include "ui/roster/PlayerFilterUI.h"
#include "ui/toolkit/UILabel.h"

#include <fstream>
#include <iterator>

namespace ChangeBoxTestLocal {

namespace {

using RosterTest::CardPtr;

// A player of a card kind and a club outside the league's four: a copy of the first sample row.
constexpr int OddCard = 19001;

class ChangeBoxTest : public RosterTest::RosterUIFixture {
protected:
    void SetUp() override {
        RosterUIFixture::SetUp();
        std::ifstream in(std::string(VESK_SOURCE_DIR) + "/data/bundles/tbl/Player.csv");
        std::string first;
        std::getline(in, first);
        std::vector<std::string> cols;
        // Splits on commas and keeps empty fields, a trailing one included, because the loop still
        // runs when start equals the length. For "a,b," the length is 4 and start goes 0, 2, 4;
        // the last pass finds no comma and stores an empty third field.
        for (size_t start = 0, comma; start <= first.size(); start = comma + 1) {
            comma = first.find(',', start);
            if (comma == std::string::npos) comma = first.size();
            cols.push_back(first.substr(start, comma - start));
        }
        cols[0] = std::to_string(OddCard);
        cols[2] = "6";  // card kind
        cols[5] = "7";  // club
        std::string row;
        for (size_t i = 0; i < cols.size(); ++i) row += (i ? "," : "") + cols[i];
        // Has to come before BuildNewCard below, which asks for the id this row brings in.
        AddRows(PlayerTBL::Inst(), "Player", row + "\n");

        // The three candidates differ in both kind and club: 1 and 1, 2 and 2, then 6 and 7 for
        // the odd one. A filter on either value can therefore single one out.
        normal = FindCard([](const PlayerBase& c) { return static_cast<int>(c.cardKind()) == 1 && c.teamGroupTID() == 1; });
        star = FindCard([](const PlayerBase& c) { return static_cast<int>(c.cardKind()) == 2 && c.teamGroupTID() == 2; });
        odd = PlayerFactory::BuildNewCard(OddCard);
        replaced = FindCard([](const PlayerBase& c) { return c.teamGroupTID() == 3; });
        ASSERT_TRUE(normal && star && odd && replaced);
        candidates = {normal, star, odd};
    }

    // A null card means filling slot 7 instead of replacing. The box gets the address of the
    // candidates member, which lives as long as the fixture. The callbacks only record, so no
    // answer arrives that would close the box.
    PlayerChangeBoxUI* Open(const CardPtr& card) {
        PlayerChangeBoxUI* box = PlayerChangeBoxUI::Open(7, card, &candidates);
        EXPECT_NE(box, nullptr);
        if (!box) return nullptr;
        box->onClickChange = [this](const CardPtr& c) { changes.push_back(c->playerTID()); };
        box->onClickRegist = [this](int slot, const CardPtr& c) { regists.emplace_back(slot, c->playerTID()); };
        box->onClickCancel = [this] { ++cancels; };
        return box;
    }
    static std::vector<int> Listed(const PlayerChangeBoxUI& box) {
        std::vector<int> out;
        for (const auto& item : box.lstItem) {
            if (item->isActive()) out.push_back(item->playerTID());
        }
        return out;
    }
    static std::vector<int> Marked(const PlayerChangeBoxUI& box) {
        std::vector<int> out;
        for (const auto& item : box.lstItem) {
            if (Shown(item->sprite_Select.get())) out.push_back(item->playerTID());
        }
        return out;
    }
    // Runs one frame before the press, so the rows are looked at after that update. The row is
    // matched by card object, not by player id, and the result is false when no row holds the
    // card.
    static bool PressRow(const PlayerChangeBoxUI& box, const CardPtr& card) {
        Engine::Application::RunFrame();
        for (const auto& item : box.lstItem) {
            if (item->player == card) return Engine::UIAutomation::Press(item->go_Card.get());
        }
        return false;
    }

    CardPtr normal, star, odd, replaced;
    std::vector<CardPtr> candidates;
    std::vector<int> changes;
    std::vector<std::pair<int, int>> regists;
    int cancels = 0;
};

TEST_F(ChangeBoxTest, ReplacingAndFillingTitleTheBoxAndReportTheirOwnWay) {
    struct Case { bool replacing; int title; std::string desc; std::string confirm; };
    const Case cases[] = {
        {true, 1101043, "교체할 선수를 선택하세요.", "교체"},
        {false, 1101060, "등록할 선수를 선택하세요.", "등록"},
    };
    // The box isn't closed between the two cases, so the second opening has to undo the choice and
    // the enabled confirm button left by the first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.replacing);
        PlayerChangeBoxUI* box = Open(c.replacing ? replaced : nullptr);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->uiFrame->titleID, c.title);
        EXPECT_EQ(Read(box->label_OpenDesc.get()), c.desc);
        EXPECT_EQ(Read(box->label_Change.get()), c.confirm);
        EXPECT_EQ(Shown(box->orgGroup.get()), c.replacing);
        EXPECT_TRUE(Shown(box->openGroup.get()));
        EXPECT_FALSE(Shown(box->uiSelectCardUI.get()));
        EXPECT_FALSE(box->button_Change->interactable());
        EXPECT_EQ(Listed(*box), (std::vector<int>{normal->playerTID(), star->playerTID(), OddCard}));

        ASSERT_TRUE(PressRow(*box, star));
        EXPECT_TRUE(box->button_Change->interactable());
        EXPECT_EQ(Shown(box->button_TurnCard.get()), c.replacing);
        EXPECT_EQ(box->uiSelectCardUI->player, star);
        ASSERT_TRUE(PressAt(box->gameObject(), "Frame/Change"));
        EXPECT_TRUE(box->isActive());  // the hub closes it on the answer
    }
    EXPECT_EQ(changes, std::vector<int>{star->playerTID()});
    EXPECT_EQ(regists, (std::vector<std::pair<int, int>>{{7, star->playerTID()}}));
    // Any way of closing runs the opener's cancel.
    EXPECT_TRUE(MainUI::GetUI<PlayerChangeBoxUI>(UI::PlayerChangeBoxUI)->Shuts());
    ASSERT_NE(Open(nullptr), nullptr);
    PlayerChangeBoxUI::OnClose();
    // One cancel comes from Shuts and one from OnClose; reopening over the open box in the loop
    // must not add a third.
    EXPECT_EQ(cancels, 2);
}

TEST_F(ChangeBoxTest, KindsAndClubsOutsideTheLeagueShowOnlyUnderAll) {
    PlayerChangeBoxUI* box = Open(replaced);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Read(box->uiKindFilter->label_Name.get()), "등급");
    EXPECT_EQ(Read(box->uiKindFilter->items[4]->label_Name.get()), "레전드");
    EXPECT_EQ(Read(box->uiTeamFilter->items[1]->label_Name.get()), "코르반");
    // Index 0 sets no limit, and the two filters combine. For 2/1 the star card passes the kind
    // but has club 2, and the normal card passes the club but has kind 1, so nothing is left.
    struct Case { int kind; int team; std::vector<int> listed; };
    const Case cases[] = {
        {1, 0, {normal->playerTID()}},
        {2, 0, {star->playerTID()}},
        {0, 2, {star->playerTID()}},
        {2, 1, {}},
        {4, 4, {}},
        {0, 0, {normal->playerTID(), star->playerTID(), OddCard}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << "/" << c.team);
        ASSERT_TRUE(PressAt(box->gameObject(), "Frame/KindFilter/Title"));
        ASSERT_TRUE(PressAt(box->gameObject(), "Frame/KindFilter/Items/Item" + std::to_string(c.kind)));
        ASSERT_TRUE(PressAt(box->gameObject(), "Frame/TeamFilter/Title"));
        ASSERT_TRUE(PressAt(box->gameObject(), "Frame/TeamFilter/Items/Item" + std::to_string(c.team)));
        EXPECT_EQ(Listed(*box), c.listed);
        EXPECT_EQ(Read(box->uiKindFilter->label_Name.get()),
                  Manage::Utility::GetString(PlayerChangeBoxUI::GetKindName(c.kind)));
    }
    // Kind 6 and club 7 both fall into class 5, which none of the filter choices 1 to 4 matches.
    EXPECT_EQ(PlayerChangeBoxUI::KindClassOf(*odd), 5);
    EXPECT_EQ(PlayerChangeBoxUI::TeamClassOf(*odd), 5);
}

TEST_F(ChangeBoxTest, TheMarkFollowsTheChoiceAndTheReplacedCardTurnsToItsFront) {
    PlayerChangeBoxUI* box = Open(replaced);
    ASSERT_NE(box, nullptr);
    // Turned to its back first, otherwise the check for the front after choosing a row would pass
    // without any turn.
    box->uiOrgCardUI->OnSwitchCard();
    ASSERT_FALSE(box->uiOrgCardUI->isFrontCard());

    ASSERT_TRUE(PressRow(*box, normal));
    EXPECT_TRUE(box->uiOrgCardUI->isFrontCard());
    EXPECT_EQ(Marked(*box), std::vector<int>{normal->playerTID()});
    ASSERT_TRUE(PressRow(*box, odd));
    EXPECT_EQ(Marked(*box), std::vector<int>{OddCard});
    EXPECT_TRUE(box->button_Change->interactable());
    EXPECT_EQ(box->selectPlayer, odd);
    // A filter change keeps the choice.
    box->OnClickKindFilter(1);
    // Kind 1 takes the odd card's row out of the list, so the choice must not depend on the
    // visible rows.
    EXPECT_EQ(box->selectPlayer, odd);

    ASSERT_TRUE(PressAt(box->gameObject(), "Frame/TurnCard"));
    EXPECT_FALSE(box->uiOrgCardUI->isFrontCard());
    EXPECT_FALSE(box->uiSelectCardUI->isFrontCard());
    // Opening again starts afresh.
    ASSERT_EQ(Open(replaced), box);
    // The same box object is used again, so the opening itself has to clear the choice, the mark
    // and the turned card.
    EXPECT_EQ(box->selectPlayer, nullptr);
    EXPECT_EQ(Marked(*box), std::vector<int>{});
    EXPECT_TRUE(box->uiOrgCardUI->isFrontCard());
}

}  // namespace

}  // namespace ChangeBoxTestLocal
