/*
 * Checks the campaign's chapter list, the stage map of one chapter and the box that announces a
 * new chapter. A test first puts progress into CampaignManager, then builds a page through
 * ChapterPage or StagePage, because the page takes its state when Apply runs. The pages report
 * taps through callbacks, which the fixture turns into lists of ids, while refused taps are read
 * back from the toast. Many taps call the handler directly, and others press a node by its path in
 * the template.
 */
#include "tests/ui/campaign/CampaignUIFixture.h"

#include "club/campaign/CampaignSetInfo.h"
#include "club/card/PlayerBaseSkill.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "tables/card/PlayerTBL.h"
#include "tables/content/ItemTBL.h"
#include "ui/campaign/CampaignChapterSceneUI.h"
#include "ui/campaign/CampaignStageIconUI.h"
#include "ui/campaign/CampaignStageSceneUI.h"
#include "ui/campaign/ChapterItemUI.h"
#include "ui/campaign/EffectCampaignUnLockBoxUI.h"
#include "ui/cards/PlayerCard.h"
#include "ui/items/ItemIconUI.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/toolkit/ColorRegister.h"
#include "ui/toolkit/UILabel.h"
#include "ui/toolkit/UISpriteAtlas.h"

#include <vector>

namespace ChapterMapTestLocal {

namespace {

// Holds the page builders, the lookups and the lists that the page callbacks write to. The
// callbacks capture the fixture, so a page must not report taps after its test has ended.
class ChapterMapTest : public CampaignTest::CampaignUIFixture {
protected:
    CampaignChapterSceneUI* ChapterPage() {
        auto* page = UIBase::MakeUI<CampaignChapterSceneUI>(MainUI::GetRootParent(eUIRootType::Camera, 9000),
                                                           UIResc("Campaign", "CampaignChapterSceneUI"), true);
        // EXPECT is used with a return of its own, since ASSERT can only leave a function that
        // returns void. The caller has to check for null.
        EXPECT_NE(page, nullptr);
        if (!page) return nullptr;
        // The callbacks are set before Apply, so they are in place by the time the items are
        // filled.
        page->onClickItem = [this](int id) { entered.push_back(id); };
        page->onClickReward = [this](int id) { claimed.push_back(id); };
        page->Apply(CampaignManager::Inst().lstChapter);
        return page;
    }
    CampaignStageSceneUI* StagePage(int chapterID) {
        auto* page = UIBase::MakeUI<CampaignStageSceneUI>(MainUI::GetRootParent(eUIRootType::Camera, 9000),
                                                         UIResc("Campaign", "CampaignStageSceneUI"), true);
        EXPECT_NE(page, nullptr);
        if (!page) return nullptr;
        page->onClickStage = [this](const std::shared_ptr<Campaign::StageBase>& s) { opened.push_back(s->stageID()); };
        page->onClickRewardItem = [this](int id) { claimed.push_back(id); };
        // The fixture keeps a share of the info, so it stays alive for the whole test along with
        // the page that was given it.
        setInfo = std::make_shared<CampaignSetInfo>();
        setInfo->SetChapter(chapterID);
        setInfo->SetStage(CampaignManager::Inst().FindChapterBase(chapterID));
        page->Apply(setInfo);
        return page;
    }
    // Finds the item by the chapter it shows and not by its place in the scroll. Slots that have
    // no item or no chapter are passed over, and a chapter that is not found records a failure as
    // well as returning null.
    static ChapterItemUI* Item(CampaignChapterSceneUI& page, int chapterID) {
        for (int i = 0; i < page.unitScroll->count(); ++i) {
            auto* item = page.unitScroll->FindItem<ChapterItemUI>(i);
            if (item && item->chapterBase && item->chapterBase->chapterID() == chapterID) return item;
        }
        ADD_FAILURE() << "no item of chapter " << chapterID;
        return nullptr;
    }
    // Gives null past the end of the list, so a test can assert on the result; the index itself
    // must not be negative.
    static CampaignStageIconUI* Icon(CampaignStageSceneUI& page, int index) {
        return index < static_cast<int>(page.lstIconUI.size()) ? page.lstIconUI[index].get() : nullptr;
    }
    // A missing icon counts as not focused.
    static bool Focused(const ItemIconUI* icon) { return icon && Shown(icon->spriteAtlas_Selelct.get()); }

