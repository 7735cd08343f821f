/*
 * Opens the player detail box from its shipped template and checks its header, its pages, its
 * buttons and its reactions to server answers. Packets supplies the links a box needs: sends
 * become text lines in sent, and answer pages go to a recording server that the tests answer by
 * hand. The box and the test share one card object, so a test changes the card and then makes the
 * box read it again by entering a page or by answering. Later tests cover the joker button's order
 * of checks and the formatting of record lines.
 */
#include "tests/ui/player/PlayerUIFixture.h"
#include "tests/ui/RecordingAnswers.h"

#include "base/Format.h"
#include "base/assets/AsyncAsset.h"
#include "engine/log/Debug.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAutomation.h"
#include "tables/Utility.h"
#include "tables/define/PlayerDefineKindTBL.h"
#include "tables/progression/PlayerEnchantTBL.h"
#include "tables/progression/PlayerLevelupExpTBL.h"
#include "ui/framework/UIManager.h"
#include "ui/player/ChangeJokerBoxUI.h"
#include "ui/player/PlayerDetailBoxUI.h"
#include "ui/player/PlayerDetailEnchantGroupUI.h"
#include "ui/player/PlayerDetailInfoGroupUI.h"
#include "ui/player/PlayerDetailMainGroupUI.h"
#include "ui/player/PlayerDetailRecordGroupUI.h"
#include "ui/player/PlayerViewUI.h"
#include "ui/player/RecordItemUI.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace PlayerDetailBoxTestLocal {

namespace {

using Page = PlayerDetailBoxUI::Page;
constexpr int NormalKind = 1;

// The box opened from its shipped template, with the game server as a recorder: every send is
// a line, every registered answer a page the test can answer.
class PlayerDetailBoxTest : public UITest::PlayerUIFixture {
protected:
    void TearDown() override {
        // playerViewUI is static and would otherwise keep its value into the next test.
        PlayerViewUI::playerViewUI = nullptr;
        PlayerUIFixture::TearDown();
    }

    // The lambdas capture this and write to sent, so a box must not send after the fixture is
    // gone.
    PlayerDetailBoxUI::Packets Packets() {
        PlayerDetailBoxUI::Packets p;
        p.sendPlayerLock = [this](bool lock, const std::vector<int>& ids) {
            // The flag becomes 1 or 0 in the line, as in "lock 1 <id>". at(0) throws on an empty
            // id list, so a lock request without a card cannot pass unnoticed.
            sent.push_back("lock " + std::to_string(lock) + " " + std::to_string(ids.at(0)));
            return true;
        };
        p.sendPlayerEnchantUp = [this](int id) {
            sent.push_back("enchant " + std::to_string(id));
            return true;
        };
        p.answers = UITest::Bound(server, UI::PlayerDetailBoxUI);
        p.makeLoader = AsyncAsset::Maker();
        return p;
    }
    // A null box is just recorded as a failure here and still returned; EXPECT does not stop the
    // caller, which is why tests assert the pointer again before using it.
    PlayerDetailBoxUI* Open(const std::shared_ptr<PlayerBase>& card) {
        PlayerDetailBoxUI* box = PlayerDetailBoxUI::Open(card, Packets());
        EXPECT_NE(box, nullptr);
        return box;
    }
    // "(none)" keeps a label that is not linked apart from one that is linked but empty.
    static std::string Shown(const Engine::Ref<Engine::Text>& label) { return label ? label->text() : "(none)"; }
    // The lock answer's list of the cards it changed: this one, or none.
    void AnswerLock(const std::shared_ptr<PlayerBase>& card) {
        auto cards = std::make_shared<std::vector<std::shared_ptr<PlayerBase>>>();
        if (card) cards->push_back(card);
        // The list is always sent, empty when there is no card. The result of 1 means that one
        // registered page took the answer.
        EXPECT_EQ(server->Answer(Net::PROTOCOL_TYPE::A_PLAYER_LOCK, cards), 1);
    }

