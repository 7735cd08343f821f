/*
 * Fills the unit views for cards, items, package contents, teams, buffs, skills and tendency nodes
 * from table records, and checks the texts, colours, sprites and visibility that result. A test
 * builds the widgets by hand, hangs them on the view's public fields, calls Apply with a record or
 * id and reads the widgets back. Widgets and settings must be in place before Apply, and before
 * Init where a view has one, because those calls write into them. The expected texts depend on the
 * sample content; where a test needs a record that is not there, it adds a table row first.
 */
#include "tests/ui/SampleContentFixture.h"

#include "base/SpriteAtlasType.h"
#include "club/card/PlayerBase.h"
#include "club/card/PlayerBaseSkill.h"
#include "club/collection/CardManager.h"
#include "club/collection/PlayerFactory.h"
#include "club/items/PackageContentInfo.h"
#include "club/tendency/PlayerTendencyNodeBase.h"
#include "core/app/Utility.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tables/card/PlayerTBL.h"
#include "tables/content/ContentsColorTBL.h"
#include "tables/content/ItemTBL.h"
#include "tables/content/TeamListTBL.h"
#include "tables/progression/TeamBuffTBL.h"
#include "tables/progression/TendencyListTBL.h"
#include "ui/cards/PlayerCard.h"
#include "ui/toolkit/UILabel.h"
#include "ui/toolkit/UISpriteAtlas.h"
#include "ui/units/UnitBuffUI.h"
#include "ui/units/UnitItemPackageContent.h"
#include "ui/units/UnitItemUI.h"
#include "ui/units/UnitPlayerTendencyNodeUI.h"
#include "ui/units/UnitPlayerUI.h"
#include "ui/units/UnitSkillUI.h"
#include "ui/units/UnitTeamUI.h"

#include <memory>
#include <string>
#include <vector>

namespace UnitViewsTestLocal {

namespace {

using NameType = Unit::UnitItemUI::NameType;

// The unit views filled from the records of the shipped sample content.
class UnitViewsTest : public UITest::SampleContentFixture {
protected:
    // The widget is placed on a fresh UI object of its own; a null parent is used for the views
    // themselves, whose parts are then hung beneath them.
    template <class T>
    static T* Widget(const std::string& name, Engine::GameObject* parent) {
        return MakeUIObject(name, parent)->AddComponent<T>();
    }

