/*
 * Covers the box that opens for a stage before its game: the page chosen by the stage's mode, the
 * teams or cards on it, the rewards and what the start button passes on. Open shows the box for a
 * stage and hooks its start callback, which adds an entry to the started list. The user's choices
 * live in the box's setInfo, and Apply draws the pages from it, so the tests check both the stored
 * choice and what is shown. Opening again reuses the same box, so choices can carry over between
 * stages.
 */
#include "tests/ui/campaign/CampaignUIFixture.h"

#include "club/campaign/StageBoxSetInfo.h"
#include "club/roster/TeamFactory.h"
#include "club/teambuff/TeamRating.h"
#include "tables/Utility.h"
#include "engine/ui/Button.h"
#include "ui/campaign/CampaignStageBoxUI.h"
#include "ui/campaign/CampaignStageToolTipUI.h"
#include "ui/campaign/StagePlayerGroupUI.h"
#include "ui/campaign/StageRewardGroupUI.h"
#include "ui/campaign/StageTeamGroupUI.h"
#include "ui/cards/PlayerCard.h"
#include "ui/roster/PlayerChangeBoxUI.h"
#include "ui/toolkit/UIButton.h"
#include "ui/toolkit/UILabel.h"

#include <vector>

namespace StageBoxTestLocal {

namespace {

using Page = CampaignStageBoxUI::Page;

// Adds the opener, two lookups for the user's side and a record of the games started. The start
// callback captures the fixture, so the start button must not be pressed once the test is over.
class StageBoxTest : public CampaignTest::CampaignUIFixture {
protected:
    CampaignStageBoxUI* Open(int stageID) {
        // The capture begins before the box opens, since the messages it looks for are logged
        // during that call.
        Engine::LogCapture log;
        CampaignStageBoxUI* box = CampaignStageBoxUI::Open(Stage(stageID));
        EXPECT_NE(box, nullptr);
        // The pages' slots exist before the box starts.
        EXPECT_FALSE(log.Contains(Engine::LogType::Error, "init failed"));
        // The callback is set after opening, which is early enough because a start needs a later
        // press. A missing stage or card is recorded as 0, so a team stage, where no card is
        // chosen, does not read through null.
        if (box) box->onGameStart = [this](const StageBoxSetInfo& info) {
            started.push_back({info.stageBase ? info.stageBase->stageID() : 0, info.currRoster,
                               info.pBase() ? info.pBase()->playerTID() : 0});
        };
        return box;
    }
    // The user may be home or away depending on the stage, so the unit is picked by its isMyTeam
    // flag. With two computer teams the away unit would come back, so this is meant for stages the
    // user plays in.
    static StageTeamUnitUI* Mine(CampaignStageBoxUI& box) {
        StageTeamGroupUI* group = box.teamGroupUI.get();
        if (!group) return nullptr;
        return group->homeTeamUnitUI->isMyTeam ? group->homeTeamUnitUI.get() : group->awayTeamUnitUI.get();
    }
    // Gives null when the tip is closed, when it has no prefab, or when the first prefab is of
    // another type.
    static CampaignStageToolTipUI* OpenTip(StageTeamUnitUI& unit) {
        if (!unit.isToolTipOpen() || unit.uiToolTip->lstUIPrefab.empty()) return nullptr;
        return dynamic_cast<CampaignStageToolTipUI*>(unit.uiToolTip->lstUIPrefab[0].get());
    }
    struct Start {
        int stage, roster, card;
        // The defaulted comparison lets a whole entry be checked in one EXPECT_EQ.
        bool operator==(const Start&) const = default;
    };
    // Entries add up during a test, so one that starts several games looks at the last.
    std::vector<Start> started;
};

TEST_F(StageBoxTest, TheStagesModeChoosesThePageTutorialShowsNeitherGroup) {
    struct Case { int stage; Page page; bool team; bool player; bool time; };
    // Both 1002 and 1003 use the player page, and 3005 shows no group at all. The time label
    // appears for 1006 alone.
    const Case cases[] = {
        {1001, Page::Team, true, false, false},
        {1002, Page::Player, false, true, false},
        {1003, Page::Player, false, true, false},
        {3005, Page::Tutorial, false, false, false},
        {1006, Page::Team, true, false, true},
        {1001, Page::Team, true, false, false},  // the same box again: the page entered afresh
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        CampaignStageBoxUI* box = Open(c.stage);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->currentPage(), c.page);
        EXPECT_EQ(Shown(box->teamGroupUI.get()), c.team);
        EXPECT_EQ(Shown(box->playerGroupUI.get()), c.player);
        EXPECT_EQ(Shown(box->label_Time.get()), c.time);
        EXPECT_TRUE(Shown(box->rewardGroupUI.get()));
        EXPECT_FALSE(Read(box->label_Desc.get()).empty());
    }
    // The box is fetched again after the loop and still shows the last case, stage 1001, which is
    // where the title comes from.
    CampaignStageBoxUI* box = MainUI::GetUI<CampaignStageBoxUI>(UI::SatgeBoxUI);
    EXPECT_EQ(Read(box->label_Title.get()), "루키 리그 1스테이지");
    EXPECT_EQ(Read(box->label_GameStart.get()), "경기 시작");
    box = Open(1006);
    // The expected text goes through the same formatter, so this fixes the time given for the
    // stage and not the way it is written.
    EXPECT_EQ(Read(box->label_Time.get()), Manage::Utility::ToExpireTimerString_Colon(86400));
}

TEST_F(StageBoxTest, TheTeamPageShowsBothSidesTheSituationAndTheUsersRosterButtons) {
    // Started ahead of Open, because the warnings to be counted would be logged while the box is
    // filled.
    Engine::LogCapture log;
    CampaignStageBoxUI* box = Open(1001);  // the user at home against computer team 9101
    ASSERT_NE(box, nullptr);
    // The starting scores are numbers, not texts looked up by the score.
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0u) << log.Messages(Engine::LogType::Warning).front();
    StageTeamGroupUI* group = box->teamGroupUI.get();
    ASSERT_NE(group, nullptr);
    StageTeamUnitUI* home = group->homeTeamUnitUI.get();
    StageTeamUnitUI* away = group->awayTeamUnitUI.get();
    EXPECT_TRUE(home->isMyTeam);
    EXPECT_TRUE(Shown(home->go_MyTeam.get()));
    EXPECT_FALSE(Shown(away->go_MyTeam.get()));
    EXPECT_TRUE(Shown(home->go_BtnGroup.get()));
    EXPECT_FALSE(Shown(away->go_BtnGroup.get()));
    EXPECT_EQ(Read(home->label_Score.get()), "1");
    EXPECT_EQ(Read(away->label_Score.get()), "2");
    // The user's side is drawn larger than the opponent's.
    EXPECT_FLOAT_EQ(home->go_ImgRoot->transform()->localScale().x, 1.3f);
    EXPECT_FLOAT_EQ(away->go_ImgRoot->transform()->localScale().x, 1.0f);
    // Builds the computer's roster a second time and compares ratings. This works as long as the
    // factory gives the same rating for the same team number.
    const auto aiRoster = TeamFactory::Make_AiRoster(9101);
    ASSERT_TRUE(aiRoster);
    EXPECT_EQ(Read(away->label_Rating.get()),
              "전력 " + Manage::Utility::GetMoneyText(Manage::Rating::TeamRating::GetRatingByRoster(aiRoster.get())));
    EXPECT_EQ(Read(home->label_Rating.get()), "전력 0");  // the built rosters hold no cards
    EXPECT_EQ(Read(group->label_Inning.get()), "6회말");
    EXPECT_EQ(Read(group->label_BallStrike.get()), "1볼 1스트라이크");
    EXPECT_EQ(Read(group->label_Out.get()), "0아웃");
    for (const auto& base : group->go_Bases) EXPECT_FALSE(Shown(base.get()));

