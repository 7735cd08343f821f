/*
 * Drives the accelerate box through its slider, buttons and confirmation, and checks which item
 * kind, count and cash price it hands on. A test sets the owned counts first, because the opening
 * slider value depends on them, then opens the box for a remaining time measured from the virtual
 * clock. Pressing the confirm button passes the selected record to onClickAccel, which the fixture
 * collects in `chosen`. Two tests replace the item table before opening, to offer kinds the sample
 * content does not have.
 */
#include "tests/ui/player/PlayerUIFixture.h"

#include "club/account/UserInfo.h"
#include "club/items/ItemManager.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "engine/loop/Application.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAutomation.h"
#include "tables/Utility.h"
#include "tables/content/GameCommonTBL.h"
#include "tables/content/ItemTBL.h"
#include "ui/accel/AccelProgressBoxUI.h"
#include "ui/accel/AccelProgressItemUI.h"
#include "ui/message/MessageBoxUI.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace AccelProgressBoxTestLocal {

namespace {

constexpr int TenMinutes = 301;  // 600 s per item
constexpr int OneHour = 302;     // 3,600 s per item

class AccelProgressBoxTest : public UITest::PlayerUIFixture {
protected:
    void SetUp() override {
        PlayerUIFixture::SetUp();
        // Dates move only with the frames, so the remaining seconds are exact.
        Engine::WallClock::FollowVirtualClock(true);
    }
    void TearDown() override {
        // Gives the clock back before the base teardown, so a later test does not inherit virtual
        // time.
        Engine::WallClock::Reset();
        PlayerUIFixture::TearDown();
    }

    // Opens the box for an end date this many seconds from now and hooks its result to `chosen`. A
    // fatal assertion cannot be used in a function that returns a value, so a null box is only
    // recorded here and callers must assert it themselves.
    AccelProgressBoxUI* OpenFor(double seconds) {
        AccelProgressBoxUI* box = AccelProgressBoxUI::Open(Engine::WallClock::Now().AddSeconds(seconds));
        EXPECT_NE(box, nullptr);
        // Stores a copy of the record, so later slider moves or another opening leave earlier
        // choices as they were. The list grows through the whole test, which is why the tests look
        // at its last entry or its total size.
        if (box) box->onClickAccel = [this](const AccelProgressItemInfo& kind) { chosen.push_back(kind); };
        return box;
    }
    static std::string Read(const Engine::Component* c) { return c ? Engine::UIAutomation::ReadText(c->gameObject()) : std::string(); }
    // Needs the whole parent chain active, not just the object; null counts as hidden.
    static bool Shown(const Engine::GameObject* go) { return go && go->activeInHierarchy(); }
    static bool Shown(const Engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    // Cash price of one missing minute. Reading it from the table keeps the expected prices right
    // when the content changes it.
    static int Basic() { return GameCommonTBL::GetData(GameCommonType::BasicAccelProgressValue); }

    std::vector<AccelProgressItemInfo> chosen;
};

// The maximum is the remaining time divided by the item's time, rounded up: 3,700 s / 600 s gives
// 7. The start rounds down to 6, but not below one item, and is capped by the owned count: 300 s
// starts at 1 with two owned and at 0 with none, which turns the confirm button off.
TEST_F(AccelProgressBoxTest, TheSliderStartsAtTheItemsThatFitAndEndsAtTheItemsThatFinish) {
    struct Case { double remain; int owned; float max; float start; bool canAccel; };
    const Case cases[] = {
        {3600, 10, 6, 6, true},
        {3600, 4, 6, 4, true},   // fewer owned than fit
        {3700, 10, 7, 6, true},  // the last item would waste time: not chosen at first
        {300, 2, 1, 1, true},    // less than one item's worth
        {300, 0, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.remain << " s, " << c.owned << " owned");
        // Must precede the opening, where the slider takes its start from the owned count.
        ItemManager::Inst().SetCount(TenMinutes, c.owned);
        AccelProgressBoxUI* box = OpenFor(c.remain);
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->selectInfo(), nullptr);
        EXPECT_EQ(box->selectInfo()->itemID(), TenMinutes);
        EXPECT_FLOAT_EQ(box->slider->minValue(), 0.0f);
        EXPECT_FLOAT_EQ(box->slider->maxValue(), c.max);
        EXPECT_FLOAT_EQ(box->slider->value(), c.start);
        EXPECT_EQ(box->btn_Accel->interactable(), c.canAccel);
        EXPECT_TRUE(Shown(box->btn_Accel.get()));
        EXPECT_FALSE(Shown(box->btn_Dia.get()));
        EXPECT_EQ(Read(box->label_Count.get()), std::to_string(static_cast<int>(c.start)));
        EXPECT_EQ(box->selectInfo()->useCount(), static_cast<int>(c.start));
    }
}

TEST_F(AccelProgressBoxTest, ListsEveryKindWithItsOwnedCountAndMarksTheChosenOne) {
    ItemManager::Inst().SetCount(TenMinutes, 1200);
    AccelProgressBoxUI* box = OpenFor(7200);
    ASSERT_NE(box, nullptr);
    std::vector<std::string> counts;
    std::vector<bool> marks;
    for (const auto& item : box->lstItem) {
        counts.push_back(Read(item->label_Count.get()));
        marks.push_back(Shown(item->go_Select.get()));
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"1,200", "0"}));
    EXPECT_EQ(marks, (std::vector<bool>{true, false}));
    EXPECT_EQ(Read(box->label_Cancel.get()), "취소");
    EXPECT_EQ(Read(box->label_AccelProgress.get()), "가속");
    EXPECT_EQ(Read(box->label_Accel.get()), "단축 시간 " + Manage::Utility::ToTimeString(7200));

    // The hour kind: none owned, so the slider starts at 0 and the confirm button is off.
    Engine::Application::RunFrame();
    ASSERT_TRUE(Engine::UIAutomation::Press(box->lstItem[1]->gameObject()));
    EXPECT_EQ(box->selectInfo()->itemID(), OneHour);
    EXPECT_EQ((std::vector<bool>{Shown(box->lstItem[0]->go_Select.get()), Shown(box->lstItem[1]->go_Select.get())}),
              (std::vector<bool>{false, true}));
    // 7,200 s take two one-hour items, so the range is recomputed for the newly selected kind.
    EXPECT_FLOAT_EQ(box->slider->maxValue(), 2.0f);
    EXPECT_FLOAT_EQ(box->slider->value(), 0.0f);
    EXPECT_FALSE(box->btn_Accel->interactable());
}

