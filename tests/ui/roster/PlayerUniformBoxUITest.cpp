/*
 * Tests the box that changes a roster's uniform: the owned uniforms with their roster marks and
 * state texts, choosing and sending one, and a limited one running out. The fixture puts a virtual
 * clock in place of real time, gives the uniform manager four uniforms and dresses rosters 1 to 3.
 * Ids sent by the box are collected in equips for comparison. The clock and the manager outlive a
 * single test, so teardown resets both.
 */
#include "tests/ui/roster/RosterUIFixture.h"

#include "club/uniform/TeamUniformBase.h"
#include "club/uniform/TeamUniformInfo.h"
#include "club/uniform/TeamUniformManager.h"
#include "engine/platform/WallClock.h"
#include "ui/roster/PlayerUniformBoxUI.h"
#include "ui/toolkit/UIButton.h"
#include "ui/units/UnitStringUI.h"
#include "ui/toolkit/UILabel.h"

#include <memory>
#include <string>
#include <vector>

namespace PlayerUniformBoxUITestLocal {

namespace {

constexpr int TeamOwn = 11;  // the first team's own uniform
constexpr int Away = 12;
constexpr int Limited = 13;
constexpr int Expired = 21;

class PlayerUniformBoxUITest : public RosterTest::RosterUIFixture {
protected:
    void SetUp() override {
        RosterUIFixture::SetUp();
        FollowVirtualClockFrom(Engine::DateTime(2026, 12, 1, 12, 0, 0));
        TeamUniformManager::Inst().Initialize();
        UserTeamManager::Inst().SetTeamListTID(1);
        Own(TeamOwn, -1);
        Own(Away, -1);
        Own(Limited, 100);
        Own(Expired, 0);
        // Rosters 1 and 3 wear the away uniform, roster 2 the team's own.
        for (int no = 1; no <= 3; ++no) UserTeamManager::Inst().BuildRoster(no)->SetTeamUniform(no == 2 ? TeamOwn : Away);
        // Moves time past the zero-second expiry of the Expired uniform and leaves Limited 99 of
        // its 100 seconds.
        Engine::WallClock::AdvanceVirtual(1.0);
    }
    void TearDown() override {
        TeamUniformManager::Inst().Destroy();
        Engine::WallClock::Reset();
        RosterUIFixture::TearDown();
    }
    // A negative number of seconds means unlimited; zero or more sets an expiry that far ahead.
    static void Own(int tid, int seconds) {
        auto uniform = std::make_shared<TeamUniformBase>(tid);
        uniform->SetUnlimited(seconds < 0);
        if (seconds >= 0) uniform->SetExpireTime(seconds);
        TeamUniformManager::Inst().lstData.push_back(uniform);
    }
    // The roster is looked up, not created, so it has to be built in the setup first.
    PlayerUniformBoxUI* Open(int rosterNo) {
        PlayerUniformBoxUI* box = PlayerUniformBoxUI::Open(UserTeamManager::Inst().FindRoster(rosterNo), [this](int id) { equips.push_back(id); });
        EXPECT_NE(box, nullptr);
        if (box) Engine::Application::RunFrame();
        return box;
    }
    static PlayerUniformItemUI* Item(PlayerUniformBoxUI* box, int uniformID) {
        for (const auto& item : box->lstItem)
            if (item && item->uniformID() == uniformID) return item.get();
        return nullptr;
    }
    static std::vector<bool> Marks(const PlayerUniformItemUI* item) {
        std::vector<bool> marks;
        for (const auto& mark : item->sprite_Roster) marks.push_back(Shown(mark.get()));
        return marks;
    }