    // A card face with every widget its groups name.
    static Unit::UnitPlayerUI* MakeFace() {
        // The parts become children of the face's own object, so the whole card forms one tree
        // that can be removed through its root.
        auto* face = Widget<Unit::UnitPlayerUI>("Face", nullptr);
        Engine::GameObject* go = face->gameObject();
        face->playerYear.txt_Year = Widget<Engine::Text>("Year", go);
        face->playerName.text_Name = Widget<Engine::Text>("Name", go);
        face->cardData.texture_Picture = Widget<Engine::RawImage>("Picture", go);
        face->cardData.img_Special = Widget<Vesk::UI::UISpriteAtlas>("Special", go);
        face->cardData.text_Rating = Widget<Engine::Text>("Rating", go);
        face->cardData.text_AddRating = Widget<Engine::Text>("AddRating", go);
        face->cardData.text_Hands = Widget<Engine::Text>("Hands", go);
        face->cardData.text_Level = Widget<Engine::Text>("Level", go);
        face->kindData.img_KindBG = Widget<Vesk::UI::UISpriteAtlas>("KindBG", go);
        face->kindData.img_KindEmblem = Widget<Vesk::UI::UISpriteAtlas>("KindEmblem", go);
        face->kindData.img_KindFrame = Widget<Vesk::UI::UISpriteAtlas>("KindFrame", go);
        face->team.texture_Badge = Widget<Engine::RawImage>("Badge", go);
        face->playerPos.text_Position = Widget<Engine::Text>("Position", go);
        face->playerPos.text_LineupPosition = Widget<Engine::Text>("LineupPosition", go);
        face->playerPos.text_BattingNo = Widget<Engine::Text>("BattingNo", go);
        return face;
    }
};

TEST_F(UnitViewsTest, FaceShowsTheSeasonTheLineupSlotAndTheBattingNumber) {
    // A copy of the 2015 legend card in the 2005 season.
    AddRows(PlayerTBL::Inst(), "Player",
            "10205,1004,4,4,2005,1,201501,310104,4,5,1,0,5,photo_10204,Sound/Cheer/cheer_1004,101,0\n");
    using Slot = PlayerLineupIndexType;
    struct Case { int card; Slot slot; PlayerPosition pos; std::string year, lineupPosition, battingNo; };
    // The year is the season's last two digits without a leading zero: 2005 gives "5'" and 2023
    // gives "23'". A card in no slot has an empty lineup position but still shows "0" as its
    // batting number. In a slot the batting number follows the slot, such as 8 for RF and 10 for
    // SUB1.
    const Case cases[] = {
        {10205, Slot::None, PlayerPosition::None, "5'", "", "0"},
        {10008, Slot::RF, PlayerPosition::RF, "23'", "우익수", "8"},
        {10008, Slot::SUB1, PlayerPosition::BENCH, "23'", "SUB1", "10"},  // the bench slot's short name
        {10008, Slot::None, PlayerPosition::None, "23'", "", "0"},
        {10015, Slot::SP1, PlayerPosition::SP, "23'", "SP1", "1"},         // the starting pitcher
        {10015, Slot::None, PlayerPosition::None, "23'", "", "0"},         // a pitcher in no lineup
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.card) + " at " + std::to_string(static_cast<int>(c.slot)));
        Unit::UnitPlayerUI* face = MakeFace();
        // The slot and position are handed to the factory, so the card has its place without any
        // lineup being built around it.
        const auto card = PlayerFactory::BuildNewCard(c.card, c.slot, c.pos);
        ASSERT_NE(card, nullptr);
        // The face receives a plain pointer. The owner, card, stays in scope until the end of the
        // round, past the last check that uses it.
        face->Apply(card.get());
        EXPECT_EQ(face->playerYear.txt_Year->text(), c.year);
        EXPECT_EQ(face->playerPos.text_LineupPosition->text(), c.lineupPosition);
        EXPECT_EQ(face->playerPos.text_BattingNo->text(), c.battingNo);
        EXPECT_EQ(face->playerName.text_Name->text(), card->name());
        EXPECT_NE(face->kindData.img_KindBG->sprite(), nullptr);
        EXPECT_NE(face->team.texture_Badge->texture(), nullptr);
        // Apply alone leaves the added rating hidden; it takes a separate call to SetAddRating to
        // show it.
        EXPECT_FALSE(face->cardData.text_AddRating->gameObject()->activeSelf());
        // Removing the face each round keeps faces of earlier cards from piling up in the scene.
        Engine::Object::DestroyImmediate(face->gameObject());
    }
}

