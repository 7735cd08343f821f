/*
 * Runs the equipment manager box and the boxes it leads to: inventory page, making page, release
 * box and making result. Tests place pieces, items and gold straight into the managers, open the
 * box with recording links and press its buttons. What would go to the server lands in sent as
 * text, while the handlers the boxes register are kept by a RecordingAnswers object that a test
 * uses to play the reply. The replies do not change the managers, so a test applies the server's
 * effect itself before it answers. Changes made behind an open box show only after Adjust, Apply
 * or an answer.
 */
#include "tests/ui/player/PlayerUIFixture.h"
#include "tests/ui/RecordingAnswers.h"

#include "club/account/UserInfo.h"
#include "club/card/PlayerBase.h"
#include "club/collection/CardManager.h"
#include "club/items/ItemBase.h"
#include "club/items/ItemManager.h"
#include "club/stuff/StuffBase.h"
#include "club/stuff/StuffManager.h"
#include "club/stuff/StuffUtility.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIAutomation.h"
#include "tables/Utility.h"
#include "tables/card/AddStatType.h"
#include "tables/progression/StuffMakingTBL.h"
#include "tables/progression/StuffRemoveTBL.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIManager.h"
#include "ui/items/ItemReceiveBoxUI.h"
#include "ui/message/MessageUI.h"
#include "ui/overlay/ToastUI.h"
#include "ui/overlay/ToolTipUI.h"
#include "ui/stuff/ResultStuffMakingBoxUI.h"
#include "ui/stuff/StuffInvenBoxUI.h"
#include "ui/stuff/StuffInvenResolveBoxUI.h"
#include "ui/stuff/StuffMakingBoxUI.h"
#include "ui/stuff/StuffMakingParts.h"
#include "ui/stuff/StuffManagerBoxUI.h"
#include "ui/stuff/StuffToolTipUI.h"
#include "ui/toolkit/UILabel.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace StuffManagerBoxTestLocal {

namespace {

using Engine::UIAutomation;

constexpr int RecipeItem = 401;
constexpr int MaterialItem = 402;
constexpr int FirstRecipe = 5101;  // 1 recipe item and 1 + 2 materials, 500 gold

// The equipment manager opened from its shipped templates; the game server is a recorder of
// sends and of the answers the box registers.
class StuffManagerBoxTest : public UITest::PlayerUIFixture {
protected:
    void SetUp() override {
        PlayerUIFixture::SetUp();
        StuffManager::Initialize();
        // The limit of 30 appears in the count label as "/30" and is the size at which making is
        // refused for lack of room.
        StuffManager::Inst().SetStuffInvenMaxCount(30);
        UserInfo::SetMoneyWithoutSave(MoneyType::Gold, 100000);
    }
    void TearDown() override {
        StuffManager::Destroy();
        PlayerUIFixture::TearDown();
    }