    std::vector<std::string> sent;
    std::shared_ptr<UITest::RecordingAnswers> server = std::make_shared<UITest::RecordingAnswers>();
};

TEST_F(PlayerDetailBoxTest, TheTemplateLoadsWithoutAProblem) {
    Engine::LogCapture log;
    // The template is built without a card or packets, so a logged problem points to the template
    // and not to the data put into it.
    ASSERT_NE(UIManager::MakeOBJ(UIResc("PlayerDetailUI", "PlayerDetailBoxUI")), nullptr);
    EXPECT_EQ(Problems(log), std::vector<std::string>{});
}

TEST_F(PlayerDetailBoxTest, TheHeaderOfAFullCardAndOfANormalOne) {
    const int topStep = PlayerEnchantTBL::GetMaxEnchant(NormalKind);
    const int cap = PlayerEnchantTBL::GetMaxLevel(NormalKind);
    auto full = CardOfKind(NormalKind);
    ASSERT_NE(full, nullptr);
    // The top step together with the experience of the last level makes the card convertible: the
    // convert button replaces the experience button and the slider stands at its maximum.
    full->SetPlayerEnchant(topStep);
    full->SetExp(PlayerLevelupExpTBL::GetDataByLevel(NormalKind, cap)->prevExp);
    PlayerDetailBoxUI* box = Open(full);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Shown(box->label_Exp), "전환할 수 있습니다.");
    EXPECT_TRUE(box->goConvertBtn->activeSelf());
    EXPECT_FALSE(box->goExpupBtn->activeSelf());
    EXPECT_FLOAT_EQ(box->slider_Exp->value(), box->slider_Exp->maxValue());
    EXPECT_EQ(Shown(box->label_Convert), "전환");

    auto normal = CardOfKind(NormalKind);
    // 5 points above the start of level 2 keep the card at level 2 with some progress, so the
    // header shows numbers instead of the conversion message.
    normal->SetExp(PlayerLevelupExpTBL::GetDataByLevel(NormalKind, 2)->prevExp + 5);
    box = Open(normal);
    // The expected text is built from the box's own enchantInfo, so this checks the wording and
    // the digit grouping, not the experience values themselves.
    const PlayerDetail::EnchantInfo& info = box->playerInfo.enchantInfo;
    EXPECT_EQ(Shown(box->label_Exp), Manage::Utility::GetStringFormat(1050002, Text::Format("{0:n0}", info.currentExp()),
                                                                     Text::Format("{0:n0}", info.nextExp())));
    EXPECT_EQ(Shown(box->label_level), "Lv.2/" + std::to_string(info.playerMaxLv()));
    EXPECT_FALSE(box->goConvertBtn->activeSelf());
    EXPECT_TRUE(box->goExpupBtn->activeSelf());
    EXPECT_EQ(box->currentPage(), Page::Main);
}

TEST_F(PlayerDetailBoxTest, EachPageHasItsLayoutAndIsFilledAgainWhenEntered) {
    auto card = CardOfKind(NormalKind);
    PlayerDetailBoxUI* box = Open(card);
    ASSERT_NE(box, nullptr);
    // Each page departs from the common layout in its own way: Info hides the card view, Enchant
    // hides the header group, and Main moves the root from x 33 to 152 and hides the back button.
    struct Case { Page page; Engine::Vector3 root; bool view; bool header; bool back; };
    const Case cases[] = {
        {Page::Equip, {33, -260, 0}, true, true, true},
        {Page::Info, {33, -260, 0}, false, true, true},
        {Page::Enchant, {33, -260, 0}, true, false, true},
        {Page::Main, {152, -260, 0}, true, true, false},
    };
    // Main comes last in the table, which leaves the box on Main. The checks after the loop need
    // this, since they test entering the current page a second time.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.page));
        box->SetPage(c.page);
        EXPECT_EQ(box->currentPage(), c.page);
        EXPECT_EQ(box->goPlayerRoot->transform()->localPosition(), c.root);
        EXPECT_EQ(box->viewUI->gameObject()->activeSelf(), c.view);
        EXPECT_EQ(box->goPlayerGroup->activeSelf(), c.header);
        EXPECT_EQ(box->goBackButton->activeSelf(), c.back);
    }
    // The current page entered again reads the card again.
    EXPECT_EQ(Shown(box->mainGroupUI->label_Lock), "잠금");
    // The box holds this same card, but the label shows the new state after SetPage fills the page
    // again. An early return for an unchanged page would break this.
    card->isLock = true;
    box->SetPage(Page::Main);
    EXPECT_EQ(Shown(box->mainGroupUI->label_Lock), "잠금 해제");
    card->createData = Engine::DateTime(2026, 3, 7);
    box->SetPage(Page::Main);
    EXPECT_EQ(Shown(box->mainGroupUI->label_CreateData), "획득일 2026.03.07");
}