    // Two rosters owned: the third button is disabled; the current one is marked.
    EXPECT_TRUE(home->btn_Rosters[0]->interactable());
    EXPECT_TRUE(home->btn_Rosters[1]->interactable());
    EXPECT_FALSE(home->btn_Rosters[2]->interactable());
    EXPECT_TRUE(Shown(home->img_Select[0].get()));
    EXPECT_FALSE(Shown(home->img_Select[1].get()));

    box = Open(1006);  // every base taken
    // The group is read from the box again after the second Open and not through the pointers
    // taken for stage 1001.
    for (const auto& base : box->teamGroupUI->go_Bases) EXPECT_TRUE(Shown(base.get()));
}

TEST_F(StageBoxTest, AComputerAgainstComputerStageHasNoRosterButtonsAndBothRatings) {
    // Stage 3004 belongs to chapter 3, so the two chapters before it are completed and chapter 3
    // made current before the box opens.
    CampaignManager::Inst().ApplyCampaign({{1, 6, 0}, {2, 6, 0}, {3, 0, 0}});
    CampaignManager::Inst().SetCurrChapter(3);
    CampaignStageBoxUI* box = Open(3004);
    ASSERT_NE(box, nullptr);
    for (StageTeamUnitUI* unit : {box->teamGroupUI->homeTeamUnitUI.get(), box->teamGroupUI->awayTeamUnitUI.get()}) {
        EXPECT_FALSE(Shown(unit->go_BtnGroup.get()));
        // Searching backwards from position 0 can match at the very start and nowhere else, so
        // this tests for a prefix. The rating itself is left open, and the label is printed on
        // failure.
        EXPECT_EQ(Read(unit->label_Rating.get()).rfind("전력 ", 0), 0u) << Read(unit->label_Rating.get());
    }
}

