/*
 * Tests the options panel inside a real match screen: skill messages, the match readout and the
 * exit button. Skill messages arrive through the match's OnSkillLog hook, take an item from the
 * panel's pool, and return it when their display ends or the panel is cleared. The readout is
 * refreshed by running frames and shown by its check box. Both paths use engine time, which the
 * tests advance by hand with RunFor and RunFrame.
 */
#include "ui/match/MatchGameOptionUI.h"

#include "MatchUIFixture.h"
#include "engine/log/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "match/data/GameScoreboard.h"
#include "match/state/GameInfo.h"
#include "ui/framework/GameObjectPool.h"
#include "ui/match/GamePlaySceneUI.h"
#include "ui/match/MatchSkillLogItemUI.h"
#include "ui/toolkit/UILabel.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

namespace MatchGameOptionUITestLocal {

namespace {

using Match::GameInterface;
using Match::GameStateType;
using Match::PlayModuleType;

// A watched campaign match whose screen holds the options panel made from its template.
class MatchGameOptionUITest : public MatchUITest::MatchUIFixture {
protected:
    void SetUp() override {
        MatchUIFixture::SetUp();
        gm = &Start(PlayModuleType::CampaignSingleView);
        Engine::GameObject* root = MakeUIObject("Overlay");
        screen = UIBase::MakeUI<GamePlaySceneUI>(root, UIResc("GamePlay", "GamePlaySceneUI"));
        ASSERT_NE(screen, nullptr);
        // The match is loaded with the factory of the screen just made, so the screen has to exist
        // first. The panel is fetched from that same screen afterwards.
        Match::Instance::LoadMatch01(screen->ModuleUIFactory());
        panel = screen->GetUI<MatchGameOptionUI>(static_cast<int>(GamePlaySceneUI::UIType::GameOption));
        ASSERT_NE(panel, nullptr);
    }

    // Goes through the match interface as a real message would, so the hook that the panel
    // attached is tested too. The text must be passed as a std::string, because the panel does not
    // accept other text types.
    void Log(const GameInterface::Args& args) { Match::Instance::gameInterface()->ExeDelegate("OnSkillLog", args); }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        // An entry whose item was destroyed gives a marker text, so it fails the comparison
        // instead of being read through.
        for (const auto& item : panel->lstItem) out.push_back(item ? item->label_Skill->text() : "<gone>");
        return out;
    }
    bool ReadoutShown() const {
        // The group and the check icon must both be on; one without the other counts as not shown.
        return panel->uiLogTest.rootLogGroup->activeSelf() && panel->uiLogTest.sprite_CheckIcon->gameObject()->activeSelf();
    }

