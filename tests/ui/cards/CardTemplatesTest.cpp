/*
 * Runs the card, icon and box templates against the sample content and treats a reported text,
 * picture or sprite problem as a failure. The first test shows that such lookups do leave named
 * entries in the log, which gives the later demand for an empty log its meaning. The sweep then
 * pushes the rows of the player and item tables through one reused copy per template, and drives a
 * message box until its countdown ends. The remaining tests look closer at the turning card and at
 * the statistics on the back. TimerBoxUI::main is static state here, so the fixture clears it
 * after a test.
 */
#include "tests/ui/SampleContentFixture.h"

#include "base/SpriteAtlasType.h"
#include "club/card/PlayerBase.h"
#include "club/collection/PlayerFactory.h"
#include "club/items/ItemBase.h"
#include "core/app/Utility.h"
#include "engine/asset/SpriteAtlas.h"
#include "engine/asset/Texture.h"
#include "engine/loop/Application.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "tables/card/PlayerTBL.h"
#include "tables/content/ItemTBL.h"
#include "tables/progression/ItemUnit.h"
#include "ui/cards/PlayerBackCard.h"
#include "ui/cards/PlayerCard.h"
#include "ui/cards/PlayerDualCard.h"
#include "ui/cards/PlayerStatUI.h"
#include "ui/framework/AppResc.h"
#include "ui/framework/UIResc.h"
#include "ui/framework/UIUtil.h"
#include "ui/items/ItemIconUI.h"
#include "ui/message/TimerBoxUI.h"
#include "ui/toolkit/UIButton.h"
#include "ui/toolkit/UISpriteAtlas.h"
#include "ui/toolkit/UITexture.h"
#include "ui/units/UnitPlayerUI.h"

#include <memory>
#include <string>
#include <vector>

namespace CardTemplatesTestLocal {

namespace {

// The shipped card, icon and box templates, copied as the screens copy them.
class CardTemplatesTest : public UITest::SampleContentFixture {
protected:
    void TearDown() override {
        // The sweep points this static at a box made for that one test. Without the reset, a later
        // test calling TimerBoxUI::Open would still reach that box.
        TimerBoxUI::main = nullptr;
        SampleContentFixture::TearDown();
    }