    // The callbacks write into the fixture, so the box must not outlive it. Each send reports
    // success; the detail link records the card's unique id in place of opening a screen.
    StuffManagerLinks Links() {
        StuffManagerLinks l;
        l.sendStuffMake = [this](int id) {
            sent.push_back("make " + std::to_string(id));
            return true;
        };
        l.sendStuffRelease = [this](int uID) {
            sent.push_back("release " + std::to_string(uID));
            return true;
        };
        l.answers = UITest::Bound(server, UI::StuffManagerBoxUI);
        l.openPlayerDetail = [this](const std::shared_ptr<PlayerBase>& card) { sent.push_back("detail " + std::to_string(card->uniqueID())); };
        return l;
    }
    StuffManagerBoxUI* Open() {
        // A frame runs after opening, before the caller reads or presses anything.
        StuffManagerBoxUI* box = StuffManagerBoxUI::Open(Links());
        Engine::Application::RunFrame();
        return box;
    }
    // Pieces 3101.. of grade 1 and 3201.. of grade 2, uIDs from 1.
    static std::shared_ptr<StuffBase> Own(int uID, int stuffID, std::vector<AddStatData> stats = {{AddStatType::P_Control, 5}}) {
        // Returns the piece that AddStuff hands back, so a test can still change it, for instance
        // set playerID to make it worn.
        return StuffManager::Inst().AddStuff(uID, stuffID, std::move(stats));
    }
    // Gives uIDs 1 to 4 of grade 1 and 5 and 6 of grade 2, enough to spill into a second row and
    // to tell the grades apart in a filter.
    static void OwnSix() {
        for (int i = 0; i < 4; ++i) Own(i + 1, 3101 + i);
        Own(5, 3201);
        Own(6, 3202);
    }
    static std::vector<int> Shown(const StuffInvenBoxUI& page) {
        std::vector<int> uIDs;
        for (const auto& row : page.lstRow) {
            for (const auto& unit : row->lstUnit) {
                // Rows keep their unused units, hidden, so a unit counts only if it is active and
                // holds a piece. The ids come out in display order, row by row.
                if (unit->gameObject()->activeSelf() && unit->stuffBase) uIDs.push_back(unit->stuffBase->uID());
            }
        }
        return uIDs;
    }
    // A missing label reads "(none)", which keeps it apart from a label that is there but empty.
    static std::string Read(const Engine::Ref<Vesk::UI::UILabel>& label) {
        return label ? UIAutomation::ReadText(label->gameObject()) : "(none)";
    }
    // Null when the unit has no open tip. The search includes inactive children.
    static StuffToolTipUI* TipOf(const StuffInvenGroupItemUnitUI& unit) {
        return unit.toolTip ? unit.toolTip->gameObject()->GetComponentInChildren<StuffToolTipUI>(true) : nullptr;
    }

    std::vector<std::string> sent;
    std::shared_ptr<UITest::RecordingAnswers> server = std::make_shared<UITest::RecordingAnswers>();
};

TEST_F(StuffManagerBoxTest, TheTemplatesLoadWithoutAProblem) {
    // Capturing must begin before the templates are built, or problems logged while loading would
    // be missed.
    Engine::LogCapture log;
    for (const char* name : {"StuffManagerBoxUI", "StuffInvenBoxUI", "StuffMakingBoxUI", "StuffMakingUnitUI",
                             "StuffInvenResolveBoxUI", "ResultStuffMakingBoxUI"}) {
        EXPECT_NE(UIManager::MakeOBJ(UIResc("StuffManagerBoxUI", name)), nullptr) << name;
    }
    EXPECT_EQ(Problems(log), std::vector<std::string>{});
}

TEST_F(StuffManagerBoxTest, PiecesFillRowsOfFiveAndAnEmptyInventoryShowsItsNotice) {
    struct Case { int owned; std::vector<int> shown; std::size_t rows; bool empty; };
    // Six pieces need two rows, five in the first and one in the second; with none owned there
    // must be no row at all, not an empty one.
    const Case cases[] = {{0, {}, 0, true}, {6, {1, 2, 3, 4, 5, 6}, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owned);
        // The manager lives through both cases, so the list is emptied for each.
        StuffManager::Inst().lstStuff.clear();
        if (c.owned) OwnSix();
        StuffManagerBoxUI* box = Open();
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->invenPage, nullptr);
        EXPECT_TRUE(box->invenPage->isActive());
        EXPECT_EQ(box->invenPage->lstRow.size(), c.rows);
        EXPECT_EQ(Shown(*box->invenPage), c.shown);
        EXPECT_EQ(box->invenPage->goEmpty->activeSelf(), c.empty);
        EXPECT_EQ(Read(box->label_Count), "보유 장비 " + std::to_string(c.owned) + "/30");
        if (c.rows == 2) {
            // The second row shows one piece and hides the other four.
            int hidden = 0;
            for (const auto& unit : box->invenPage->lstRow[1]->lstUnit) hidden += unit->gameObject()->activeSelf() ? 0 : 1;
            EXPECT_EQ(hidden, 4);
        }
        // Closing here makes the next case go through a full opening with its own inventory.
        box->OnClose(false);
    }
}