TEST_F(PlayerDetailBoxTest, BackLeadsToTheMainPageFirstAndThenCloses) {
    PlayerDetailBoxUI* box = Open(CardOfKind(NormalKind));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(Engine::UIAutomation::Press("btn_Enchant"));
    EXPECT_EQ(box->currentPage(), Page::Enchant);
    // Shuts returns true on both presses, though the first merely goes back from Enchant to Main.
    // Callers cannot read the result as "closed"; the active state of the slot tells that.
    EXPECT_TRUE(box->Shuts());
    EXPECT_EQ(box->currentPage(), Page::Main);
    EXPECT_TRUE(MainUI::IsActiveUI(UI::PlayerDetailBoxUI));
    EXPECT_TRUE(box->Shuts());
    EXPECT_FALSE(MainUI::IsActiveUI(UI::PlayerDetailBoxUI));
}

TEST_F(PlayerDetailBoxTest, LockAndAnswersRefreshTheBoxEvenHidden) {
    auto card = CardOfKind(NormalKind);
    PlayerDetailBoxUI* box = Open(card);
    ASSERT_NE(box, nullptr);
    // The press sends a request to lock, 1, because the card starts unlocked. The test sets isLock
    // itself before the answer, standing in for the server's change.
    ASSERT_TRUE(Engine::UIAutomation::Press("btn_Lock"));
    EXPECT_EQ(sent, (std::vector<std::string>{"lock 1 " + std::to_string(card->uniqueID())}));

    // Hiding the box leaves its answer pages registered, so the lock answer still refreshes the
    // label and the box is up to date when shown again.
    box->SetActive(false);
    card->isLock = true;
    AnswerLock(card);
    EXPECT_EQ(Shown(box->mainGroupUI->label_Lock), "잠금 해제");
    // A card the collection lacks changes nothing.
    card->isLock = false;
    // The card is unlocked again, but the empty list does not name it, so the label keeps the old
    // text. A refresh on every lock answer, whatever its list, would fail here.
    AnswerLock(nullptr);
    EXPECT_EQ(Shown(box->mainGroupUI->label_Lock), "잠금 해제");
    EXPECT_EQ(box->playerInfo.playerBase, card);

    box->SetActive(true);
    // This answer concerns a card that has been exchanged, so the box closes on it instead of
    // refreshing.
    EXPECT_EQ(server->Answer(Net::PROTOCOL_TYPE::A_CARD_EXCHANGE_ITEM_JOKER), 1);
    EXPECT_FALSE(MainUI::IsActiveUI(UI::PlayerDetailBoxUI));
    // The detail box also registers pages under the slots of the joker and experience boxes,
    // although neither has been opened here. That is why its removal has to clear three slots.
    EXPECT_EQ(server->Of(UI::ChangeJokerBoxUI), std::vector<Net::PROTOCOL_TYPE>{Net::PROTOCOL_TYPE::A_ITEM_JOKER_EXCHANGE_CARD});
    EXPECT_EQ(server->Of(UI::PlayerExpBoxUI), std::vector<Net::PROTOCOL_TYPE>{Net::PROTOCOL_TYPE::A_ITEM_PLAYER_EXP_USE});

    // Closed for good, the box takes its pages out under all three slots.
    MainUI::RemoveUI(UI::PlayerDetailBoxUI);
    EXPECT_TRUE(server->pages.empty());
}

TEST_F(PlayerDetailBoxTest, ARosterCardIsNotConverted) {
    auto card = CardOfKind(NormalKind);
    // Index 0 of the roster flag matches index 0 of img_Selects, whose mark is checked at the end.
    // The flag is set before Open so that the box sees it when it is filled.
    card->rosterFlag.Active(0);
    PlayerDetailBoxUI* box = Open(card);
    ASSERT_NE(box, nullptr);
    box->OnClickOpenConvert();
    EXPECT_EQ(ToastText(), "로스터에 포함된 선수는 전환할 수 없습니다.");
    EXPECT_FALSE(MainUI::IsActiveUI(UI::PlayerConvertBoxUI));
    EXPECT_TRUE(box->img_Selects[0]->gameObject()->activeSelf());
}

