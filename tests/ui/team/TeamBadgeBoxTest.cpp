/*
 * Checks the badge box against the sample badge table: which badge it marks, how it prices one and
 * when it sends a request. The tests open it with recording links, choose a badge, press the
 * change button and compare the recorded requests, the toast and the marks. A request does not
 * change the equipped badge here; the answer test writes the new badge to UserInfo and then sends
 * the answer, on which the box redraws.
 */
#include "tests/ui/team/TeamManageUIFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "tables/progression/TeamBadgeTBL.h"
#include "ui/team/TeamBadgeBoxUI.h"
#include "ui/team/TeamBadgeItemUI.h"

namespace TeamBadgeBoxTestLocal {

namespace {

// Badge 1 costs nothing, 3 costs 3,000 gold, 4 costs 50 cash.
class TeamBadgeBoxTest : public UITest::TeamManageUIFixture {
protected:
    // Runs one frame so that reads and presses meet a box that has been updated. The EXPECT does
    // not stop on null, so callers assert the result again.
    TeamBadgeBoxUI* OpenBox() {
        TeamBadgeBoxUI* box = TeamBadgeBoxUI::Open(ManageLinks());
        EXPECT_NE(box, nullptr);
        Engine::Application::RunFrame();
        return box;
    }
    // Collects every visible mark, not just the first, so a comparison with a single id also fails
    // when an old mark was left on.
    static std::vector<int> Marked(const TeamBadgeBoxUI& box, bool equip) {
        std::vector<int> ids;
        for (const auto& item : box.lstItem)
            if (item && Shown(equip ? item->equipGroup.get() : item->selectGroup.get())) ids.push_back(item->badgeID());
        return ids;
    }
    static TeamBadgeItemUI* Item(const TeamBadgeBoxUI& box, int badgeID) {
        for (const auto& item : box.lstItem)
            if (item && item->badgeID() == badgeID) return item.get();
        return nullptr;
    }
};

TEST_F(TeamBadgeBoxTest, OpeningChoosesTheEquippedBadge) {
    // Replaces the fixture's badge 1 before opening, so a box that simply chose the first badge
    // would not pass.
    UserInfo::SetTeamBadge(3);  // 3,000 gold, and the account has none
    TeamBadgeBoxUI* box = OpenBox();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->lstItem.size(), TeamBadgeTBL::GetDataList().size());
    EXPECT_EQ(Marked(*box, true), std::vector<int>{3});
    EXPECT_EQ(Marked(*box, false), std::vector<int>{3});
    EXPECT_EQ(box->selectBadgeID(), 3);
    EXPECT_FALSE(box->button_Change->interactable());
    EXPECT_EQ(Read(box->label_Change.get()), "3,000");  // the equipped badge never shows the shortfall
    EXPECT_EQ(Read(box->label_SelectName.get()), "골드 엠블럼");
    EXPECT_EQ(Read(box->label_SelectDesc.get()), "금빛 테두리의 엠블럼");
    EXPECT_NE(box->texture_SelectBadge->texture(), nullptr);
    EXPECT_EQ(Engine::UIAutomation::ReadText(Item(*box, 3)->equipGroup.get()), "장착중");
}

// Each price is tried one short and exact: 2,999 gold fails and 3,000 passes, 49 cash fails and 50
// passes. The other currency does not help, as 100,000 gold cannot buy the cash badge. The last
// number of a request is 0 for gold and 1 for cash.
TEST_F(TeamBadgeBoxTest, APriceShowsTheShortfallAndTheButtonChecksTheMoney) {
    struct Case { int badge; int gold; int cash; const char* price; const char* toast; std::vector<std::string> sent; };
    const Case cases[] = {
        {3, 2999, 0, "3,000 (부족)", "재화가 부족해 엠블럼을 바꿀 수 없습니다.", {}},
        {3, 3000, 0, "3,000", "", {"badge 3 0"}},
        {4, 100000, 49, "50 (부족)", "재화가 부족해 엠블럼을 바꿀 수 없습니다.", {}},
        {4, 0, 50, "50", "", {"badge 4 1"}},
        {1, 0, 0, "0", "이미 장착한 엠블럼입니다.", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.badge);
        // Both balances are written in every pass, since the account would otherwise keep those of
        // the previous case.
        UserInfo::SetMoneyWithoutSave(MoneyType::Gold, c.gold);
        UserInfo::SetMoneyWithoutSave(MoneyType::Cash, c.cash);
        TeamBadgeBoxUI* box = OpenBox();
        ASSERT_NE(box, nullptr);
        ASSERT_NE(Item(*box, c.badge), nullptr);
        ASSERT_TRUE(Engine::UIAutomation::Press(Item(*box, c.badge)->gameObject()));
        EXPECT_EQ(Marked(*box, false), std::vector<int>{c.badge});
        EXPECT_EQ(Read(box->label_Change.get()), c.price);
        // Only the equipped badge disables the button. Too little money leaves it pressable, and
        // the press answers with the toast.
        EXPECT_EQ(box->button_Change->interactable(), c.badge != 1);
        // A button that is not interactable takes no press: the equipped case calls it directly.
        if (c.badge == 1) box->OnClickChnage();
        else ASSERT_TRUE(Press(box, "Frame/Select/button_Change"));
        EXPECT_EQ(TakeSent(), c.sent);
        EXPECT_EQ(ToastText(), c.toast);
        box->Close();
        Engine::Application::RunFor(3.0);  // the toast goes
    }
}

TEST_F(TeamBadgeBoxTest, AnUnknownCostTypeWithAPriceCanNeverBePaid) {
    UserInfo::SetMoneyWithoutSave(MoneyType::Gold, 1000000);
    UserInfo::SetMoneyWithoutSave(MoneyType::Cash, 1000000);
    TeamBadgeData row;
    row.badgeID = 50;
    // Type 7 is neither gold nor cash, so the full balances of both do not count. A price of 0 is
    // payable whatever the type.
    row.costType = 7;
    row.costValue = 1;
    EXPECT_FALSE(TeamBadgeBoxUI::CanPay(row));
    row.costValue = 0;
    EXPECT_TRUE(TeamBadgeBoxUI::CanPay(row));
}

TEST_F(TeamBadgeBoxTest, TheAnswerMovesTheEquippedMarkAndChoosesItAgain) {
    UserInfo::SetMoneyWithoutSave(MoneyType::Cash, 50);
    TeamBadgeBoxUI* box = OpenBox();
    ASSERT_NE(box, nullptr);
    box->OnClickItem(4);
    ASSERT_TRUE(Press(box, "Frame/Select/button_Change"));
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"badge 4 1"});
    box->OnClickItem(2);  // the user looks at another badge while the answer comes

    // The account has to change before the answer arrives, because the redraw reads it; the other
    // way round the marks would go to badge 1. The answer also overrides the look at badge 2.
    UserInfo::SetTeamBadge(4);
    Answer(7119);
    EXPECT_EQ(ToastText(), "엠블럼을 바꿨습니다.");
    EXPECT_EQ(Marked(*box, true), std::vector<int>{4});
    EXPECT_EQ(Marked(*box, false), std::vector<int>{4});
    EXPECT_FALSE(box->button_Change->interactable());
}

}  // namespace

}  // namespace TeamBadgeBoxTestLocal
