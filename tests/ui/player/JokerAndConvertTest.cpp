/*
 * Covers two boxes opened for a player card: one that spends joker items as missing copies, and
 * one that converts a finished card into jokers. Cards of one kind are set to a chosen step, copy
 * count or experience, the box is opened on them, and its sliders, labels and buttons are read
 * back. Sends are caught by lambdas, and a recording server keeps the registered answer pages so
 * that a test can answer them. Most expected numbers come from the same tables that the boxes use.
 */
#include "tests/ui/player/PlayerUIFixture.h"
#include "tests/ui/RecordingAnswers.h"

#include "base/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tables/define/PlayerDefineKindTBL.h"
#include "tables/progression/PlayerEnchantTBL.h"
#include "tables/progression/PlayerLevelupExpTBL.h"
#include "ui/player/ChangeJokerBoxUI.h"
#include "ui/player/PlayerConvertBoxUI.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace JokerAndConvertTestLocal {

namespace {

constexpr int NormalKind = 1;

class JokerAndConvertTest : public UITest::PlayerUIFixture {
protected:
    // A normal card at step 4, whose next step takes 5 copies.
    std::shared_ptr<PlayerBase> CardAtStep4(int copies) {
        auto card = CardOfKind(NormalKind);
        EXPECT_NE(card, nullptr);
        card->SetPlayerEnchant(4);
        card->playerCount = copies;
        return card;
    }
    // The joker item is looked up through the kind's table row, so the owned count is set on the
    // very item that the box reads for this card.
    static int JokerID() { return PlayerDefineKindTBL::GetData(NormalKind)->jokerItemID; }
};

TEST_F(JokerAndConvertTest, TheUseSliderRunsToTheJokersThatTheNextStepCanTake) {
    // The cases below spell out a need of 5 in their texts, so a table change has to stop the test
    // here rather than fail in every row.
    ASSERT_EQ(PlayerEnchantTBL::GetData(NormalKind, 5)->needCount, 5);
    // max is the smaller of the jokers owned and the copies missing, with zero as its floor. The
    // slider starts at max, so cardCount already includes it: 3 copies plus 2 jokers read "5/5",
    // while 7 copies plus 0 read "7/5". The button is enabled just when max is above zero.
    struct Case { int owned; int copies; int max; std::string cardCount; bool enabled; };
    const Case cases[] = {
        {3, 0, 3, "3/5", true},   // 5 missing, 3 owned
        {10, 3, 2, "5/5", true},  // 2 missing, 10 owned
        {4, 5, 0, "5/5", false},  // none missing
        {4, 7, 0, "7/5", false},  // more copies than the step takes: never a negative range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.owned << " for " << c.copies);
        ItemManager::Inst().SetCount(JokerID(), c.owned);
        ChangeJokerBoxUI* box = ChangeJokerBoxUI::Open(CardAtStep4(c.copies));
        ASSERT_NE(box, nullptr);
        EXPECT_FLOAT_EQ(box->slider_Use->minValue(), 0.0f);
        EXPECT_FLOAT_EQ(box->slider_Use->maxValue(), static_cast<float>(c.max));
        EXPECT_FLOAT_EQ(box->slider_Use->value(), static_cast<float>(c.max));
        EXPECT_EQ(box->label_CardCount->text(), c.cardCount);
        EXPECT_EQ(box->label_UseCount->text(), std::to_string(c.max));
        EXPECT_EQ(box->btn_Change->interactable(), c.enabled);
        EXPECT_EQ(box->label_JokerCount->text(), "x" + std::to_string(c.owned));
        EXPECT_NE(box->texture_Joker->texture(), nullptr);
    }
}

TEST_F(JokerAndConvertTest, MovingTheUseSliderRecountsAndAtZeroTurnsTheButtonOff) {
    ItemManager::Inst().SetCount(JokerID(), 3);
    ChangeJokerBoxUI* box = ChangeJokerBoxUI::Open(CardAtStep4(1));
    ASSERT_NE(box, nullptr);
    std::vector<std::tuple<int, int, int>> sent;
    box->onClickChange = [&](int card, int item, int count) { sent.emplace_back(card, item, count); };

    // The card has 1 copy and lacks 4, so the slider opens at the 3 owned jokers. Moved to 2, the
    // count becomes 1 + 2 = 3, on the label and on slider_Add alike.
    box->slider_Use->SetValue(2.0f);
    EXPECT_EQ(box->label_CardCount->text(), "3/5");
    EXPECT_FLOAT_EQ(box->slider_Add->value(), 3.0f);
    // The click reports the slider's current value, 2, not the 3 it opened with. It comes before
    // the move to zero, and the final check expects this one send.
    box->OnClickChange();
    box->slider_Use->SetValue(0.0f);
    EXPECT_FALSE(box->btn_Change->interactable());
    EXPECT_EQ(box->label_CardCount->text(), "1/5");
    EXPECT_EQ(sent, (std::vector<std::tuple<int, int, int>>{{box->playerBase->uniqueID(), JokerID(), 2}}));
}

TEST_F(JokerAndConvertTest, AKindWithoutAnOwnedJokerAppliesNothing) {
    // No joker count is set in this test. Open still returns a box, so a non-null result does not
    // prove that the card was applied; playerBase stays null and the label empty.
    ChangeJokerBoxUI* box = ChangeJokerBoxUI::Open(CardAtStep4(0));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->playerBase, nullptr);
    EXPECT_EQ(box->label_CardCount->text(), "");
}

