/*
 * Drives the experience box from the item choice to the end of its level effect. A test stocks
 * ItemManager, sets the card's experience, and reaches the box through the detail box's button.
 * Uses are recorded as text in sent, and nothing comes back until the test answers through server,
 * so the order is open, use, change the card, answer, then run frames for the effect. TotalAt
 * turns a level into an experience total, which keeps the cases independent of the level table's
 * numbers.
 */
#include "tests/ui/player/PlayerUIFixture.h"
#include "tests/ui/RecordingAnswers.h"

#include "base/assets/AsyncAsset.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAutomation.h"
#include "tables/progression/PlayerEnchantTBL.h"
#include "tables/progression/PlayerLevelupExpTBL.h"
#include "ui/player/PlayerDetailBoxUI.h"
#include "ui/player/PlayerExpBoxUI.h"
#include "ui/player/PlayerExpItemUI.h"
#include "ui/player/PlayerViewUI.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace PlayerExpBoxTestLocal {

namespace {

// Used both to pick the card and to read the level table, so the totals belong to the kind of card
// under test.
constexpr int NormalKind = 1;
constexpr int SmallExpItem = 201;  // worth 500
constexpr int LargeExpItem = 202;  // worth 2000

// The experience box opened from the detail box's experience button, both from their shipped
// templates; the game server is a recorder of sends and of the answers the boxes register.
class PlayerExpBoxTest : public UITest::PlayerUIFixture {
protected:
    void TearDown() override {
        // Static state that would otherwise carry this test's view into the next one.
        PlayerViewUI::playerViewUI = nullptr;
        PlayerUIFixture::TearDown();
    }

    PlayerDetailBoxUI::Packets Packets() {
        PlayerDetailBoxUI::Packets p;
        // Writes a use as "card item count", for example "1001 201 2", and reports success, so the
        // box goes on as after a real send.
        p.sendItemPlayerExpUse = [this](int cardID, int itemID, int count) {
            sent.push_back(std::to_string(cardID) + " " + std::to_string(itemID) + " " + std::to_string(count));
            return true;
        };
        p.answers = UITest::Bound(server, UI::PlayerDetailBoxUI);
        p.makeLoader = AsyncAsset::Maker();
        return p;
    }
    // The detail box on the card, then its experience button.
    PlayerExpBoxUI* OpenFromDetail(const std::shared_ptr<PlayerBase>& card) {
        // The box is kept in a member because the effect test later checks that it followed the
        // answer.
        detail = PlayerDetailBoxUI::Open(card, Packets());
        if (!detail) return nullptr;
        if (!Engine::UIAutomation::Press("btn_Expup")) return nullptr;
        return detail->playerExpBoxUI.get();
    }
    // The total at which a level begins. The row is used without a null test, so the level must
    // exist in the table for this kind.
    static int TotalAt(int level) { return PlayerLevelupExpTBL::GetDataByLevel(NormalKind, level)->prevExp; }
    static std::string Shown(const Engine::Ref<Engine::Text>& label) { return label ? label->text() : "(none)"; }
    // Plays the server's reply with the card as it stands after the use. The box must be open by
    // then, because opening it is what registers for the answer; the result of 1 shows that it was
    // taken.
    void AnswerUse(const std::shared_ptr<PlayerBase>& card) {
        EXPECT_EQ(server->Answer(Net::PROTOCOL_TYPE::A_ITEM_PLAYER_EXP_USE, card), 1);
    }