TEST_F(StuffManagerBoxTest, FiltersNarrowTheListTheSameChoiceChangesNothingAndLeavingThePageResetsThem) {
    OwnSix();
    StuffManagerBoxUI* box = Open();
    ASSERT_NE(box, nullptr);
    StuffInvenBoxUI& page = *box->invenPage;
    // Opening a filter also shows the closer behind it. Making a choice has to hide both the
    // closer and the filter's tab, which is checked after the press on Sub2.
    ASSERT_TRUE(UIAutomation::Press("Filter_Grade"));
    EXPECT_TRUE(page.goFilterCloser->activeSelf());
    ASSERT_TRUE(UIAutomation::Press("Filter_Grade/Tab/Sub2"));
    EXPECT_EQ(Shown(page), (std::vector<int>{5, 6}));
    EXPECT_FALSE(page.goFilterCloser->activeSelf());
    EXPECT_FALSE(page.lstFilter[0]->goTab->activeSelf());
    EXPECT_EQ(Read(page.lstFilter[0]->label_Main), "희귀");

    // The same choice again only hides the closer.
    const auto rowsBefore = page.lstRow.front().get();
    // Calls the handler directly with the grade already chosen; the row object and the pieces
    // shown must stay as they were.
    page.OnFilterTab(2, StuffFilterType::Grade);
    EXPECT_EQ(page.lstRow.front().get(), rowsBefore);
    EXPECT_EQ(Shown(page), (std::vector<int>{5, 6}));

    // The grade filter is still on, and neither piece 5 nor piece 6 is of this kind, so the list
    // becomes empty.
    page.OnFilterTab(static_cast<int>(StuffKind::BatterSpikes), StuffFilterType::Parts);
    EXPECT_EQ(Shown(page), std::vector<int>{});

    ASSERT_TRUE(UIAutomation::Press("Tab_Making"));
    EXPECT_EQ(box->currentPage(), StuffManagerBoxUI::Page::Making);
    // Coming back must show all six pieces again, and both filter labels must return to their
    // "all" texts, not the list alone.
    ASSERT_TRUE(UIAutomation::Press("Tab_Inven"));
    EXPECT_EQ(Shown(page), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Read(page.lstFilter[0]->label_Main), "전체 등급");
    EXPECT_EQ(Read(page.lstFilter[1]->label_Main), "전체 부위");
}