    // Builds a fresh "Root" object on each call, so two copies never share a parent. Callers check
    // the result for null before using it.
    template <class T>
    static T* Copy(UIBase* templ) {
        return UIUtil::GetPrefab<T>(MakeUIObject("Root"), templ, true);
    }
};

// What the template check below relies on: each lookup names what it misses.
TEST_F(CardTemplatesTest, AMissingTextPictureOrSpriteIsLoggedByName) {
    Engine::LogCapture log;
    // An unknown text id comes back as its own digits rather than as an empty string, so a screen
    // would show 987654. The log is what reveals the gap.
    EXPECT_EQ(Manage::Utility::GetString(987654), "987654");
    EXPECT_EQ(AssetLoader::LoadAsset<Engine::Texture>("Texture/ItemIcon", "Item_None"), nullptr);
    const auto atlas = Manage::Utility::GetSpriteAtlas(SpriteAtlasType::Item);
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->GetSprite("Item_BG_None"), nullptr);
    EXPECT_EQ(atlas->GetSprite(""), nullptr);  // no sprite asked for
    // Four lookups by name or id fail above, yet three lines are expected, because the empty
    // sprite name counts as a request for nothing. The comparison also fixes the order, which
    // follows the order of the calls.
    EXPECT_EQ(Problems(log), (std::vector<std::string>{"[String] text(987654,0) is missing",
                                                       "[AssetLoader] asset not found : Texture/ItemIcon/Item_None",
                                                       "[SpriteAtlas] Item : sprite 'Item_BG_None' not found"}));
}

TEST_F(CardTemplatesTest, EveryTemplateShowsTheSampleContentWithoutAMissingTextSpriteOrPicture) {
    // Capturing starts before the templates are copied, so a problem raised while a copy is being
    // built also reaches the final check.
    Engine::LogCapture log;
    auto* front = Copy<PlayerCard>(AppResc::playerCard());
    auto* back = Copy<PlayerBackCard>(AppResc::playerBackCard());
    auto* dual = Copy<PlayerDualCard>(AppResc::playerDualCard());
    ASSERT_TRUE(front && back && dual);
    for (const auto& [tid, row] : PlayerTBL::GetDicData()) {
        // The same three widgets take one card after another, so a row is also tested on top of
        // whatever the previous card left behind.
        const auto card = PlayerFactory::BuildNewCard(tid);
        ASSERT_NE(card, nullptr) << tid;
        front->Apply(card);
        front->SetLock(true);
        front->SetSelected(true, Card::SelectType::Select);
        front->SetSelected(true, Card::SelectType::Enable);
        front->SetAddRating(true, 1500, 0);
        back->Apply(card);
        dual->Apply(card);
        // No click action is set on this copy, so a click turns the card. Two clicks draw both
        // sides and leave the front showing for the next row.
        dual->OnClickCard();
        dual->OnClickCard();
        // Something is drawn, not only nothing reported.
        EXPECT_EQ(front->playerBaseUI->playerName.text_Name->text(), card->name()) << tid;
        EXPECT_NE(front->playerBaseUI->kindData.img_KindBG->sprite(), nullptr) << tid;
        EXPECT_NE(front->playerBaseUI->cardData.texture_Picture->texture(), nullptr) << tid;
        EXPECT_NE(back->uiPlayerStat->stats[0].txtName->text(), "") << tid;
    }

    ItemIconUI* icon = UIBase::MakeUI<ItemIconUI>(MakeUIObject("Icons"), UIResc("ItemUI", "ItemIconUI"));
    ASSERT_NE(icon, nullptr);
    for (const auto& [tid, row] : ItemTBL::GetDicData()) {
        icon->Apply(std::make_shared<ItemBase>(ItemUnit(tid, 3)), ItemIconUI::Type::Inven);
        EXPECT_NE(icon->texture_ItemIcon->texture(), nullptr) << tid;
        EXPECT_NE(icon->spriteAtlas_ItemBG->sprite(), nullptr) << tid;
    }

    TimerBoxUI* box = UIBase::MakeUI<TimerBoxUI>(MakeUIObject("Boxes"), UIResc("Common", "BoxUI", "TimerBoxUI"));
    ASSERT_NE(box, nullptr);
    // Open works through this pointer and returns null while it is unset, so it must be assigned
    // before the calls below.
    TimerBoxUI::main = box;
    std::vector<MsgID> answers;
    const auto record = [&](MsgID id) { answers.push_back(id); };
    TimerBoxUI::Open(MsgType::OkCancel, record, std::vector<ItemUnit>{ItemUnit(101, 2), ItemUnit(201, 3)}, "msg", 1500,
                     300, 0);
    TimerBoxUI::Open(MsgType::Cancel, record, "title", "msg", "", 3, 1);
    // The second box counts down from 3, so 4 seconds leave a margin for it to reach zero and
    // answer by itself.
    Engine::Application::RunFor(4.0);
    // The second box answers the first by its kind; the countdown answers Cancel at zero.
    EXPECT_EQ(answers, (std::vector<MsgID>{MsgID::Cancel, MsgID::Cancel}));

    // Checked last, so it covers the cards, the icons and both boxes together.
    EXPECT_EQ(Problems(log), std::vector<std::string>{});
}

TEST_F(CardTemplatesTest, DualCardTurnsWithoutAClickActionAndReportsWithOne) {
    auto* dual = Copy<PlayerDualCard>(AppResc::playerDualCard());
    ASSERT_NE(dual, nullptr);
    const auto card = PlayerFactory::BuildNewCard(10001);
    dual->Apply(card);
    ASSERT_TRUE(dual->frontCard && dual->backCard);
    EXPECT_EQ(dual->frontCard->playerBase, card);
    EXPECT_EQ(dual->backCard->playerBase, card);

    // A tap reaches the card through the template's own button.
    auto* button = dual->gameObject()->GetComponent<Vesk::UI::UIButton>();
    ASSERT_NE(button, nullptr);
    // The list starts with the side shown before any click, which is why two clicks yield three
    // entries.
    std::vector<bool> fronts{dual->isFront()};
    for (int i = 0; i < 2; ++i) {
        button->onClick.Invoke();
        fronts.push_back(dual->isFront());
        // Two bools that differ mean that exactly one side is active, so the sides neither overlap
        // nor both vanish.
        EXPECT_NE(dual->frontCard->isActive(), dual->backCard->isActive());
    }
    EXPECT_EQ(fronts, (std::vector<bool>{true, false, true}));

    std::vector<std::shared_ptr<PlayerBase>> reported;
    // Setting an action changes what a click does: the card is handed to the callback and stays on
    // its front instead of turning.
    dual->onClickCard = [&](const std::shared_ptr<PlayerBase>& shown) { reported.push_back(shown); };
    button->onClick.Invoke();
    EXPECT_EQ(reported, (std::vector<std::shared_ptr<PlayerBase>>{card}));
    EXPECT_TRUE(dual->isFront());
}

TEST_F(CardTemplatesTest, BackShowsTheBatterOrThePitcherStatistics) {
    using Stat = UnitEnum::PlayerStat;
    struct Case { int card; std::vector<Stat> rows; std::vector<std::string> names; };
    const Case cases[] = {
        {10008, {Stat::B_Contact, Stat::B_Power, Stat::B_RunningSpeed, Stat::B_Defense, Stat::B_Throw},
         {"컨택", "파워", "주루", "수비", "송구"}},  // a right fielder
        {10026, {Stat::P_Control, Stat::P_Stuff, Stat::P_Movement, Stat::P_Stamina, Stat::P_Mental},
         {"제구", "구위", "변화", "체력", "정신력"}},  // a closer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        // A new copy per case keeps the batter's row types from carrying over to the pitcher.
        auto* back = Copy<PlayerBackCard>(AppResc::playerBackCard());
        ASSERT_NE(back, nullptr);
        const auto card = PlayerFactory::BuildNewCard(c.card);
        back->Apply(card);
        std::vector<Stat> rows;
        std::vector<std::string> names;
        for (const PlayerStatUI::StatUI& row : back->uiPlayerStat->stats) {
            rows.push_back(row.statType);
            names.push_back(row.txtName->text());
            // The row's enum reserves a place for None and so runs one ahead of the card's
            // PlayerStat. A row value of 1 therefore reads card statistic 0, and 10 reads 9.
            const int stat = static_cast<int>(row.statType) - 1;
            EXPECT_EQ(row.txtStat->text(), std::to_string(card->GetStat(static_cast<PlayerStat>(stat))));
            EXPECT_FALSE(row.addStat->gameObject()->activeSelf());  // no team bonus on a fresh card
        }
        // Comparing whole lists checks the number of rows and their order as well as their
        // content.
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(back->playerBase, card);
        EXPECT_EQ(back->uiUnitPlayer->playerName.text_Name->text(), card->name());
    }
}

}  // namespace

}  // namespace CardTemplatesTestLocal