    PlayerDetailBoxUI* detail = nullptr;
    std::vector<std::string> sent;
    std::shared_ptr<UITest::RecordingAnswers> server = std::make_shared<UITest::RecordingAnswers>();
};

TEST_F(PlayerExpBoxTest, TheTemplatesLoadWithoutAProblem) {
    // Started before the first copy, so the problems of both templates end up in the same capture.
    Engine::LogCapture log;
    ASSERT_NE(UIManager::MakeOBJ(UIResc("PlayerExpUI", "PlayerExpBoxUI")), nullptr);
    ASSERT_NE(UIManager::MakeOBJ(UIResc("PlayerExpUI", "PlayerExpItemUI")), nullptr);
    EXPECT_EQ(Problems(log), std::vector<std::string>{});
}

TEST_F(PlayerExpBoxTest, TheSliderStopsAtTheItemsHeldAndTheItemsTheCardCanTake) {
    // The total at which the highest level begins. From there on an item adds nothing, so the
    // slider has to stop at 0.
    const int toCap = TotalAt(CardOfKind(NormalKind)->GetMaxLevel());
    struct Case {
        const char* name;
        int exp;        // the card's experience total
        int held;       // small items held
        int expected;   // the slider's maximum and value
    };
    // Small items are worth 500. In the second case 1499 is missing: two items give 1000, three
    // give 1500, so three of the ten are usable. Adding 499 before dividing by 500 rounds the
    // third case up, so a missing 501 would need two items, and the two held set the limit.
    const Case cases[] = {
        {"at the cap", toCap, 10, 0},
        {"three of ten bring the card to its cap", toCap - 1500 + 1, 10, 3},
        {"fewer held than the card can take", 0, 2, std::min(2, (toCap + 499) / 500)},
        {"not held", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The item list is shared by the cases, so it is emptied first; otherwise the stock of the
        // case before would be added to this one.
        ItemManager::Inst().itemList.clear();
        if (c.held > 0) ItemManager::Inst().AddItemBase(SmallExpItem, c.held, 0);
        auto card = CardOfKind(NormalKind);
        card->SetExp(c.exp);
        PlayerExpBoxUI* box = OpenFromDetail(card);
        ASSERT_NE(box, nullptr);
        ASSERT_FALSE(box->lstItem.empty());
        EXPECT_EQ(box->lstItem.front()->itemTID(), SmallExpItem);
        EXPECT_TRUE(box->lstItem.front()->goSelect->activeSelf());
        // The count on the item is the number held, not the number usable: at the cap it still
        // reads 10 while the slider is at 0.
        EXPECT_EQ(Engine::UIAutomation::ReadText(box->lstItem.front()->label_Count->gameObject()), std::to_string(c.held));
        EXPECT_FLOAT_EQ(box->itemSliderGroup.slider->maxValue(), static_cast<float>(c.expected));
        // The box opens with the slider already at its maximum, so pressing use straight away
        // spends as many items as the card can take.
        EXPECT_FLOAT_EQ(box->itemSliderGroup.slider->value(), static_cast<float>(c.expected));
        EXPECT_EQ(box->expInfo.useItem, c.expected);
        EXPECT_EQ(Shown(box->itemSliderGroup.label_itemCount), std::to_string(c.expected));
        EXPECT_EQ(box->btn_Use->interactable(), c.expected > 0);
        EXPECT_EQ(box->expGroup.goNextGroup->activeSelf(), c.expected > 0);
        box->OnClose();
    }
}

TEST_F(PlayerExpBoxTest, ChoosingAnotherItemRefillsTheSliderAndThePreview) {
    ItemManager::Inst().AddItemBase(SmallExpItem, 4, 0);
    auto card = CardOfKind(NormalKind);
    card->SetExp(0);
    PlayerExpBoxUI* box = OpenFromDetail(card);
    ASSERT_NE(box, nullptr);
    // Just the small item is in stock, yet the large one is listed as well. Choosing it must bring
    // the slider to 0 and switch the use button off.
    ASSERT_EQ(box->lstItem.size(), 2u);
    ASSERT_TRUE(Engine::UIAutomation::Press(box->lstItem[1]->gameObject()));
    EXPECT_TRUE(box->lstItem[1]->goSelect->activeSelf());
    EXPECT_FALSE(box->lstItem[0]->goSelect->activeSelf());
    EXPECT_EQ(Shown(box->lstItem[1]->label_Exp), "+2,000 EXP");
    EXPECT_FLOAT_EQ(box->itemSliderGroup.slider->maxValue(), 0.0f);
    EXPECT_FALSE(box->btn_Use->interactable());

    box->lstItem[0]->OnClickItem();
    // One small item previews +500. The card itself is unchanged until an answer arrives, so the
    // current level label keeps the card's level.
    box->itemSliderGroup.slider->SetValue(1.0f);
    EXPECT_EQ(box->expInfo.useItem, 1);
    EXPECT_EQ(Shown(box->expGroup.label_DiffExp), "+500 EXP");
    EXPECT_EQ(Shown(box->expGroup.label_CurrLv), "Lv." + std::to_string(card->playerLevel()));
}

TEST_F(PlayerExpBoxTest, UseSendsTheChoiceButAtTheCapOnlyToasts) {
    ItemManager::Inst().AddItemBase(SmallExpItem, 10, 0);
    auto card = CardOfKind(NormalKind);
    card->SetExp(0);
    PlayerExpBoxUI* box = OpenFromDetail(card);
    ASSERT_NE(box, nullptr);
    // Moves the slider down from its opening maximum, so the 2 in the sent text proves that the
    // chosen count is sent and not the highest one.
    box->itemSliderGroup.slider->SetValue(2.0f);
    ASSERT_TRUE(Engine::UIAutomation::Press(box->btn_Use->gameObject()));
    EXPECT_EQ(sent, (std::vector<std::string>{std::to_string(card->playerTID()) + " 201 2"}));

    // Forgets the first use, so that the empty list below speaks for the second click alone.
    sent.clear();
    card->SetExp(TotalAt(card->GetMaxLevel()));
    box->Apply(card);
    // Calls the handler directly, because at the cap the button is not interactable; this checks
    // the handler's own guard, which answers with the toast.
    box->OnClickUse();
    EXPECT_EQ(sent, std::vector<std::string>{});
    EXPECT_EQ(ToastText(), "최고 레벨에 도달한 선수입니다.");
}

TEST_F(PlayerExpBoxTest, TheEffectWrapsThroughTwoLevelsWithinThePlayTime) {
    ItemManager::Inst().AddItemBase(LargeExpItem, 10, 0);
    auto card = CardOfKind(NormalKind);
    // Starts exactly where level 2 begins, so the effect has two whole levels to fill and then 10
    // points of the next.
    card->SetExp(TotalAt(2));
    PlayerExpBoxUI* box = OpenFromDetail(card);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(Engine::UIAutomation::Press(box->lstItem.at(1)->gameObject()));
    ASSERT_TRUE(Engine::UIAutomation::Press(box->btn_Use->gameObject()));
    ASSERT_EQ(sent.size(), 1u);

    // This is the same card object the box already holds. The effect still has to begin at level
    // 2, so the box must have kept the old experience from before this change.
    card->SetExp(TotalAt(4) + 10);  // two levels up, and ten into the next
    AnswerUse(card);
    EXPECT_TRUE(box->isEffect);
    EXPECT_TRUE(box->effectGroup->activeSelf());
    EXPECT_FALSE(box->currentGroup->activeSelf());
    EXPECT_TRUE(box->img_ItemMask->gameObject()->activeSelf());
    // While the effect runs, the raycast button takes no taps and the normal group is hidden; both
    // come back when it ends.
    EXPECT_FALSE(box->btn_Raycast->raycastTarget());
    EXPECT_TRUE(box->Shuts());
    EXPECT_TRUE(box->isActive());  // the effect holds the box open

    std::vector<std::string> levels;
    // The limit of 400 frames ends the loop even if the effect does not. A label is stored only
    // when it differs from the last one, so the many frames of one level leave a single entry and
    // a skipped level shows as a gap.
    for (int frame = 0; frame < 400 && box->isEffect; ++frame) {
        Engine::Application::RunFrame();
        const std::string shown = Shown(box->label_EffectLv);
        if (levels.empty() || levels.back() != shown) levels.push_back(shown);
    }
    EXPECT_FALSE(box->isEffect);
    EXPECT_EQ(levels, (std::vector<std::string>{"Lv.2", "Lv.3", "Lv.4"}));
    EXPECT_TRUE(box->currentGroup->activeSelf());
    EXPECT_FALSE(box->img_ItemMask->gameObject()->activeSelf());
    EXPECT_TRUE(box->btn_Raycast->raycastTarget());
    EXPECT_EQ(Shown(box->expGroup.label_CurrLv), "Lv.4");
    // The detail box followed with the same card.
    EXPECT_EQ(detail->playerInfo.playerBase, card);
}

TEST_F(PlayerExpBoxTest, AnUnchangedAnswerOrANoPlayTimeEndsTheEffectAtOnce) {
    ItemManager::Inst().AddItemBase(SmallExpItem, 10, 0);
    // Two ways to an effect of no length: at 3 seconds the card comes back with the same
    // experience, and at 0 seconds it gains a level but has no time to show it. One frame must be
    // enough to finish both.
    for (float playTime : {3.0f, 0.0f}) {
        SCOPED_TRACE(playTime);
        auto card = CardOfKind(NormalKind);
        card->SetExp(TotalAt(2));
        PlayerExpBoxUI* box = OpenFromDetail(card);
        ASSERT_NE(box, nullptr);
        // Set before the use, so that the effect started by the answer runs with this time.
        box->playTime = playTime;
        box->OnClickUse();
        if (playTime > 0.0f) {
            AnswerUse(card);
        } else {
            card->SetExp(TotalAt(3));
            AnswerUse(card);
        }
        Engine::Application::RunFrame();
        EXPECT_FALSE(box->isEffect);
        EXPECT_TRUE(box->currentGroup->activeSelf());
        EXPECT_FALSE(box->effectGroup->activeSelf());
        // Closes the box so the next pass opens it again through the detail box with its own card.
        box->OnClose();
    }
}

}  // namespace

}  // namespace PlayerExpBoxTestLocal
