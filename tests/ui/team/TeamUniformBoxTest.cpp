/*
 * Opens the uniform box on a simulated club and checks which buttons, texts and colours each kind
 * of ownership produces. The fixture fills the shared uniform manager before a test runs, the test
 * opens the box, presses an icon found by uniform id and reads the widgets back. Buying goes
 * through a second box whose request leaves as a line of text that the test collects. The tests
 * play the server themselves: they change the manager first and deliver the answer afterwards,
 * because the boxes redraw from the manager when the answer arrives.
 */
#include "tests/ui/team/TeamManageUIFixture.h"

#include "club/uniform/UniformInfo.h"
#include "club/uniform/UniformSetInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "ui/team/TeamUniformBoxUI.h"
#include "ui/team/TeamUniformBuyBoxUI.h"
#include "ui/team/TeamUniformIconItemUI.h"
#include "ui/toolkit/ColorRegister.h"

namespace TeamUniformBoxTestLocal {

namespace {

constexpr int DefaultUniform = 11;  // club 202301's own, owned for ever
// Added with 3600 seconds left, so it can be prolonged but not bought.
constexpr int Running = 12;
// Added with no time left: the box treats it like a uniform that was not bought, shaded and
// buyable.
constexpr int Expired = 13;
// SetUp does not add it, so the manager has no time for it until a test plays a sale.
constexpr int NotOwned = 21;

const Engine::Color Lit(1.0f, 1.0f, 1.0f, 1.0f);
// The alpha is halved along with the colour, so a comparison with this value covers both.
const Engine::Color Shaded(0.5f, 0.5f, 0.5f, 0.5f);

class TeamUniformBoxTest : public UITest::TeamManageUIFixture {
protected:
    // The second argument of AddUniform is the time left: -1 is for ever, a positive number counts
    // down in seconds and 0 has already run out. The club must be 202301, since the default
    // uniform 11 belongs to it.
    void SetUp() override {
        TeamManageUIFixture::SetUp();
        UserTeamManager::Inst().teamTID = 202301;
        TeamUniformManager::Inst().AddUniform(DefaultUniform, -1);
        TeamUniformManager::Inst().AddUniform(Running, 3600);
        TeamUniformManager::Inst().AddUniform(Expired, 0);
    }
    // The club id lives in a singleton that outlasts the test, so it is put back to 0 here or the
    // next test would start with this club.
    void TearDown() override {
        UserTeamManager::Inst().teamTID = 0;
        TeamManageUIFixture::TearDown();
    }
    // Runs one frame after opening so that the icons can be pressed straight away. EXPECT_NE does
    // not stop the test, which is why callers assert on the returned pointer again.
    TeamUniformBoxUI* OpenBox() {
        TeamUniformBoxUI* box = TeamUniformBoxUI::Open(ManageLinks());
        EXPECT_NE(box, nullptr);
        Engine::Application::RunFrame();
        return box;
    }
    // Finds an icon by uniform id rather than by position, passing over empty slots and icons
    // without a uniform. Returns null when no icon has the id; the list keeps ownership of the
    // icon.
    static TeamUniformIconItemUI* Icon(const TeamUniformBoxUI& box, int id) {
        for (const auto& icon : box.uiUniformList->lstUniformIcons)
            if (icon && icon->selUniInfo && icon->selUniInfo->tID() == id) return icon.get();
        return nullptr;
    }
    // A failed ASSERT leaves only this helper, not the calling test, so the checks after a failed
    // selection still run and report as well.
    static void Select(TeamUniformBoxUI& box, int id) {
        TeamUniformIconItemUI* icon = Icon(box, id);
        ASSERT_NE(icon, nullptr) << id;
        ASSERT_TRUE(Engine::UIAutomation::Press(icon->gameObject()));
    }
};

TEST_F(TeamUniformBoxTest, TheDefaultUniformComesFirstAndIsChosen) {
    TeamUniformBoxUI* box = OpenBox();
    ASSERT_NE(box, nullptr);
    std::vector<int> order;
    for (const auto& icon : box->uiUniformList->lstUniformIcons) order.push_back(icon->selUniInfo->tID());
    // After the default the ids simply ascend, whatever their ownership: 1 is not owned yet stands
    // before the running 12, and the expired 13 stands before 21.
    EXPECT_EQ(order, (std::vector<int>{11, 1, 12, 13, 21, 22, 23, 31, 32, 33}));
    EXPECT_EQ(box->setInfo->selUniformID(), DefaultUniform);
    EXPECT_TRUE(Shown(Icon(*box, DefaultUniform)->sprite_Selected.get()));
    EXPECT_FALSE(Shown(Icon(*box, Running)->sprite_Selected.get()));
    EXPECT_EQ(Read(box->transform()->Find("Frame/button_BuyUniform/Label_UniformBuy")), "구매");
}

TEST_F(TeamUniformBoxTest, EachOwnershipCaseSetsTheButtonsTheTimeAndTheShade) {
    // The buy and prolong buttons exclude each other, and a uniform owned for ever has neither.
    // Colour 12 belongs to the unlimited text and 13 to the other cases, even where the text is
    // empty.
    struct Case { int id; bool buy; bool prolong; const char* time; int timeColor; Engine::Color shade; };
    const Case cases[] = {
        {DefaultUniform, false, false, "무제한", 12, Lit},
        {Running, false, true, "", 13, Lit},  // the text is the remaining time, checked below
        {Expired, true, false, "", 13, Shaded},
        {NotOwned, true, false, "", 13, Shaded},
    };
    TeamUniformBoxUI* box = OpenBox();
    ASSERT_NE(box, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Select(*box, c.id);
        Engine::Application::RunFrame();
        EXPECT_EQ(box->setInfo->selUniformID(), c.id);
        EXPECT_EQ(box->button_BuyUniform->interactable(), c.buy);
        EXPECT_EQ(Shown(box->button_Prolong.get()), c.prolong);
        const std::string time = Read(box->uiSelectedInfo->label_RemainTime.get());
        if (c.id == Running) EXPECT_FALSE(time.empty());
        else EXPECT_EQ(time, c.time);
        EXPECT_EQ(box->uiSelectedInfo->label_RemainTime->color(), ColorRegister::GetColor(c.timeColor));
        EXPECT_EQ(Icon(*box, c.id)->texture_Uniform->color(), c.shade);
        EXPECT_NE(box->uiSelectedInfo->texture_UniformIcon->texture(), nullptr);
        EXPECT_FALSE(Read(box->uiSelectedInfo->label_UniformName.get()).empty());
    }
}

TEST_F(TeamUniformBoxTest, ARunningUniformThatRunsOutTurnsBuyableWithinAFrame) {
    // Adding the same uniform again replaces the 3600 seconds from SetUp with 2, short enough to
    // run out during the test.
    TeamUniformManager::Inst().AddUniform(Running, 2);
    TeamUniformBoxUI* box = OpenBox();
    ASSERT_NE(box, nullptr);
    Select(*box, Running);
    Engine::Application::RunFrame();
    EXPECT_TRUE(Shown(box->button_Prolong.get()));
    EXPECT_FALSE(box->button_BuyUniform->interactable());
    const std::string before = Read(box->uiSelectedInfo->label_RemainTime.get());
    Engine::Application::RunFor(1.0);
    EXPECT_NE(Read(box->uiSelectedInfo->label_RemainTime.get()), before);  // redrawn as it counts down
    // Together with the first second this makes 2.5, which is past the 2 seconds the uniform had.
    // Nothing is pressed in between, so the box has to notice the end by itself.
    Engine::Application::RunFor(1.5);
    EXPECT_FALSE(Shown(box->button_Prolong.get()));
    EXPECT_TRUE(box->button_BuyUniform->interactable());
    EXPECT_EQ(Icon(*box, Running)->texture_Uniform->color(), Shaded);
    EXPECT_EQ(Read(box->uiSelectedInfo->label_RemainTime.get()), "");
}

TEST_F(TeamUniformBoxTest, TheBuyBoxOffersThreeOptionsAndSendsEvenWithoutMoney) {
    // The gold covers the first option exactly and there is no cash at all, so one purchase shows
    // both an affordable price (colour 97) and one that falls short (colour 6).
    UserInfo::SetMoneyWithoutSave(MoneyType::Gold, 3000);
    UserInfo::SetMoneyWithoutSave(MoneyType::Cash, 0);
    TeamUniformBoxUI* box = OpenBox();
    ASSERT_NE(box, nullptr);
    Select(*box, NotOwned);
    ASSERT_TRUE(Press(box, "Frame/button_BuyUniform"));
    auto* buy = MainUI::GetUI<TeamUniformBuyBoxUI>(UI::TeamUniformBuyBoxUI);
    ASSERT_TRUE(buy && buy->isActive());
    Engine::Application::RunFrame();
    ASSERT_EQ(buy->uiCostInfos.size(), 3u);
    // Uniform 21: 7 days for 3,000 gold, 30 days for 50 cash, for ever for 300 cash.
    struct Option { const char* days; bool forever; const char* price; };
    const Option options[] = {{"7일", false, "3,000"}, {"30일", false, "50"}, {"", true, "300"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& option = buy->uiCostInfos[static_cast<std::size_t>(i)];
        EXPECT_EQ(Shown(option->label_AddDate.get()), !options[i].forever);
        if (!options[i].forever) {
            EXPECT_EQ(Read(option->label_AddDate.get()), options[i].days);
        }
        EXPECT_EQ(Shown(option->sprite_UnlimitedIcon.get()), options[i].forever);
        EXPECT_EQ(Read(option->label_CostValue.get()), options[i].price);
    }
    EXPECT_TRUE(Shown(buy->uiCostInfos[0]->sprite_Selected.get()));
    EXPECT_EQ(buy->label_BuyOKCostValue->color(), ColorRegister::GetColor(97));

    // The option names count from 0, so Option_02 is the third one, for ever at 300 cash.
    ASSERT_TRUE(Press(buy, "Frame/Options/Option_02"));
    EXPECT_TRUE(Shown(buy->uiCostInfos[2]->sprite_Selected.get()));
    EXPECT_FALSE(Shown(buy->uiCostInfos[0]->sprite_Selected.get()));
    EXPECT_EQ(Read(buy->label_BuyOKCostValue.get()), "300");
    EXPECT_EQ(buy->label_BuyOKCostValue->color(), ColorRegister::GetColor(6));
    ASSERT_TRUE(Press(buy, "Frame/button_BuyOK"));
    // The request goes out with 0 cash in hand: the box shows the shortfall by colour alone and
    // leaves the refusal to the server. The last number is the duration, -1 for ever as in
    // AddUniform.
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"uniform 21 -1"});