TEST_F(StuffManagerBoxTest, APieceShowsItsStatsJoinedAndItsToolTipFitsWornOrNot) {
    // A real card is built so that the second piece's playerID points to a player that exists.
    auto card = CardManager::Inst().BuildCard(10001);
    ASSERT_NE(card, nullptr);
    Own(1, 3101, {{AddStatType::P_Control, 5}, {AddStatType::P_Mental, 3}});
    Own(2, 3102)->playerID = card->uniqueID();
    StuffManagerBoxUI* box = Open();
    ASSERT_NE(box, nullptr);
    StuffInvenGroupItemUnitUI& unworn = *box->invenPage->lstRow[0]->lstUnit[0];
    StuffInvenGroupItemUnitUI& worn = *box->invenPage->lstRow[0]->lstUnit[1];
    // The expected lines use the same format string and stat names as the game, so only the
    // joining is fixed here: the unit puts " ," between two stats.
    const std::string control = Manage::Utility::GetStringFormat(Manage::StuffUtility::StatLineString, Manage::Utility::GetPlayerStatName(AddStatType::P_Control), 5);
    const std::string mental = Manage::Utility::GetStringFormat(Manage::StuffUtility::StatLineString, Manage::Utility::GetPlayerStatName(AddStatType::P_Mental), 3);
    EXPECT_EQ(Read(unworn.label_Stat), control + " ," + mental);
    EXPECT_FALSE(unworn.goWorn->activeSelf());
    EXPECT_TRUE(worn.goWorn->activeSelf());
    EXPECT_EQ(Read(unworn.label_Name), Manage::Utility::GetString(1163101));

    // The left button belongs to worn pieces only, while the right one is there for both. The flag
    // therefore also gives the expected state of the tip's worn mark.
    struct Case { StuffInvenGroupItemUnitUI* unit; bool left; };
    for (const Case& c : {Case{&unworn, false}, Case{&worn, true}}) {
        SCOPED_TRACE(c.left);
        ASSERT_TRUE(UIAutomation::Press(c.unit->gameObject()));
        StuffToolTipUI* tip = TipOf(*c.unit);
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->btn_Left->gameObject()->activeSelf(), c.left);
        EXPECT_TRUE(tip->btn_Right->gameObject()->activeSelf());
        EXPECT_EQ(tip->goWorn->activeSelf(), c.left);
        // The tip lists the same stats without the " ," used by the unit.
        EXPECT_EQ(tip->label_AddStat->text().find(" ,"), std::string::npos);
        // The page's info panel and the unit's select mark must both follow the tap.
        EXPECT_EQ(box->invenPage->invenInfo->selectBase, c.unit->stuffBase);
        EXPECT_TRUE(c.unit->goSelect->activeSelf());
        // A second tap closes the open tip.
        c.unit->OnOpenTooltip();
        // Closing also has to clear the unit's reference, which TipOf and the next tap go by.
        EXPECT_EQ(c.unit->toolTip, nullptr);
    }
}

TEST_F(StuffManagerBoxTest, TheWearerOpensInItsDetailOrItsAbsenceIsReported) {
    auto card = CardManager::Inst().BuildCard(10001);
    ASSERT_NE(card, nullptr);
    auto found = Own(1, 3101);
    found->playerID = card->uniqueID();
    auto lost = Own(2, 3102);
    lost->playerID = 987654;
    StuffManagerBoxUI* box = Open();
    ASSERT_NE(box, nullptr);
    // The missing wearer is tried first because that path leaves the manager open; the found one
    // hides it. No card was built for 987654, so a message with the id appears and no detail is
    // requested.
    box->invenPage->OnDetailPopup(lost, nullptr);
    EXPECT_EQ(sent, std::vector<std::string>{});
    ASSERT_NE(MessageUI::main, nullptr);
    EXPECT_EQ(UIAutomation::ReadText(MessageUI::main->label_Message->gameObject()), "오픈할 데이터가 없습니다. PLYAER ID : 987654");
    EXPECT_TRUE(box->isActive());

    box->invenPage->OnDetailPopup(found, nullptr);
    EXPECT_EQ(sent, std::vector<std::string>{"detail " + std::to_string(card->uniqueID())});
    EXPECT_FALSE(box->isActive());
}