TEST_F(UnitViewsTest, AddedRatingIsGroupedIntoItsFormat) {
    Unit::UnitPlayerUI* face = MakeFace();
    face->Apply(PlayerFactory::BuildNewCard(10001).get());
    struct Case { bool shown; int rating; int stringID; std::string text; };
    // The number is grouped first and then put into the format: 1500 becomes "1,500", and with
    // string 1030201 "Lv.1,500". A string id of 0 means no format. The last case shows that the
    // text is written even when the label is being hidden.
    const Case cases[] = {{true, 1500, 0, "1,500"}, {true, 1500, 1030201, "Lv.1,500"}, {false, 7, 0, "7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        face->SetAddRating(c.shown, c.rating, c.stringID);
        EXPECT_EQ(face->cardData.text_AddRating->gameObject()->activeSelf(), c.shown);
        EXPECT_EQ(face->cardData.text_AddRating->text(), c.text);
    }
}

TEST_F(UnitViewsTest, ItemNameLayoutsAndMoneyForms) {
    auto* view = Widget<Unit::UnitItemUI>("Item", nullptr);
    view->txtName = Widget<Engine::Text>("Name", view->gameObject());
    view->txtDesc = Widget<Engine::Text>("Desc", view->gameObject());
    const std::string gold = ItemTBL::GetData(ItemTBL::goldTID())->itemName();
    const std::string box = ItemTBL::GetData(101)->itemName();
    // These two names are pinned because the expected texts below are put together from them. If
    // the sample content changes, the test stops here instead of failing in each layout.
    ASSERT_EQ(gold, "골드");
    ASSERT_EQ(box, "일반 상자");
    struct Case { NameType type; int item; int count; std::string name; };
    // The xCOUNT layout appears twice because it depends on the item: 101 gives "x1,500", but item
    // 1, a money item, drops the "x". The value 7 stands outside the known layouts and must clear
    // the name, not keep the one from the previous case.
    const Case layouts[] = {
        {NameType::NAME, 101, 1500, box},
        {NameType::COUNT, 101, 1500, "1,500"},
        {NameType::xCOUNT, 101, 1500, "x1,500"},
        {NameType::xCOUNT, 1, 1500, "1,500"},
        {NameType::NAMExCOUNT, 101, 3, box + " x3"},
        {NameType::NAMEXCOUNTITARICFORCED, 101, 1500, box + " <i><size=22>x 1,500</size></i>"},
        {NameType::MONEY, 1, 1500, "1,500 " + gold},
        {NameType::NAMELINEXCOUNT, 101, 1500, box + "\nX1,500"},
        {static_cast<NameType>(7), 101, 1500, ""},
    };
    // One view is reused for the whole table, so each layout has to replace the text of the one
    // before it.
    for (const Case& c : layouts) {
        SCOPED_TRACE(static_cast<int>(c.type));
        view->Apply(c.item, c.count, c.type);
        EXPECT_EQ(view->txtName->text(), c.name);
    }

    // The forms without a layout choose one by the item's effect and by the money.
    view->Apply(ItemTBL::goldTID(), 1500);
    EXPECT_EQ(view->txtName->text(), "1,500 " + gold);
    // An item that is not money gets its name and "x2", while gold above gets the amount in front
    // of its name.
    view->Apply(101, 2);
    EXPECT_EQ(view->txtName->text(), box + " x2");
    view->Apply(MoneyType::Gold, 1500);
    EXPECT_EQ(view->txtName->text(), "1,500 " + gold);
    // Without an amount the money form shows the item's bare name, and its description goes to the
    // second widget.
    view->Apply(MoneyType::Cash);
    EXPECT_EQ(view->txtName->text(), ItemTBL::GetData(ItemTBL::cashTID())->itemName());
    EXPECT_EQ(view->txtDesc->text(), ItemTBL::GetData(ItemTBL::cashTID())->itemDesc());
    // The name left by the Cash call is what the next check expects, so this call must come
    // directly after it.
    view->Apply(99999, 5);  // unknown to the item table: unchanged
    EXPECT_EQ(view->txtName->text(), ItemTBL::GetData(ItemTBL::cashTID())->itemName());
}

// A package entry with every part the content view names, its card made from the card template.
class PackageContentTest : public UnitViewsTest {
protected:
    // The parts are assigned first and Init comes last, because Init creates the card under the
    // root set here and gives several of the sprites their fixed names.
    void SetUp() override {
        UnitViewsTest::SetUp();
        view = Widget<Unit::UnitItemPackageContent>("Content", nullptr);
        Engine::GameObject* go = view->gameObject();
        view->spriteAtlas_NewPlayer = Widget<Vesk::UI::UISpriteAtlas>("New", go);
        view->spriteAtlas_JokerNewPlayer = Widget<Vesk::UI::UISpriteAtlas>("NotOwned", go);
        view->spriteAtlas_SliderFill = Widget<Vesk::UI::UISpriteAtlas>("Fill", go);
        view->spriteAtlas_EnchantBG = Widget<Vesk::UI::UISpriteAtlas>("EnchantBG", go);
        view->spriteAtlas_Podium = Widget<Vesk::UI::UISpriteAtlas>("Podium", go);
        view->label_CardCount = Widget<Vesk::UI::UILabel>("Count", go);
        view->label_CardEnchant = Widget<Vesk::UI::UILabel>("Enchant", go);
        view->label_CardSlider = Widget<Vesk::UI::UILabel>("SliderText", go);
        view->slider_enchant = Widget<Engine::Slider>("Slider", go);
        view->cardGroup = MakeUIObject("CardGroup", go);
        // The card root sits inside the card group, so switching the group off hides the card
        // along with it.
        view->cardRoot = MakeUIObject("CardRoot", view->cardGroup.get());
        view->Init();
    }

    Unit::UnitItemPackageContent* view = nullptr;
};

TEST_F(PackageContentTest, OwnedAndMissingCardsAndTheHighestEnchant) {
    // Nothing in the set-up assigned the card, so it can only have come from Init. The loop below
    // dereferences it, hence the ASSERT.
    ASSERT_NE(view->cardUI, nullptr);
    // No content has been applied yet: these three names belong to the view itself and not to a
    // particular card.
    EXPECT_EQ(view->spriteAtlas_Podium->spriteName(), "B_ICON_PODIUM_DUMMY");
    EXPECT_EQ(view->spriteAtlas_JokerNewPlayer->spriteName(), "B_TITLE_001");
    EXPECT_EQ(view->spriteAtlas_EnchantBG->spriteName(), "PS_SKILL_CARD_S");

    // 10001 is held twice more at enchant 3 (kind 1: the next step takes 4 copies); 10002 is held
    // at the kind's highest step, 10; 10003 is not held, and its next step takes 2.
    auto held = CardManager::Inst().BuildCard(10001);
    held->playerCount = 2;
    held->SetPlayerEnchant(3);
    auto maxed = CardManager::Inst().BuildCard(10002);
    maxed->playerCount = 5;
    maxed->SetPlayerEnchant(10);
    struct Case { int card; bool owned; float scale, y; std::string slider, enchant; float sliderMax, sliderValue; };
    // The text is copies held over copies needed, so 10001 reads "2/4" on a slider of 4. At the
    // highest step nothing more is needed: 10002 reads "5/0", and the slider takes the 5 held as
    // its maximum, so it stands full instead of having an empty range. A card that is not held
    // shows "0/2", the step "+1", and is drawn larger and lower.
    const Case cases[] = {{10001, true, 1.0f, 0.0f, "2/4", "+3 강화", 4.0f, 2.0f},
                          {10002, true, 1.0f, 0.0f, "5/0", "+10 강화", 5.0f, 5.0f},
                          {10003, false, 1.35f, -90.0f, "0/2", "+1 강화", 2.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        // The view is shared by the cases, so the slider's text and maximum are cleared first.
        // Values left from the previous card could otherwise hide an Apply that skipped them.
        view->label_CardSlider->SetText("");
        view->slider_enchant->SetMaxValue(0.0f);
        const PackageContentInfo content(PackageContentType::PlayerCard, c.card, 3);
        view->Apply(&content);
        EXPECT_EQ(view->cardUI->playerBase->playerTID(), c.card);
        EXPECT_TRUE(view->cardGroup->activeSelf());
        // The slider and the count are for cards already held, the other title for cards that are
        // not, so exactly one of the two sets is visible.
        EXPECT_EQ(view->slider_enchant->gameObject()->activeSelf(), c.owned);
        EXPECT_EQ(view->label_CardCount->gameObject()->activeSelf(), c.owned);
        EXPECT_EQ(view->spriteAtlas_JokerNewPlayer->gameObject()->activeSelf(), !c.owned);
        EXPECT_EQ(view->cardUI->transform()->localScale().x, c.scale);
        EXPECT_EQ(view->cardUI->transform()->localPosition().y, c.y);
        EXPECT_EQ(view->label_CardSlider->text(), c.slider);
        EXPECT_EQ(view->slider_enchant->maxValue(), c.sliderMax);
        EXPECT_EQ(view->slider_enchant->value(), c.sliderValue);
        EXPECT_EQ(view->label_CardEnchant->text(), c.enchant);
        // The count text comes from the 3 given to the content record. It is written for the
        // missing card too, although its label is hidden there.
        EXPECT_EQ(view->label_CardCount->text(), "x3");
    }
}

TEST_F(UnitViewsTest, TeamNameCarriesItsSeason) {
    AddRows(TeamListTBL::Inst(), "TeamList",
            "201901,1,1982,12,cheer_1001,,,,,Badge_1_Old,11,1,Title_BG_1,Team_BG_1,Emblem_L_1\n");
    // The name carries its season in front as "'19", whatever its length. The year widget differs:
    // with the full name it shows "19'", with the short one the whole "2019".
    struct Case { int team; UnitEnum::Length length; std::string name, year; };
    const Case cases[] = {{201901, UnitEnum::Length::Full, "'19 항구 갈매기스", "19'"},
                          {201901, UnitEnum::Length::Short, "'19 갈매기", "2019"},
                          {202302, UnitEnum::Length::Full, "'23 솔숲 올빼미스", "23'"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* view = Widget<Unit::UnitTeamUI>("Team", nullptr);
        // The length is a setting of the view that Apply reads, so it has to be chosen before the
        // call.
        view->team.enum_Length = c.length;
        view->team.text_TeamName = Widget<Engine::Text>("Name", view->gameObject());
        view->team.text_Year = Widget<Engine::Text>("Year", view->gameObject());
        view->Apply(c.team);
        EXPECT_EQ(view->team.text_TeamName->text(), c.name);
        EXPECT_EQ(view->team.text_Year->text(), c.year);
    }
}

TEST_F(UnitViewsTest, BuffConditionTextsAndTheSeasonGroup) {
    struct IdCase { TeamBuff::BuffPlayerType condition; int id; };
    // A condition that has no text gives id 0. That holds for None and also for 4, which lies past
    // the known conditions.
    const IdCase ids[] = {{TeamBuff::BuffPlayerType::None, 0},
                          {TeamBuff::BuffPlayerType::Pitcher, 1010004},
                          {TeamBuff::BuffPlayerType::Batter, 1010005},
                          {TeamBuff::BuffPlayerType::All, 1010006},
                          {static_cast<TeamBuff::BuffPlayerType>(4), 0}};
    for (const IdCase& c : ids) EXPECT_EQ(Unit::UnitBuffUI::GetConditionString(c.condition), c.id);

    // 111101 a pitcher buff, 111201 a batter buff, 111401 the 2019 season buff.
    struct Case { int buff; bool yearShown; std::string year, condition; };
    // The condition text joins who counts with how many are needed, here three pitchers, three
    // batters or three players. The year is filled for the season buff alone and is empty for the
    // others.
    const Case cases[] = {{111101, false, "", "투수 3명"}, {111201, false, "", "타자 3명"},
                          {111401, true, "2019", "선수 3명"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buff);
        auto* view = Widget<Unit::UnitBuffUI>("Buff", nullptr);
        view->sprite_BG = Widget<Vesk::UI::UISpriteAtlas>("BG", view->gameObject());
        view->yearGroup = MakeUIObject("YearGroup", view->gameObject());
        // The year label hangs inside the year group, so the group's switch decides whether it is
        // seen.
        view->label_Year = Widget<Vesk::UI::UILabel>("Year", view->yearGroup.get());
        view->label_Condition = Widget<Vesk::UI::UILabel>("Condition", view->gameObject());
        view->Apply(TeamBuffTBL::GetData(c.buff));
        EXPECT_EQ(view->yearGroup->activeSelf(), c.yearShown);
        EXPECT_EQ(view->label_Year->text(), c.year);
        EXPECT_EQ(view->label_Condition->text(), c.condition);
        EXPECT_NE(view->sprite_BG->sprite(), nullptr);
        // Switching the view's groups on must not bring out the year of a buff that has no season,
        // so the same visibility is expected again afterwards.
        view->SetActiveGroup(true);
        EXPECT_EQ(view->yearGroup->activeSelf(), c.yearShown);
    }
}

TEST_F(UnitViewsTest, SkillOfLevelZeroShowsLevelOneGreyed) {
    struct Case { int level; std::string name; int nameColor, ratingColor; };
    // Level 0 stands for a skill not yet gained: it is shown with the text of level 1, and name
    // and rating share colour 96. From the level 2 case the normal colours can be read, 99 for the
    // name and 5 for the rating.
    const Case cases[] = {{0, "정교한 타격 Lv.1", 96, 96}, {2, "정교한 타격 Lv.2", 99, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        auto* view = Widget<Unit::UnitSkillUI>("Skill", nullptr);
        view->label_SkillName = Widget<Vesk::UI::UILabel>("Name", view->gameObject());
        view->label_Rating = Widget<Vesk::UI::UILabel>("Rating", view->gameObject());
        view->label_Value = Widget<Vesk::UI::UILabel>("Value", view->gameObject());
        view->Apply(PlayerBase::SkillInfo(1001, c.level));
        EXPECT_EQ(view->label_SkillName->text(), c.name);
        // The colours are compared through the table and not as fixed numbers, so a recoloured
        // table entry does not break the test.
        EXPECT_EQ(view->label_SkillName->color(), ContentsColorTBL::GetColor(c.nameColor));
        EXPECT_EQ(view->label_Rating->text(), "평점");
        EXPECT_EQ(view->label_Rating->color(), ContentsColorTBL::GetColor(c.ratingColor));
    }
}

TEST_F(UnitViewsTest, TendencyNodeShowsItsPointsOfFiveMarks) {
    // Node 1 of tree 101 takes 3 points; one is spent.
    PlayerTendencyNodeBase node(TendencyListTBL::GetData(101, 1));
    // The marks expected below follow from this number, so a change in the sample content stops
    // the test here.
    ASSERT_EQ(node.maxPoint(), 3);
    node.SetPoint(1);
    auto* view = Widget<Unit::UnitPlayerTendencyNodeUI>("Node", nullptr);
    Engine::GameObject* go = view->gameObject();
    view->sprite_NodeBG = Widget<Vesk::UI::UISpriteAtlas>("BG", go);
    view->sprite_NodeIcon = Widget<Vesk::UI::UISpriteAtlas>("Icon", go);
    view->sprite_NodeLevel = Widget<Vesk::UI::UISpriteAtlas>("Level", go);
    view->label_NodeName = Widget<Engine::Text>("Name", go);
    // Five marks are built although the node takes three points, so that the two surplus ones can
    // be seen to be hidden.
    for (int i = 0; i < 5; ++i) {
        Unit::UnitPlayerTendencyNodeUI::NodePointGroupUI point;
        point.root = MakeUIObject("Point" + std::to_string(i), go);
        point.sprite_PointON = Widget<Engine::Image>("On", point.root.get());
        view->uiNodePoints.push_back(point);
    }
    // The field holds a plain Image, so the cast is needed to reach the atlas. It is valid because
    // the widget was created as a UISpriteAtlas above. The background gets its atlas here, before
    // Init and Apply choose sprites by name.
    static_cast<Vesk::UI::UISpriteAtlas*>(view->sprite_NodeBG.get())
        ->SetSpriteAtlas(Manage::Utility::GetSpriteAtlas(SpriteAtlasType::PlayerTendency));
    view->Init();
    view->Apply(&node);

    // The two lists separate what the node can take from what it has. With a maximum of 3 and 1
    // point spent, marks 0 to 2 are shown and mark 0 alone is lit.
    std::vector<bool> shown, lit;
    for (const auto& point : view->uiNodePoints) {
        shown.push_back(point.root->activeSelf());
        lit.push_back(point.sprite_PointON->gameObject()->activeSelf());
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(lit, (std::vector<bool>{true, false, false, false, false}));
    // The cast back holds for the three sprites passed in below, which were all created as
    // UISpriteAtlas.
    auto spriteOf = [](const Engine::Ref<Engine::Image>& image) {
        return static_cast<Vesk::UI::UISpriteAtlas*>(image.get())->spriteName();
    };
    EXPECT_EQ(spriteOf(view->sprite_NodeLevel), "PF_LV_001");
    EXPECT_EQ(spriteOf(view->sprite_NodeIcon), node.iconName());
    EXPECT_EQ(spriteOf(view->sprite_NodeBG), "PF_PNL_NOR_001");
    // The name check above would pass for a sprite that does not exist. This one shows that the
    // icon's name was really found in an atlas.
    EXPECT_NE(view->sprite_NodeIcon->sprite(), nullptr);
    EXPECT_EQ(view->label_NodeName->text(), Manage::Utility::GetString(node.nodeData()->nodeNameID));
}

}  // namespace

}  // namespace UnitViewsTestLocal