    // The server sold it: both boxes redraw and the buy box closes.
    TeamUniformManager::Inst().AddUniform(NotOwned, -1);
    // The manager must already hold the uniform at this point, because the redraw caused by the
    // answer reads the ownership from there.
    Answer(7121);
    EXPECT_FALSE(buy->isActive());
    EXPECT_EQ(box->setInfo->selUniformID(), NotOwned);
    EXPECT_FALSE(box->button_BuyUniform->interactable());
    EXPECT_EQ(Read(box->uiSelectedInfo->label_RemainTime.get()), "무제한");
    EXPECT_EQ(Icon(*box, NotOwned)->texture_Uniform->color(), Lit);
}

TEST_F(TeamUniformBoxTest, ProlongingOpensTheBuyBoxWithTheOwnedUniform) {
    TeamUniformBoxUI* box = OpenBox();
    ASSERT_NE(box, nullptr);
    Select(*box, Running);
    Engine::Application::RunFrame();
    ASSERT_TRUE(Press(box, "Frame/button_Prolong"));
    auto* buy = MainUI::GetUI<TeamUniformBuyBoxUI>(UI::TeamUniformBuyBoxUI);
    ASSERT_TRUE(buy && buy->isActive());
    // The buy box takes over the uniform chosen in the first box, and since it is still running
    // the remaining time is shown there too.
    ASSERT_TRUE(buy->uniInfo.has_value());
    EXPECT_EQ(buy->uniInfo->tID(), Running);
    EXPECT_FALSE(Read(buy->uiUniformInfo->label_RemainTime.get()).empty());
    ASSERT_TRUE(Press(buy, "Frame/btn_Cancel"));
    EXPECT_FALSE(buy->isActive());
    // Cancelling only closes the box; no request may be left waiting.
    EXPECT_TRUE(TakeSent().empty());
}

}  // namespace

}  // namespace TeamUniformBoxTestLocal