    Match::GameManager* gm = nullptr;
    GamePlaySceneUI* screen = nullptr;
    MatchGameOptionUI* panel = nullptr;
};

TEST_F(MatchGameOptionUITest, SkillMessagesTakePoolCopiesAndGoBackOneByOne) {
    Log({std::string("Kim / Power 스킬발동")});
    Log({std::string("Lee / Eye 스킬발동")});
    ASSERT_EQ(Texts(), (std::vector<std::string>{"Kim / Power 스킬발동", "Lee / Eye 스킬발동"}));
    MatchSkillLogItemUI* first = panel->lstItem[0].get();
    MatchSkillLogItemUI* second = panel->lstItem[1].get();
    ASSERT_NE(first, second);
    for (MatchSkillLogItemUI* item : {first, second}) {
        EXPECT_EQ(item->transform()->parent(), panel->go_SkillGroup->transform());
        EXPECT_TRUE(item->isActive());
    }

    // Ends the first message directly, without waiting for its clip. The older item goes while the
    // newer one stays, so removal goes by item and not by position at the end of the list.
    first->OnComplete();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Lee / Eye 스킬발동"}));
    EXPECT_FALSE(first->isActive());
    EXPECT_EQ(first->transform()->parent(), panel->goPool->goRoot->transform());
    EXPECT_TRUE(second->isActive());
    // The returned copy is free for reuse, the other still handed out.
    auto isFree = [&](MatchSkillLogItemUI* item) {
        // The pool's goList holds the copies that are free, and a copy in use is absent from it.
        for (const auto& go : panel->goPool->goList) {
            if (go.get() == item->gameObject()) return true;
        }
        return false;
    };
    EXPECT_TRUE(isFree(first));
    EXPECT_FALSE(isFree(second));
}

TEST_F(MatchGameOptionUITest, SkillMessageEndsWithItsDisplayClip) {
    Log({std::string("Kim / Power 스킬발동")});
    Engine::Application::RunFor(1.0);
    EXPECT_EQ(panel->lstItem.size(), 1u);
    // The item is still there after 1 second and gone after 3 in total, so the clip ends somewhere
    // between the two.
    Engine::Application::RunFor(2.0);
    EXPECT_TRUE(panel->lstItem.empty());
    // A pooled copy shown again plays its display from the start.
    Log({std::string("Lee / Eye 스킬발동")});
    // If the reused copy went on from where its last display stopped, it would be finished by now
    // and the list would be empty.
    Engine::Application::RunFor(1.0);
    EXPECT_EQ(panel->lstItem.size(), 1u);
    Engine::Application::RunFor(2.0);
    EXPECT_TRUE(panel->lstItem.empty());
}

TEST_F(MatchGameOptionUITest, SkillLogWithoutATextIsLoggedAndIgnored) {
    // No argument, a number, and a text of the wrong type. A string_view is refused as well, since
    // only a std::string counts as a text.
    const std::vector<GameInterface::Args> bad = {{}, {42}, {std::string_view("view")}};
    for (const GameInterface::Args& args : bad) {
        // A new capture for each case, so that each one must log exactly one error.
        Engine::LogCapture capture;
        Log(args);
        EXPECT_EQ(capture.Messages(Engine::LogType::Error), (std::vector<std::string>{"[ SKILL LOG ] NOT Parameter !!"}));
    }
    EXPECT_TRUE(panel->lstItem.empty());
    // No item was left under the group either, so a refused message takes nothing from the pool.
    EXPECT_EQ(panel->go_SkillGroup->transform()->childCount(), 0);
}

TEST_F(MatchGameOptionUITest, ReadoutIsKeptCurrentWhileHiddenAndShownByTheCheckBox) {
    Match::GameInfo* info = gm->gameInfo();
    info->gameScore()->Reset(1, 9, 12);
    info->gameScore()->SetInningScore(1, Match::InningType::Top, 2);
    info->gameScore()->SetInningScore(1, Match::InningType::Bottom, 5);
    info->gameScore()->SetInning(3);
    info->gameScore()->SetInningType(Match::InningType::Bottom);
    info->strikeCount(2);
    info->ballCount(3);
    info->outCount(1);
    // The state change alone does not show the readout, because the check box has not been pressed
    // yet.
    gm->SetGameState(GameStateType::Hit, true);
    EXPECT_FALSE(ReadoutShown());

    Engine::Application::RunFrame();
    EXPECT_EQ(panel->uiLogTest.label_GameState->text(), "Hit");
    EXPECT_EQ(panel->uiLogTest.label_GameInfo->text(), "3회 말\n[AWAY] : 2, [HOME] : 5\n\nSTRIKE : 2\nBALL : 3\nOUT : 1");
    EXPECT_FALSE(ReadoutShown());

    info->gameScore()->SetInningType(Match::InningType::Top);
    info->outCount(2);
    // The only frame after the change runs while the readout is hidden. No frame follows the
    // click, so the new half and the second out are already in the text when it appears.
    Engine::Application::RunFrame();
    panel->uiLogTest.button_CheckBox->onClick.Invoke();
    EXPECT_TRUE(panel->isActiveFlag);
    EXPECT_TRUE(ReadoutShown());
    EXPECT_EQ(panel->uiLogTest.label_GameInfo->text(), "3회 초\n[AWAY] : 2, [HOME] : 5\n\nSTRIKE : 2\nBALL : 3\nOUT : 2");

    // Entering a state keeps the switch as the user left it.
    gm->SetGameState(GameStateType::Score, true);
    EXPECT_TRUE(ReadoutShown());
    // The second press turns the switch off again, and the readout hides at once without a frame.
    panel->uiLogTest.button_CheckBox->onClick.Invoke();
    EXPECT_FALSE(ReadoutShown());
}

TEST_F(MatchGameOptionUITest, ExitButtonAsksTheMatchToExit) {
    int exits = 0;
    // The counter shows that one press leads to exactly one exit call.
    Match::Instance::AttachDelegate("OnGameExit", [&](const GameInterface::Args&) { ++exits; });
    panel->button_GameExit->onClick.Invoke();
    EXPECT_EQ(exits, 1);
}

TEST_F(MatchGameOptionUITest, ClearGivesEveryMessageBackToThePool) {
    Log({std::string("A")});
    Log({std::string("B")});
    panel->Clear();
    EXPECT_TRUE(panel->lstItem.empty());
    EXPECT_EQ(panel->go_SkillGroup->transform()->childCount(), 0);
    // Both copies count among the five free ones again. If one were lost on the way back, the list
    // would be shorter.
    EXPECT_EQ(panel->goPool->goList.size(), 5u);
}

}  // namespace

}  // namespace MatchGameOptionUITestLocal