TEST_F(PlayerDetailBoxTest, TheJokerButtonChecksJokersThenTheTopStepThenTheCopies) {
    const int joker = PlayerDefineKindTBL::GetData(NormalKind)->jokerItemID;
    struct Case { int jokers; int step; int copies; std::string toast; bool exchange; };
    const int top = PlayerEnchantTBL::GetMaxEnchant(NormalKind);
    // The cost is read for step 5 because the last two rows use cards at step 4. need copies are
    // enough for that step, and need - 1 leaves exactly one for a joker to fill.
    const int need = PlayerEnchantTBL::GetData(NormalKind, 5)->needCount;
    // The rows fix the order of the checks. The first fails on jokers although it is also at the
    // top step. The second has jokers and no copies, so the top step must be what stops it. The
    // third has enough copies, and the last passes every check and opens the exchange box.
    const Case cases[] = {
        {0, top, need, "", false},
        {2, top, 0, "최고 단계에서는 조커를 쓸 수 없습니다.", false},
        {2, 4, need, "카드가 충분합니다.", false},
        {2, 4, need - 1, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.jokers << " " << c.step << " " << c.copies);
        // The exchange box and the toast of the previous row must be gone first, or they would be
        // taken for this row's result. ToastUI::main can still be null before the first toast.
        ChangeJokerBoxUI::Close();
        if (ToastUI::main) ToastUI::main->SetActive(false);
        ItemManager::Inst().SetCount(joker, c.jokers);
        auto card = CardOfKind(NormalKind);
        card->SetPlayerEnchant(c.step);
        card->playerCount = c.copies;
        PlayerDetailBoxUI* box = Open(card);
        box->SetPage(Page::Enchant);
        box->enchantGroupUI->OnClickJoker();
        // Without jokers any message will do; the empty toast in that row is not compared.
        if (c.jokers == 0) {
            EXPECT_NE(ToastText(), "");
        } else {
            EXPECT_EQ(ToastText(), c.toast);
        }
        EXPECT_EQ(MainUI::IsActiveUI(UI::ChangeJokerBoxUI), c.exchange);
    }
}

TEST_F(PlayerDetailBoxTest, RecordLinesShortenLargeNumbersAndKeepTheFullOneForTheToolTip) {
    struct Case { int kind; float value; std::string shown; std::string full; };
    // Kind 14 turns the fraction into thirds, so 123.3333 reads "123 1/3 " with a trailing space,
    // and a whole 5.0 reads "5". Kind 3 shortens 1500 for display and keeps "1,500" as the full
    // text. Kind 2 keeps three decimals in both.
    const Case cases[] = {
        {14, 123.3333f, "123 1/3 ", "123 1/3 "},
        {14, 5.0f, "5", "5"},
        {3, 1500.0f, Manage::Utility::GetNotationString(1500), "1,500"},
        {2, 0.325f, "0.325", "0.325"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const RecordItemUI::Texts texts = RecordItemUI::ValueTexts(c.kind, c.value);
        EXPECT_EQ(texts.shown, c.shown);
        EXPECT_EQ(texts.full, c.full);
    }
    EXPECT_EQ(RecordItemUI::TitleString(13), 1050057);
    EXPECT_EQ(RecordItemUI::TitleString(22), 1050079);
    // Kind 26 has no title, and 0 is the value that says so.
    EXPECT_EQ(RecordItemUI::TitleString(26), 0);

    PlayerDetailBoxUI* box = Open(CardOfKind(NormalKind));
    ASSERT_NE(box, nullptr);
    box->SetPage(Page::Info);
    PlayerDetailRecordGroupUI* record = box->infoGroupUI->recordUI.get();
    ASSERT_NE(record, nullptr);
    // The exact count also guards the access to the first line below, since an assert ends the
    // test before an empty list is indexed.
    ASSERT_EQ(record->recordItemUIs.size(), 13u);
    EXPECT_EQ(record->type, PlayerDetailRecordGroupUI::Type::Season);
    EXPECT_EQ(Shown(record->recordItemUIs[0]->label_Value), "0");
    // The group opens on Season, and one click switches it to Record.
    record->OnClickRecord();
    EXPECT_EQ(record->type, PlayerDetailRecordGroupUI::Type::Record);
}

}  // namespace

}  // namespace PlayerDetailBoxTestLocal