// Only items beyond the owned count are paid for. With three owned and five chosen, two are
// missing: 1,200 s, or 20 minutes at the basic price. The count label then stops at the owned 3
// while useCount is 5. Stepping back to 2 checks that the price clears and the ordinary button
// returns.
TEST_F(AccelProgressBoxTest, MissingItemsArePricedInWholeMinutesAndOwnedOnesCostNothing) {
    struct Step { float value; bool dia; int price; int useCount; std::string count; };
    struct Case { const char* name; int owned; std::vector<Step> steps; };
    const std::vector<Case> cases = {
        {"none owned", 0, {{2, true, Basic() * 20, 2, "0"}}},
        {"three owned", 3, {{5, true, Basic() * 20, 5, "3"}, {2, false, 0, 2, "2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemManager::Inst().SetCount(TenMinutes, c.owned);
        AccelProgressBoxUI* box = OpenFor(3600);
        ASSERT_NE(box, nullptr);
        for (const Step& s : c.steps) {
            SCOPED_TRACE(s.value);
            box->slider->SetValue(s.value);
            EXPECT_EQ(Shown(box->btn_Dia.get()), s.dia);
            EXPECT_EQ(Shown(box->btn_Accel.get()), !s.dia);
            EXPECT_EQ(box->result, s.price);
            EXPECT_EQ(box->selectInfo()->useCash, s.price);
            EXPECT_EQ(Read(box->label_Dia.get()), std::to_string(s.price));
            EXPECT_EQ(box->selectInfo()->useCount(), s.useCount);
            EXPECT_EQ(Read(box->label_Count.get()), s.count);
            EXPECT_TRUE(box->btn_Accel->interactable());
        }
        // Called directly because the ordinary button is hidden when the last step costs cash. At
        // most five items, 3,000 s, are used against 3,600 s, so no confirmation comes between.
        box->OnClickAccel();
        ASSERT_FALSE(chosen.empty());
        EXPECT_EQ(chosen.back().useCount(), c.steps.back().useCount);
        EXPECT_EQ(chosen.back().useCash, c.steps.back().price);
    }
}

TEST_F(AccelProgressBoxTest, PartMinutesOfMissingItemsAreDropped) {
    // A 30-second kind besides the shipped ones.
    std::ifstream in(std::string(VESK_SOURCE_DIR) + "/data/bundles/tbl/Item.csv", std::ios::binary);
    std::string rows((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The eighth value, 30, is the item's effect in seconds, read back below as itemEffectValue.
    rows = "303,3,1110301,1120301,0,2,4,30,Item_Accel_10m,Item_BG_2,1130301,1,0,1150301,0\n" + rows;
    // The order matters: empty the asset cache, register the replacement text, then rebuild the
    // table from it.
    AssetLoader::resc().Destroy();
    AssetLoader::resc().AddResc("TBL/Item", std::make_shared<Engine::TextAsset>("Item", rows));
    ItemTBL::Inst().Destroy();
    ASSERT_TRUE(ItemTBL::Inst().Initialize());
    ASSERT_EQ(ItemTBL::GetData(303)->itemEffectValue, 30);

    AccelProgressBoxUI* box = OpenFor(600);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->selectInfo()->itemID(), 303);
    // No 303 is owned, so each chosen item is missing: three make 90 s, charged as one minute, and
    // one makes 30 s, charged as none. The cash button still shows at price 0, since it depends on
    // missing items and not on the price.
    box->slider->SetValue(3.0f);  // 90 s missing
    EXPECT_EQ(box->result, Basic());
    box->slider->SetValue(1.0f);  // 30 s missing
    EXPECT_EQ(box->result, 0);
    EXPECT_TRUE(Shown(box->btn_Dia.get()));
}

// One 600 s item against 300 s wastes time, so the press opens a confirmation instead of
// reporting. Cancelling reports nothing and leaves the box usable for a second press.
TEST_F(AccelProgressBoxTest, MoreTimeThanRemainsAsksFirstAndOnlyOkHandsTheChoiceOn) {
    ItemManager::Inst().SetCount(TenMinutes, 2);
    AccelProgressBoxUI* box = OpenFor(300);
    ASSERT_NE(box, nullptr);
    Engine::Application::RunFrame();
    ASSERT_TRUE(Engine::UIAutomation::Press(box->btn_Accel->gameObject()));
    ASSERT_TRUE(MessageBoxUI::main && MessageBoxUI::main->isActive());
    EXPECT_TRUE(chosen.empty());
    MessageBoxUI::main->OnCancel();
    EXPECT_TRUE(chosen.empty());

    ASSERT_TRUE(Engine::UIAutomation::Press(box->btn_Accel->gameObject()));
    MessageBoxUI::main->OnOk();
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].itemID(), TenMinutes);
    EXPECT_EQ(chosen[0].useCount(), 1);

    // A choice that fits is handed on without asking.
    box = OpenFor(3600);
    // Two owned items save 1,200 s of the 3,600 s, so nothing is wasted. `chosen` still holds the
    // earlier entry, hence size 2.
    ASSERT_TRUE(Engine::UIAutomation::Press(box->btn_Accel->gameObject()));
    EXPECT_FALSE(MessageBoxUI::main->isActive());
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[1].useCount(), 2);
}

TEST_F(AccelProgressBoxTest, TheEndOfTheDevelopmentClosesTheBoxAndItsConfirmationInOneFrame) {
    ItemManager::Inst().SetCount(TenMinutes, 2);
    AccelProgressBoxUI* box = OpenFor(2.0);
    ASSERT_NE(box, nullptr);
    const std::string first = Read(box->label_RemainTime.get());
    EXPECT_EQ(first, "남은 시간 " + Manage::Utility::ToExpireTimerString(box->remainTime));
    Engine::Application::RunFrame();
    ASSERT_TRUE(Engine::UIAutomation::Press(box->btn_Accel->gameObject()));
    ASSERT_TRUE(MessageBoxUI::main->isActive());
    int frames = 0;
    // The confirmation must stay up as long as the box does, and both must be gone after the same
    // frame. The limit makes a box that never closes fail below instead of hanging the run.
    while (box->isActive() && frames < 1000) {
        EXPECT_TRUE(MessageBoxUI::main->isActive());
        Engine::Application::RunFrame();
        ++frames;
    }
    EXPECT_FALSE(box->isActive());
    EXPECT_FALSE(MessageBoxUI::main->isActive());
    EXPECT_TRUE(chosen.empty());
}

TEST_F(AccelProgressBoxTest, KindsThatSaveNoTimeAreNotOffered) {
    std::ifstream in(std::string(VESK_SOURCE_DIR) + "/data/bundles/tbl/Item.csv", std::ios::binary);
    std::string rows((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string only;
    // Drops the two shipped time-saving kinds by their ID at the start of the line. A last line
    // without a newline is still taken: its end becomes the text's size, and the next start lies
    // past it.
    for (std::size_t start = 0; start < rows.size();) {
        std::size_t end = rows.find('\n', start);
        if (end == std::string::npos) end = rows.size();
        const std::string line = rows.substr(start, end - start);
        if (line.rfind("301,", 0) != 0 && line.rfind("302,", 0) != 0) only += line + "\n";
        start = end + 1;
    }
    only += "303,3,1110301,1120301,0,2,4,0,Item_Accel_10m,Item_BG_2,1130301,1,0,1150301,0\n";
    AssetLoader::resc().Destroy();
    AssetLoader::resc().AddResc("TBL/Item", std::make_shared<Engine::TextAsset>("Item", only));
    ItemTBL::Inst().Destroy();
    ASSERT_TRUE(ItemTBL::Inst().Initialize());
    // Owning some shows that the kind is left out for its zero effect, not for lack of stock.
    ItemManager::Inst().SetCount(303, 5);

    AccelProgressBoxUI* box = OpenFor(600);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->lstItem.empty());
    EXPECT_EQ(box->selectInfo(), nullptr);
    EXPECT_FLOAT_EQ(box->slider->maxValue(), 0.0f);
    EXPECT_FALSE(box->btn_Accel->interactable());
    EXPECT_FALSE(Shown(box->btn_Dia.get()));
    // With nothing selected, moving the slider and confirming must both cope with a null selection
    // and report nothing.
    box->slider->SetValue(1.0f);
    box->OnClickAccel();
    EXPECT_TRUE(chosen.empty());
}

}  // namespace

}  // namespace AccelProgressBoxTestLocal