TEST_F(StuffManagerBoxTest, ReleaseChecksMoneyAndItsRowThenSendsAndTheAnswerShowsTheItems) {
    Own(1, 3101);
    StuffManagerBoxUI* box = Open();
    ASSERT_NE(box, nullptr);
    StuffInvenGroupItemUnitUI& unit = *box->invenPage->lstRow[0]->lstUnit[0];
    ASSERT_TRUE(UIAutomation::Press(unit.gameObject()));
    ASSERT_NE(TipOf(unit), nullptr);
    // The tip's own release button, through a real tap: the tip stays open on the tap's first frame.
    ASSERT_TRUE(UIAutomation::Press(TipOf(unit)->btn_Right->gameObject()));
    // The resolve box is not opened by the test: the tip's right button must have done it.
    auto* resolve = MainUI::GetUI<StuffInvenResolveBoxUI>(UI::StuffInvenResolveBoxUI);
    ASSERT_NE(resolve, nullptr);
    EXPECT_TRUE(resolve->isActive());
    EXPECT_EQ(Read(resolve->label_OK), "100 분해");

    // The cost is 100, so 99 is one short. Apply is called to redraw the label, which marks an
    // unaffordable price with red color tags.
    UserInfo::SetMoneyWithoutSave(MoneyType::Gold, 99);
    resolve->Apply(resolve->stuffBase);
    EXPECT_EQ(Read(resolve->label_OK), "[FF0000]100[-] 분해");
    // The button still reacts when gold is short. The press is refused with a toast, nothing is
    // sent and the box stays open.
    ASSERT_TRUE(UIAutomation::Press("btn_OK"));
    EXPECT_EQ(sent, std::vector<std::string>{});
    EXPECT_EQ(ToastText(), "재화가 부족합니다.");
    EXPECT_TRUE(resolve->isActive());

    // Exactly the cost is enough. Apply is not called again, so the click has to check the current
    // gold and not what the label last showed.
    UserInfo::SetMoneyWithoutSave(MoneyType::Gold, 100);
    ASSERT_TRUE(UIAutomation::Press("btn_OK"));
    EXPECT_EQ(sent, std::vector<std::string>{"release 1"});
    EXPECT_FALSE(resolve->isActive());

    // The answer: the piece has left, the materials came back.
    StuffManager::Inst().RemoveStuff(1);
    // The manager is updated before the answer runs, because the handler only shows the outcome:
    // the received items and the shorter list.
    ItemManager::Inst().AddCount(MaterialItem, 2);
    auto items = std::make_shared<std::vector<std::shared_ptr<ItemBase>>>();
    items->push_back(ItemManager::Inst().GetItemBase(MaterialItem));
    // The release handler is registered under the resolve box's own id, not the manager's, and
    // must still be there although that box has closed.
    ASSERT_TRUE(server->Has(UI::StuffInvenResolveBoxUI, Net::PROTOCOL_TYPE::A_PLAYER_STUFF_RELEASE));
    // The result 1 means one handler took the answer; a second registration would make it 2.
    EXPECT_EQ(server->Answer(Net::PROTOCOL_TYPE::A_PLAYER_STUFF_RELEASE, items), 1);
    auto* receipt = MainUI::GetUI<ItemReceiveBoxUI>(UI::ItemReceiveBoxUI);
    ASSERT_NE(receipt, nullptr);
    EXPECT_TRUE(receipt->isActive());
    ASSERT_EQ(receipt->lstPackage.size(), 1u);
    EXPECT_EQ(receipt->lstPackage[0].contentID, MaterialItem);
    EXPECT_EQ(Shown(*box->invenPage), std::vector<int>{});
    EXPECT_EQ(Read(box->label_Count), "보유 장비 0/30");
}

TEST_F(StuffManagerBoxTest, APieceWithoutADesignOrAReleaseRowShowsADashAndIsNotReleased) {
    // The field name labels the case in a failure trace, while name_ is the text expected on the
    // box.
    struct Case { const char* name; int stuffID; bool dropRemoveRows; std::string name_; std::string logged; };
    // A piece without a design has neither grade nor kind, so its lookup is logged as None and
    // None. The second piece has a design but loses the whole release table. That case comes last
    // because the test does not bring the table back.
    const Case cases[] = {
        {"no design row", 99999, false, "-", "[StuffInvenResolveBoxUI] no StuffRemove row for grade None kind None; not released"},
        {"no release row", 3101, true, Manage::Utility::GetString(1163101),
         "[StuffInvenResolveBoxUI] no StuffRemove row for grade Normal kind PitcherGlove; not released"},
    };
    int uID = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        auto piece = Own(++uID, c.stuffID);
        if (c.dropRemoveRows) StuffRemoveTBL::Inst().Destroy();
        // The box is opened on its own with its own sender, so the manager box plays no part in
        // the refusal.
        auto* resolve = StuffInvenResolveBoxUI::Open(piece, false, [this](int id) {
            sent.push_back("release " + std::to_string(id));
            return true;
        });
        ASSERT_NE(resolve, nullptr);
        EXPECT_EQ(Read(resolve->label_Name), c.name_);
        // The capture starts after opening, so the error found must come from the click itself.
        Engine::LogCapture log;
        resolve->OnClickOK();
        EXPECT_EQ(sent, std::vector<std::string>{});
        EXPECT_TRUE(resolve->isActive());
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, c.logged));
    }
    StuffManagerBoxUI* box = Open();
    ASSERT_NE(box, nullptr);
    // Both pieces are still owned since neither was released; uID 1, the one without a design, is
    // first in the list and shows the dash there as well.
    EXPECT_EQ(Read(box->invenPage->lstRow[0]->lstUnit[0]->label_Name), "-");
}