    // The lists grow with each tap reported, so a test that loops over cases clears them before
    // the tap it checks.
    std::vector<int> entered, claimed, opened;
    std::shared_ptr<CampaignSetInfo> setInfo;
};

TEST_F(ChapterMapTest, ChapterPapersShowStateProgressTermsAndRewardAndAnswerTaps) {
    struct Case {
        const char* name;
        int chapter, cleared, rewardFlag;
        bool open;
        bool terms, reward, received, focused;
        const char* progress;
        const char* toast;           // a tap on the paper: "" for a request
        bool claims;                 // a tap on the reward claims; else its tool tip opens
    };
    // The terms panel shows just for the open chapter whose terms fail, and the reward panel takes
    // its place where they hold. The reward is focused while it can be claimed: complete with the
    // flag at 0. The unfinished chapter and the claimed one open the tool tip instead.
    const Case cases[] = {
        {"open, terms hold", 1, 2, 0, true, false, true, false, false, "2/6", "", false},
        {"complete, unclaimed", 1, 6, 0, true, false, true, false, true, "6/6", "", true},
        {"complete, claimed", 1, 6, 1, true, false, true, true, false, "6/6", "", false},
        {"open, terms fail", 2, 0, 0, true, true, false, false, false, "0/6", "입장 조건을 만족하지 않습니다.", false},
        {"locked", 3, 0, 0, false, false, false, false, false, "0/6", "아직 열리지 않은 챕터입니다.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilds the campaign from its tables, so the progress of the case before does not carry
        // over.
        CampaignManager::Inst().Initialize();
        // A state is chapter, stages cleared and reward flag. Chapter 1 is complete by default,
        // and its own cases overwrite that entry. The case for chapter 2 gives {1, 6, 0} and {2,
        // 0, 0}, while the locked chapter 3 is simply left out of the list.
        std::vector<CampaignManager::ChapterState> states{{1, 6, 0}};
        if (c.chapter == 1) states[0] = {1, c.cleared, c.rewardFlag};
        if (c.open && c.chapter != 1) states.push_back({c.chapter, c.cleared, c.rewardFlag});
        CampaignManager::Inst().ApplyCampaign(states);
        entered.clear();
        claimed.clear();
        CampaignChapterSceneUI* page = ChapterPage();
        ASSERT_NE(page, nullptr);
        ChapterItemUI* item = Item(*page, c.chapter);
        ASSERT_NE(item, nullptr);

        EXPECT_EQ(Shown(item->paper_unLock.get()), c.open);
        EXPECT_EQ(Shown(item->paper_Deco.get()), c.open);
        EXPECT_EQ(Shown(item->paper_Lock.get()), !c.open);
        EXPECT_EQ(Shown(item->termObj.get()), c.terms);
        EXPECT_EQ(Shown(item->rewardObj.get()), c.reward);
        EXPECT_EQ(Shown(item->img_RecvItem.get()), c.received);
        EXPECT_EQ(Focused(item->itemIconUI.get()), c.focused);
        EXPECT_EQ(Read(item->label_AmountValue.get()), c.progress);
        EXPECT_EQ(Read(item->label_Amount.get()), "진행도");
        // The gauge runs over the stages of the chapter, so 2 cleared of 6 is a value of 2 and not
        // a fraction.
        EXPECT_FLOAT_EQ(item->gauge_Slider->maxValue(), 6.0f);
        EXPECT_FLOAT_EQ(item->gauge_Slider->value(), static_cast<float>(c.cleared));
        const CampaignChapterData* row = item->chapterBase->chapterData;
        // The expected colours come from the item's own table row, so a change to the tables does
        // not break the test.
        EXPECT_EQ(item->body_Color->color(), ColorRegister::GetColor(row->bodyColorID));
        EXPECT_EQ(item->top_Color->color(), ColorRegister::GetColor(row->topColorID));
        if (c.terms) {
            EXPECT_EQ(Read(item->label_Term_A.get()), "팀 레벨 5 이상");
            EXPECT_EQ(Read(item->label_Term_B.get()), "팀 전력 300 이상");
        }

        // Hides any toast from an earlier case; otherwise a tap that shows none would still read
        // the old text.
        ToastUI::main->SetActive(false);
        // The page sits under the camera root, which takes no touches headless: the paper's
        // button is clicked as its template binds it.
        auto* paper = item->gameObject()->GetComponent<Engine::Button>();
        ASSERT_NE(paper, nullptr);
        paper->onClick.Invoke();
        EXPECT_EQ(ToastText(), c.toast);
        // A tap either enters the chapter or shows a toast, never both: an empty toast in the
        // table means that the id must arrive.
        EXPECT_EQ(entered, std::string_view(c.toast).empty() ? std::vector<int>{c.chapter} : std::vector<int>{});

        // Puts away a tool tip left by the case before, so the check below sees just the one this
        // tap opens.
        ToolTipUI::Restore();
        item->OnClickReward();
        EXPECT_EQ(claimed, c.claims ? std::vector<int>{c.chapter} : std::vector<int>{});
        EXPECT_EQ(item->toolTipUI && item->toolTipUI->isActive(), !c.claims);
        // The page is destroyed and a frame run, so the next case builds its own without the old
        // one in the scene.
        Engine::Object::Destroy(page->gameObject());
        Engine::Application::RunFrame();
    }
}

TEST_F(ChapterMapTest, StageIconsOpenInTurnMarkTheirRewardsAndAnswerTaps) {
    // 1001 and 1002 cleared, 1002's reward taken; 1001 and 1006 (the item rewards) cleared, not taken.
    CampaignManager::Inst().ApplyCampaignStage(1, {{1001, 0}, {1002, 1}, {1006, 0}});
    CampaignStageSceneUI* page = StagePage(1);
    ASSERT_NE(page, nullptr);
    // The icons are in stage order, so index 0 is stage 1001 and index 5 is 1006; the table below
    // relies on it.
    ASSERT_EQ(page->lstIconUI.size(), 6u);
    struct Case { int index; bool open, clear, current, reward, item, line, lineOn; const char* stageToast; };
    // Stages open in turn: 1003 is the first not cleared, so it is current and those after it are
    // closed. That holds even for 1006, which is marked cleared but is not open, because 1003
    // comes before it. The last icon has no line to a next one.
    const Case cases[] = {
        {0, true, true, false, true, true, true, true, ""},
        {1, true, true, false, false, false, true, true, ""},
        {2, true, false, true, false, false, true, false, ""},
        {3, false, false, false, false, false, true, false, "이전 스테이지를 먼저 클리어하세요."},
        {5, false, true, false, true, true, false, false, "이전 스테이지를 먼저 클리어하세요."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        CampaignStageIconUI* icon = Icon(*page, c.index);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->isOpenStage, c.open);
        EXPECT_EQ(Shown(icon->isClearObj.get()), c.clear);
        // The lock follows the cleared mark and not isOpenStage: index 2 is open and still shows
        // it.
        EXPECT_EQ(Shown(icon->isLockObj.get()), !c.clear);
        EXPECT_EQ(Shown(icon->currStageIcon.get()), c.current);
        EXPECT_EQ(Shown(icon->rewardObj.get()), c.reward);
        EXPECT_EQ(Shown(icon->rewardItem.get()), c.item);
        EXPECT_FALSE(Shown(icon->rewardCard.get()));
        EXPECT_EQ(Shown(icon->lineObj.get()), c.line);
        // The lit part of the line means something only where there is a line at all.
        if (c.line) {
            EXPECT_EQ(Shown(icon->isLineOnObj.get()), c.lineOn);
        }
        opened.clear();
        ToastUI::main->SetActive(false);
        icon->OnClickStage();
        EXPECT_EQ(ToastText(), c.stageToast);
        EXPECT_EQ(opened, std::string_view(c.stageToast).empty() ? std::vector<int>{icon->sBase->stageID()} : std::vector<int>{});
    }

    // The item reward: its icon, marks at the item places, and the claim once cleared.
    CampaignStageIconUI* last = Icon(*page, 5);
    ASSERT_TRUE(last->itemPrefab);
    // The name is looked up in the table, so the check covers the item and its count and not the
    // wording.
    EXPECT_EQ(Read(last->label_Item.get()), ItemTBL::GetItemNameByTID(401) + " x1");
    // These heights belong to an item reward; a card reward, being taller, puts the same two marks
    // at 70 and 75.
    EXPECT_FLOAT_EQ(last->isLockObj->transform()->localPosition().y, 40.0f);
    EXPECT_FLOAT_EQ(last->isReceiveObj->transform()->localPosition().y, 45.0f);
    EXPECT_TRUE(Focused(last->itemPrefab.get()));
    ASSERT_TRUE(PressAt(last->gameObject(), "rewardObj/rewardItem"));
    // The list was not cleared in this test, so a single entry also proves that the stage taps
    // above claimed nothing.
    EXPECT_EQ(claimed, std::vector<int>{1006});

    // Stages whose reward cannot be claimed tell why.
    struct Tap { int index; bool complete, received; const char* toast; };
    const Tap taps[] = {{2, false, false, "스테이지를 클리어하면 받을 수 있습니다."}, {1, true, true, "이미 받은 보상입니다."}};
    for (const Tap& t : taps) {
        SCOPED_TRACE(t.index);
        ToastUI::main->SetActive(false);
        // Neither of these icons shows its rewardObj, so there is nothing to press and the handler
        // is called itself.
        Icon(*page, t.index)->OnClickItem();
        EXPECT_EQ(ToastText(), t.toast);
    }
    // Still the one claim from before: both refused taps ended in a toast.
    EXPECT_EQ(claimed, std::vector<int>{1006});
}

TEST_F(ChapterMapTest, ACardRewardShowsTheCardAndClaimsThroughItsSelectButton) {
    // Chapters 1 and 2 are complete and claimed, which leaves chapter 3 open. Of its stages, 3006
    // alone has a reward not yet taken. Both calls must come before StagePage, which reads this
    // progress.
    CampaignManager::Inst().ApplyCampaign({{1, 6, 1}, {2, 6, 1}, {3, 6, 0}});
    CampaignManager::Inst().ApplyCampaignStage(3, {{3001, 1}, {3002, 1}, {3003, 1}, {3004, 1}, {3005, 1}, {3006, 0}});
    CampaignStageSceneUI* page = StagePage(3);
    ASSERT_NE(page, nullptr);
    CampaignStageIconUI* icon = Icon(*page, 5);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(Shown(icon->rewardCard.get()));
    EXPECT_FALSE(Shown(icon->rewardItem.get()));
    ASSERT_TRUE(icon->cardPrefab && icon->cardPrefab->playerBase);
    EXPECT_EQ(icon->cardPrefab->playerBase->playerTID(), 30026);
    EXPECT_FLOAT_EQ(icon->cardPrefab->transform()->localScale().x, 0.67f);
    // The reward card shows its first skill at level 1, the others locked.
    PlayerBase::SkillBase* skills = icon->cardPrefab->playerBase->playerSkill();
    // There must be a second skill before index 1 is read below.
    ASSERT_TRUE(skills && skills->skillCount() > 1);
    EXPECT_EQ(skills->GetSkillInfoByIndex(0)->skillLevel, 1);
    EXPECT_EQ(skills->GetSkillInfoByIndex(1)->skillLevel, 0);
    EXPECT_EQ(Read(icon->label_Item.get()), PlayerTBL::GetData(30026)->name() + " x1");
    EXPECT_FLOAT_EQ(icon->isLockObj->transform()->localPosition().y, 70.0f);
    EXPECT_FLOAT_EQ(icon->isReceiveObj->transform()->localPosition().y, 75.0f);
    // The select button shows because the stage is cleared and its reward not yet taken.
    EXPECT_TRUE(Shown(icon->selectReward.get()));
    // A tap on the card itself claims nothing; the select button does.
    icon->cardPrefab->OnClickCard();
    EXPECT_TRUE(claimed.empty());
    // Pressed through its path, so the test also covers the binding in the template.
    ASSERT_TRUE(PressAt(icon->gameObject(), "rewardObj/rewardCard/selectReward"));
    EXPECT_EQ(claimed, std::vector<int>{3006});
}

TEST_F(ChapterMapTest, TheUnlockBoxIgnoresItsCloseForASecondThenClosesItselfOnce) {
    int finished = 0;
    // The callback holds a reference to the counter, so the counter has to outlive the box's use
    // of it.
    EffectCampaignUnLockBoxUI* box = EffectCampaignUnLockBoxUI::Open([&] { ++finished; });
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ToastText(), "새 챕터가 열렸습니다!");
    // Half a second in, the press must be ignored: the box stays up and nothing is reported.
    // Another 0.6 brings the total to 1.1 seconds, past the second, and by then the box has closed
    // without a further press.
    Engine::Application::RunFor(0.5);
    ASSERT_TRUE(PressAt(box->gameObject(), "Panel/btn_Close"));
    EXPECT_TRUE(box->isActive());
    EXPECT_EQ(finished, 0);
    Engine::Application::RunFor(0.6);
    EXPECT_FALSE(box->isActive());
    EXPECT_EQ(finished, 1);
    // A close that comes after the box has already shut must not report a second time, or whatever
    // waits on the callback would run twice.
    box->OnClickClose();
    EXPECT_EQ(finished, 1);
}

}  // namespace

}  // namespace ChapterMapTestLocal