TEST_F(StageBoxTest, RosterToolTipsOpenCloseAndPickTheRosterTheStartCarries) {
    CampaignStageBoxUI* box = Open(1001);
    ASSERT_NE(box, nullptr);
    StageTeamUnitUI* mine = Mine(*box);
    ASSERT_NE(mine, nullptr);

    // A button past the owned rosters opens nothing.
    ASSERT_TRUE(PressAt(mine->gameObject(), "go_BtnGroup/btn_Roster2"));
    EXPECT_FALSE(mine->isToolTipOpen());

    // The current roster's tool tip has no change button; a second tap closes it.
    ASSERT_TRUE(PressAt(mine->gameObject(), "go_BtnGroup/btn_Roster0"));
    // The tip is looked up after the press, since the lookup gives null while it is closed.
    CampaignStageToolTipUI* tip = OpenTip(*mine);
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(Shown(tip->btn_Change.get()));
    EXPECT_EQ(Read(tip->label_Pitcher.get()), "투수");
    // The roster has no cards in it, so its total is zero.
    EXPECT_EQ(Read(tip->label_TotalRating.get()), "0");
    ASSERT_TRUE(PressAt(mine->gameObject(), "go_BtnGroup/btn_Roster0"));
    EXPECT_FALSE(mine->isToolTipOpen());

    ASSERT_TRUE(PressAt(mine->gameObject(), "go_BtnGroup/btn_Roster1"));
    tip = OpenTip(*mine);
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(Shown(tip->btn_Change.get()));
    // The bubble takes no touches in the headless overlay: its button is clicked as the template binds it.
    auto* change = tip->btn_Change->GetComponent<Engine::Button>();
    ASSERT_NE(change, nullptr);
    change->onClick.Invoke();
    EXPECT_FALSE(mine->isToolTipOpen());
    // The index is counted from 0 while the toast counts from 1, so roster 1 is announced as 2.
    EXPECT_EQ(box->setInfo.currRoster, 1);
    EXPECT_EQ(ToastText(), "2 로스터(으)로 변경했습니다.");
    // The unit is looked up again, so the marks are read from what the change left on the page.
    mine = Mine(*box);
    EXPECT_TRUE(Shown(mine->img_Select[1].get()));
    EXPECT_FALSE(Shown(mine->img_Select[0].get()));

    ASSERT_TRUE(PressAt(box->gameObject(), "Panel/btn_GameStart"));
    // The size is asserted first because the entry is read by index right after.
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].stage, 1001);
    EXPECT_EQ(started[0].roster, 1);
}