TEST_F(StuffManagerBoxTest, MakingChecksMaterialsCapacityAndMoneyBeforeSending) {
    StuffManagerBoxUI* box = Open();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(UIAutomation::Press("Tab_Making"));
    ASSERT_NE(box->makingPage, nullptr);
    std::vector<StuffMakingItemUI*> rows = box->makingPage->rows();
    ASSERT_FALSE(rows.empty());
    StuffMakingItemUI* first = rows.front();
    ASSERT_EQ(first->makingData->tID, FirstRecipe);
    // Never owned: counts of 0, the button off.
    ASSERT_EQ(first->lstUnit.size(), 3u);
    // The three units are the recipe item followed by the two lines of the same material, each
    // written as held/needed.
    EXPECT_EQ(Read(first->lstUnit[0]->label_Count), "0/1");
    EXPECT_FALSE(first->btn_Make->interactable());

    ItemManager::Inst().AddItemBase(RecipeItem, 1, 0);
    ItemManager::Inst().AddItemBase(MaterialItem, 3, 0);
    // The items were added behind the box, so the counts and the button are refreshed by Adjust.
    // Three materials cover both lines, 1 + 2.
    box->Adjust();
    EXPECT_EQ(Read(first->lstUnit[2]->label_Count), "3/2");
    EXPECT_TRUE(first->btn_Make->interactable());

    struct Case { const char* name; int owned; int gold; std::string toast; std::vector<std::string> sent; };
    // Each refusal has a single cause: the full inventory comes with plenty of gold, and the gold
    // case with an empty inventory. 499 against a price of 500 is refused, 500 is accepted. The
    // items stay in place between the cases because only a request is recorded.
    const Case cases[] = {
        {"full inventory", 30, 100000, "장비 보관함이 가득 찼습니다.", {}},
        {"short of gold", 0, 499, "재화가 부족합니다.", {}},
        {"sent", 0, 500, "", {"make 5101"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        // A toast left by the case before would still be read by ToastText, and the last case
        // expects no text at all.
        if (ToastUI::main) ToastUI::main->SetActive(false);
        StuffManager::Inst().lstStuff.clear();
        for (int i = 0; i < c.owned; ++i) Own(100 + i, 3101);
        UserInfo::SetMoneyWithoutSave(MoneyType::Gold, c.gold);
        box->Adjust();
        // The press must succeed in the refused cases too: lack of room or gold does not switch
        // the button off, it is answered with a toast.
        ASSERT_TRUE(UIAutomation::Press(first->btn_Make->gameObject()));
        EXPECT_EQ(ToastText(), c.toast);
        EXPECT_EQ(sent, c.sent);
    }
}

// The first recipe names its material on two lines (1 and 2): each line alone is met by two, but
// the server uses three, so two leave the button off.
TEST_F(StuffManagerBoxTest, AMaterialOnTwoLinesNeedsBothCountsHeld) {
    StuffManagerBoxUI* box = Open();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(UIAutomation::Press("Tab_Making"));
    StuffMakingItemUI* first = box->makingPage->rows().front();
    ASSERT_EQ(first->makingData->tID, FirstRecipe);
    ItemManager::Inst().AddItemBase(RecipeItem, 1, 0);
    ItemManager::Inst().AddItemBase(MaterialItem, 2, 0);
    box->Adjust();
    // Both lines look satisfied when read alone, 2/1 and 2/2, yet together they need 3. The button
    // must go by the sum for each item.
    EXPECT_EQ(Read(first->lstUnit[1]->label_Count), "2/1");
    EXPECT_EQ(Read(first->lstUnit[2]->label_Count), "2/2");
    EXPECT_FALSE(first->btn_Make->interactable());
    // One more makes three, exactly the sum of both lines.
    ItemManager::Inst().AddCount(MaterialItem, 1);
    box->Adjust();
    EXPECT_TRUE(first->btn_Make->interactable());
}

TEST_F(StuffManagerBoxTest, TheResultHoldsForASecondAndAHalfThenRefreshesAndFinishes) {
    auto piece = Own(7, 3101);
    std::vector<std::string> calls;
    // The callbacks are passed as refresh, then finish, and record their names so that the order
    // can be checked at the end.
    ASSERT_TRUE(ResultStuffMakingBoxUI::Open({piece, [&] { calls.push_back("refresh"); }, [&] { calls.push_back("finish"); }, {}}));
    auto* box = MainUI::GetUI<ResultStuffMakingBoxUI>(UI::ResultStuffMakingBoxUI);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->label_Name->gameObject()->activeSelf());
    // Stops 0.1 s short of the hold; the 0.2 s run further down brings the total to 1.6 s and
    // passes it.
    Engine::Application::RunFor(1.4);
    // During the hold Shuts returns true but leaves the box open, and neither callback may have
    // run yet.
    EXPECT_TRUE(box->Shuts());
    EXPECT_TRUE(box->isActive());
    EXPECT_EQ(calls, std::vector<std::string>{});
    Engine::Application::RunFor(0.2);
    EXPECT_TRUE(box->label_Name->gameObject()->activeSelf());
    EXPECT_EQ(Read(box->label_Name), "[일반] " + Manage::Utility::GetString(1163101));
    box->OnClickClose();
    EXPECT_FALSE(box->isActive());
    // By the time the box is closed each callback has run once, refresh before finish.
    EXPECT_EQ(calls, (std::vector<std::string>{"refresh", "finish"}));
}

TEST_F(StuffManagerBoxTest, TheMakingAnswerShowsTheManagerAgainAndTheCurrentTabReentersNothing) {
    OwnSix();
    StuffManagerBoxUI* box = Open();
    ASSERT_NE(box, nullptr);
    // The first row's address is kept so that pressing the tab already shown can be seen to leave
    // the list alone.
    const auto* firstRow = box->invenPage->lstRow.front().get();
    box->OnClickInven();
    EXPECT_EQ(box->invenPage->lstRow.front().get(), firstRow);

    // Hides the manager but leaves its making handler registered, so the answer can bring the box
    // back.
    StuffManagerBoxUI::Close(true);
    EXPECT_FALSE(box->isActive());
    Own(7, 3103);
    // The seventh piece is added before this call, so the handler must read the list anew: the
    // count goes from 6 to 7 and the page shows seven units.
    EXPECT_EQ(server->Answer(Net::PROTOCOL_TYPE::A_PLAYER_STUFF_MAKE), 1);
    EXPECT_TRUE(box->isActive());
    EXPECT_EQ(Read(box->label_Count), "보유 장비 7/30");
    EXPECT_EQ(Shown(*box->invenPage).size(), 7u);
}

}  // namespace

}  // namespace StuffManagerBoxTestLocal