TEST_F(JokerAndConvertTest, ConversionIsReadyOnlyAtTheTopStepAndTheLastCap) {
    const int topStep = PlayerEnchantTBL::GetMaxEnchant(NormalKind);
    const int cap = PlayerEnchantTBL::GetMaxLevel(NormalKind);
    struct Case { int level; bool ready; std::string levelText; std::string stepText; };
    // Both rows use the top step and differ by one level, which isolates the level cap as the
    // deciding condition. A ready card replaces the level text with a message and leaves the step
    // text empty.
    const Case cases[] = {
        {cap, true, "전환할 수 있습니다.", ""},
        {cap - 1, false, std::to_string(cap - 1) + "/" + std::to_string(cap),
         std::to_string(topStep) + "/" + std::to_string(topStep)},
    };
    std::vector<int> sent;
    auto server = std::make_shared<UITest::RecordingAnswers>();
    PlayerConvertBoxUI::Packets packets;
    packets.sendCardExchangeItemJoker = [&](int card) { sent.push_back(card); return true; };
    packets.answers = UITest::Bound(server, UI::PlayerConvertBoxUI);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        auto card = CardOfKind(NormalKind);
        ASSERT_NE(card, nullptr);
        card->SetPlayerEnchant(topStep);
        // prevExp of a level's row is enough experience to stand at that level; the assert below
        // confirms it before the box is judged.
        card->SetExp(PlayerLevelupExpTBL::GetDataByLevel(NormalKind, c.level)->prevExp);
        ASSERT_EQ(card->playerLevel(), c.level);
        PlayerConvertBoxUI* box = PlayerConvertBoxUI::Open(card, packets);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->IsReady(), c.ready);
        EXPECT_EQ(box->btn_Ok->interactable(), c.ready);
        EXPECT_EQ(box->label_Level->text(), c.levelText);
        EXPECT_EQ(box->label_Enchant->text(), c.stepText);
        EXPECT_FLOAT_EQ(box->slider_Level->value(), static_cast<float>(c.level));
        EXPECT_EQ(box->label_JokerCount->text(), "x" + std::to_string(PlayerDefineKindTBL::GetData(NormalKind)->value));
        // Called directly, OnConvertOK sends for both cases, hence the two sends expected after
        // the loop. Readiness is expressed through IsReady and the state of btn_Ok.
        box->OnConvertOK();
    }
    EXPECT_EQ(sent.size(), 2u);
    // Each opening takes the last one's page out before it registers its own.
    EXPECT_EQ(server->cleared, std::vector<UI>{UI::PlayerConvertBoxUI});
    // Two openings leave one registered page, so an answer is not handled twice.
    EXPECT_EQ(server->Of(UI::PlayerConvertBoxUI), std::vector<Net::PROTOCOL_TYPE>{Net::PROTOCOL_TYPE::A_CARD_EXCHANGE_ITEM_JOKER});
}

TEST_F(JokerAndConvertTest, TheConversionAnswerHidesTheBoxAndMissingLinksAreNamed) {
    auto server = std::make_shared<UITest::RecordingAnswers>();
    PlayerConvertBoxUI::Packets packets;
    // The send callback stays empty here. OnConvertOK has to log the missing link by name; calling
    // an empty std::function would throw instead.
    packets.answers = UITest::Bound(server, UI::PlayerConvertBoxUI);
    PlayerConvertBoxUI* box = PlayerConvertBoxUI::Open(CardOfKind(NormalKind), packets);
    ASSERT_TRUE(box);
    // The capture starts after the box is open, so the single expected message can come just from
    // OnConvertOK.
    Engine::LogCapture log;
    box->OnConvertOK();
    EXPECT_EQ(Problems(log), (std::vector<std::string>{"[PlayerConvertBoxUI] sendCardExchangeItemJoker is not set"}));
    EXPECT_EQ(server->Answer(Net::PROTOCOL_TYPE::A_CARD_EXCHANGE_ITEM_JOKER), 1);
    EXPECT_FALSE(MainUI::IsActiveUI(UI::PlayerConvertBoxUI));
}

}  // namespace

}  // namespace JokerAndConvertTestLocal