TEST_F(StageBoxTest, ARosterNumberTheClubDoesNotOwnShowsNoRating) {
    CampaignStageBoxUI* box = Open(1001);
    ASSERT_NE(box, nullptr);
    // The club has rosters 0 and 1, so 5 has nothing behind it. SetRoster changes the stored
    // number, and Apply on the same stage draws it.
    box->setInfo.SetRoster(5);
    box->Apply(box->setInfo.stageBase);
    StageTeamUnitUI* mine = Mine(*box);
    // The text is empty and not a rating of 0, which is what an owned roster without cards shows.
    EXPECT_EQ(Read(mine->label_Rating.get()), "");
    for (const auto& mark : mine->img_Select) EXPECT_FALSE(Shown(mark.get()));
}

TEST_F(StageBoxTest, ThePlayerPageFacesTheUsersCardWithTheComputersAndChangesItThroughTheChangeBox) {
    struct Case { int stage; int aiTeam; bool pitcher; };
    // 1002: a batter stage, the user away against 9102; 1003: a pitcher stage, the user at home.
    const Case cases[] = {{1002, 9102, false}, {1003, 9103, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        CampaignStageBoxUI* box = Open(c.stage);
        ASSERT_NE(box, nullptr);
        StagePlayerGroupUI* group = box->playerGroupUI.get();
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(Read(group->label_Versus.get()), "VS");
        // The candidates are the user's cards that fit the stage: batters for 1002, pitchers for
        // 1003. They are held in a local list, so the first and last can still be compared after
        // the choice changes.
        const StageBoxSetInfo::CardList candidates = box->setInfo.lstPlayer();
        ASSERT_FALSE(candidates.empty());
        for (const auto& card : candidates) EXPECT_EQ(card->isPitcher(), c.pitcher);
        ASSERT_TRUE(group->myPlayerUnitUI->playerCardUI);
        // Until the user chooses, the first candidate stands in.
        EXPECT_EQ(group->myPlayerUnitUI->playerCardUI->playerBase, candidates.front());

        // The computer's card stands at the user side's start index in the computer's roster.
        const auto* setting = box->setInfo.settingData();
        const auto* mine = box->setInfo.myTeamData();
        const auto roster = TeamFactory::Make_AiRoster(c.aiTeam);
        ASSERT_TRUE(roster && setting && mine);
        const auto* slot = roster->GetLineupInfoByIndex(c.pitcher ? mine->startPitcherIndex : mine->startBatterIndex);
        ASSERT_TRUE(slot && slot->playerBase);
        ASSERT_TRUE(group->aiPlayerUnitUI->playerCardUI);
        EXPECT_EQ(group->aiPlayerUnitUI->playerCardUI->playerBase->playerTID(), slot->playerBase->playerTID());

        // A tap on the computer's card does nothing; on the user's it opens the change box.
        group->aiPlayerUnitUI->playerCardUI->OnClickCard();
        // The change box may not exist yet in the first round, or may be there but closed in the
        // second; both pass.
        const auto* before = MainUI::GetUI<PlayerChangeBoxUI>(UI::PlayerChangeBoxUI);
        EXPECT_FALSE(before && before->isActive());
        group->myPlayerUnitUI->playerCardUI->OnClickCard();
        auto* change = MainUI::GetUI<PlayerChangeBoxUI>(UI::PlayerChangeBoxUI);
        ASSERT_NE(change, nullptr);
        ASSERT_TRUE(change->isActive());
        const auto chosen = candidates.back();
        ASSERT_TRUE(change->onClickChange);
        // Calls what the change box would call when the user confirms a card. The choice must
        // close that box, reach setInfo and be drawn on the page.
        change->onClickChange(chosen);
        EXPECT_FALSE(change->isActive());
        EXPECT_EQ(box->setInfo.playerBase, chosen);
        EXPECT_EQ(box->playerGroupUI->myPlayerUnitUI->playerCardUI->playerBase, chosen);
        ASSERT_TRUE(PressAt(box->gameObject(), "Panel/btn_GameStart"));
        ASSERT_FALSE(started.empty());
        // The start carries the stage, the untouched roster 0 and the chosen card.
        EXPECT_EQ(started.back(), (Start{c.stage, 0, chosen->playerTID()}));
        // Clears the choice before the next stage. The box is reused, so the batter picked for
        // 1002 would otherwise still be stored when the pitcher stage opens, where the first
        // candidate is expected.
        box->setInfo.SetPlayerBase(nullptr);
    }
}

TEST_F(StageBoxTest, RewardsShowWhileTheStageIsOpenAndTheMarkOnceComplete) {
    CampaignStageBoxUI* box = Open(1002);  // 1000 gold, 30 team experience, items 201 x2 and 402 x1
    ASSERT_NE(box, nullptr);
    StageRewardGroupUI* reward = box->rewardGroupUI.get();
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(Shown(reward->go_Basic.get()));
    EXPECT_TRUE(Shown(reward->go_AddReward.get()));
    EXPECT_FALSE(Shown(reward->go_Complete.get()));
    EXPECT_EQ(Read(reward->label_AddMoney.get()), "1,000");
    EXPECT_EQ(Read(reward->label_AddExp.get()), "30");
    EXPECT_EQ(Read(reward->label_BasicReward.get()), "기본 보상");
    std::vector<std::string> counts;
    // Collects the counts from the children that are switched on, skipping the others, in the
    // order in which they stand in the row.
    for (int i = 0; i < reward->go_Root->transform()->childCount(); ++i) {
        Engine::GameObject* child = reward->go_Root->transform()->GetChild(i)->gameObject();
        if (!child->activeSelf()) continue;
        auto* item = child->GetComponent<StageRewardItemUI>();
        ASSERT_NE(item, nullptr);
        counts.push_back(Read(item->label_Count.get()));
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"2", "1"}));

    // Applied again the row is not doubled; a completed stage shows only its mark.
    Stage(1002)->SetIsComplete(true);
    box->Apply(Stage(1002));
    EXPECT_FALSE(Shown(reward->go_Basic.get()));
    EXPECT_FALSE(Shown(reward->go_AddReward.get()));
    EXPECT_TRUE(Shown(reward->go_Complete.get()));
    EXPECT_EQ(Read(reward->label_Complete.get()), "클리어 완료");
    // Two rewards must still mean two children after the second Apply. The count uses a child's
    // own switch, so hiding a group above the row would not lower it.
    int active = 0;
    for (int i = 0; i < reward->go_Root->transform()->childCount(); ++i)
        active += reward->go_Root->transform()->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(active, 2);
}

TEST_F(StageBoxTest, TheBackKeyClosesTheBoxAndItsPages) {
    CampaignStageBoxUI* box = Open(1001);
    ASSERT_NE(box, nullptr);
    // Shuts() returns true to say that the key was used, and the page closes along with its box.
    // The box object remains and can be asked about its state.
    EXPECT_TRUE(box->Shuts());
    EXPECT_FALSE(box->isActive());
    EXPECT_FALSE(box->teamGroupUI->isActive());
    box = Open(1001);
    // Opening again has to switch the page back on, since closing turned it off.
    EXPECT_TRUE(Shown(box->teamGroupUI.get()));
}

}  // namespace

}  // namespace StageBoxTestLocal