    std::vector<int> equips;
};

TEST_F(PlayerUniformBoxUITest, TheListMarksTheRostersAndTheCurrentUniform) {
    PlayerUniformBoxUI* box = Open(1);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->lstItem.size(), 4u);
    EXPECT_EQ(box->equipUniformID, Away);
    struct Case { int id; std::vector<bool> marks; std::string state; };
    const Case cases[] = {
        {TeamOwn, {false, true, false}, "무제한"},
        {Away, {true, false, true}, "장착 중"},
        {Limited, {false, false, false}, ""},
        {Expired, {false, false, false}, "기간 만료"},
    };
    // Away is unlimited just like TeamOwn, but roster 1 wears it, and the worn state wins over the
    // unlimited text. Its marks are on at indexes 0 and 2, for rosters 1 and 3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        PlayerUniformItemUI* item = Item(box, c.id);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(Marks(item), c.marks);
        if (!c.state.empty()) {
            EXPECT_EQ(Read(item->label_State.get()), c.state);
        }
    }
    // Limited still has time to count down, while Expired has nothing left to update.
    EXPECT_TRUE(Item(box, Limited)->isUpdate);
    EXPECT_FALSE(Item(box, Expired)->isUpdate);
    // The current uniform, as a single widget, with its marks and text.
    EXPECT_EQ(box->uiEquipUniform->uniformID(), Away);
    EXPECT_EQ(Marks(box->uiEquipUniform.get()), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(Read(box->label_EquipUniformDesc.get()), "원정 경기용 유니폼");
    EXPECT_EQ(Read(box->stringUI->gameObject()->transform()->Find("Title")->gameObject()), "유니폼 변경");
    EXPECT_EQ(Read(box->stringUI->gameObject()->transform()->Find("ListTitle")->gameObject()), "보유 유니폼");
    EXPECT_TRUE(Shown(box->openGroup.get()));
    EXPECT_FALSE(Shown(box->selectUniformGroup.get()));
    EXPECT_FALSE(box->button_Equip->interactable());
}

TEST_F(PlayerUniformBoxUITest, TheCurrentUniformIsIgnoredAnotherIsChosenAndSent) {
    PlayerUniformBoxUI* box = Open(1);
    ASSERT_NE(box, nullptr);
    // Roster 1 already wears Away, so pressing its row makes no choice and the button stays
    // disabled.
    Item(box, Away)->OnClickUniform();
    EXPECT_FALSE(box->selectUniformInfo);
    EXPECT_FALSE(box->button_Equip->interactable());

    struct Case { int choose; std::vector<int> sent; std::string toast; };
    const Case cases[] = {
        {Limited, {Limited}, ""},
        // The team's own uniform goes out as 0.
        {TeamOwn, {0}, ""},
        {Expired, {}, "기간이 끝난 유니폼입니다."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choose);
        // The record and the toast are cleared for each case, otherwise those of the previous
        // press could be taken for this one's.
        equips.clear();
        if (ToastUI::main) ToastUI::main->SetActive(false);
        box->OnClickUniform(Item(box, c.choose)->info);
        EXPECT_TRUE(Shown(box->selectUniformGroup.get()));
        EXPECT_FALSE(Shown(box->openGroup.get()));
        EXPECT_EQ(box->uiSelectUniform->uniformID(), c.choose);
        // Exactly one row may be marked, so the mark of the previous case has to go.
        for (const auto& item : box->lstItem) EXPECT_EQ(Shown(item->selectGroup.get()), item->uniformID() == c.choose);
        // This holds for the expired uniform too: it can be chosen, and the refusal comes only at
        // the press, with a toast and nothing sent.
        EXPECT_TRUE(box->button_Equip->interactable());
        ASSERT_TRUE(PressAt(box->gameObject(), "Frame/Select/Equip"));
        EXPECT_EQ(equips, c.sent);
        EXPECT_EQ(ToastText(), c.toast);
    }
}

TEST_F(PlayerUniformBoxUITest, ALimitedUniformTicksAndStopsAtItsExpiry) {
    PlayerUniformBoxUI* box = Open(2);
    ASSERT_NE(box, nullptr);
    PlayerUniformItemUI* item = Item(box, Limited);
    ASSERT_NE(item, nullptr);
    const std::string before = Read(item->label_State.get());
    Engine::Application::RunFor(30.0);
    const std::string later = Read(item->label_State.get());
    EXPECT_NE(later, before);
    EXPECT_TRUE(item->isUpdate);
    // Together with the 30 seconds above this makes 110, past the 100-second life, so the text
    // turns to expired and the row stops updating.
    Engine::Application::RunFor(80.0);
    EXPECT_EQ(Read(item->label_State.get()), "기간 만료");
    EXPECT_FALSE(item->isUpdate);
}

}  // namespace

}  // namespace PlayerUniformBoxUITestLocal
