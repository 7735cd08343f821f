/*
 * Drives the season menu, the game end box and the play scene score board against the real
 * SeasonManager singleton, with each screen instantiated from its prefab by Open. A test writes
 * state straight into the manager's season, round or match data and then calls the screen's own
 * Adjust, Apply or AdjustScoreBoard, because the labels are read only after such a call. The
 * manager is started before a test and destroyed after it, so no season state passes from one test
 * to the next.
 */
#include "club/season/SeasonManager.h"
#include "engine/asset/PrefabAsset.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/serialize/Prefab.h"
#include "tests/ui/SampleContentFixture.h"
#include "ui/season/SeasonMatchEndBoxUI.h"
#include "ui/season/SeasonMenuUI.h"
#include "ui/season/SeasonPages.h"
#include "ui/season/SeasonTeamName.h"
#include "ui/toolkit/UILabel.h"
#include "ui/toolkit/UISpriteAtlas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace SeasonScreensTestLocal {

namespace {

// The season's screens from their shipped templates, over a season the test writes into the
// season manager.
class SeasonScreens : public UITest::SampleContentFixture {
protected:
    void SetUp() override {
        SampleContentFixture::SetUp();
        SeasonManager::Inst().Initialize();
        // Team 202003 becomes the user's club. The WIN, LOSE and DRAW cases below depend on this
        // id.
        auto info = std::make_shared<SeasonInfo>();
        info->teamID = 202003;
        SeasonManager::Inst().Start(info);
    }
    void TearDown() override {
        SeasonManager::Inst().Destroy();
        SampleContentFixture::TearDown();
    }
    template <class T>
    T* Open(const std::string& name) {
        // The name may carry a subfolder, as "BoxUI/SeasonMatchEndBoxUI" does. A failed load or a
        // missing component is recorded here and returned as null, so the caller has to assert the
        // pointer before using it.
        auto prefab = Engine::Resources::Load<Engine::PrefabAsset>("UI/Season/" + name);
        EXPECT_NE(prefab, nullptr) << name;
        if (!prefab) return nullptr;
        Engine::GameObject* go = Engine::Prefab::Instantiate(*prefab, nullptr);
        T* ui = go ? go->GetComponent<T>() : nullptr;
        EXPECT_NE(ui, nullptr) << name;
        return ui;
    }
    static SeasonInfo& Info() { return *SeasonManager::Inst().seasonInfo; }
    static Match::MatchInfo& Live() { return *SeasonManager::Inst().matchInfo; }
    // Two clubs and a state: away 202001, home 202003.
    static void Snapshot(int inning, Match::InningType half, int outs, int balls, int strikes) {
        Match::MatchInfo& match = Live();
        match.UpdateInfo(inning, half, outs, balls, strikes, 1, 0, 0.0);
        // The last argument differs per club, 57 for 202001 and 12 for 202003, so that the pitch
        // label reveals which club it was taken from.
        for (int id : {202001, 202003}) {
            Match::MatchInfo::Team team;
            team.UpdateTeam(id, 1, 0, 0, id == 202001 ? 57 : 12);
            match.UpdateTeam(team);
        }
    }
};

TEST_F(SeasonScreens, TheMenuCountsGamesAndRoundsFromOne) {
    auto* menu = Open<SeasonMenuUI>("SeasonMenuUI");
    ASSERT_TRUE(menu);
    struct Case {
        int matchNo, roundNo;
        const char* match;
        const char* round;
    };
    // Stored numbers start at zero and the labels at one: matchNo 4 with roundNo 1 reads
    // "MatchNo.5" and "RoundNo.2".
    for (const Case c : {Case{0, 0, "MatchNo.1", "RoundNo.1"}, Case{4, 1, "MatchNo.5", "RoundNo.2"}}) {
        Info().matchNo = c.matchNo;
        Info().roundNo = c.roundNo;
        menu->Adjust();
        EXPECT_EQ(menu->label_MatchNo->text(), c.match);
        EXPECT_EQ(menu->label_MatchRound->text(), c.round);
    }
    EXPECT_TRUE(menu->Shuts());
}

TEST_F(SeasonScreens, TheGameEndBoxShowsBothClubsAndOnlyTheUsersResult) {
    auto* box = Open<SeasonMatchEndBoxUI>("BoxUI/SeasonMatchEndBoxUI");
    ASSERT_TRUE(box);
    struct Case {
        const char* what;
        int top, bottom, topResult;
        const char* result;
    };
    // In topResult 1 is a win, 0 a loss and 2 a draw for the club batting in the top half. Order
    // matters: the last case expects the "DRAW" left on the label by the case before it.
    const Case cases[] = {
        {"the user's club wins at home", 202001, 202003, 1, "WIN"},
        {"the user's club loses away", 202003, 202002, 1, "LOSE"},
        {"a draw", 202003, 202004, 2, "DRAW"},
        {"neither club is the user's: the label stays", 202001, 202002, 0, "DRAW"},
    };
    int matchNo = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Info().matchNo = matchNo;
        // The bottom club gets the mirrored result: 1 becomes 0, 0 becomes 1, and a draw stays 2
        // for both.
        const int bottomResult = c.topResult == 2 ? 2 : 1 - c.topResult;
        SeasonManager::Inst().seasonRound->UpdateRound({matchNo, Match::InningType::Top, c.top, 3, c.topResult, 0, 0});
        SeasonManager::Inst().seasonRound->UpdateRound({matchNo, Match::InningType::Bottom, c.bottom, 5, bottomResult, 0, 0});
        box->Apply();
        EXPECT_EQ(box->label_Team[0]->text(), SeasonTeamName::Find(c.top).value_or("?"));
        // Index 1 is the bottom club, whose 5 differs from the top club's 3, so swapped sides
        // would show.
        EXPECT_EQ(box->label_Score[1]->text(), "5");
        EXPECT_EQ(box->label_Result->text(), c.result);
        ++matchNo;
    }
    EXPECT_EQ(SeasonTeamName::Find(202003), std::optional<std::string>("강변 여우스"));
}

TEST_F(SeasonScreens, ALaterGameEndKeepsTheBoxForItsFullMoment) {
    auto* box = Open<SeasonMatchEndBoxUI>("BoxUI/SeasonMatchEndBoxUI");
    ASSERT_TRUE(box);
    box->Apply();
    for (int frame = 0; frame < 60; ++frame) Engine::Application::RunFrame();  // 1 s at 60 fps
    box->Apply();
    for (int frame = 0; frame < 60; ++frame) Engine::Application::RunFrame();
    EXPECT_TRUE(box->isActive());  // the first moment would have ended here
    // These 40 frames bring the total since the second Apply to 100, about 1.67 s. The box must
    // therefore outlast 60 frames after its latest Apply and be gone by 100.
    for (int frame = 0; frame < 40; ++frame) Engine::Application::RunFrame();
    EXPECT_FALSE(box->isActive());
}

TEST_F(SeasonScreens, TheScoreBoardShowsTheCountThePitchesTheArrowAndTheRunners) {
    auto* page = Open<SeasonPlaySceneUI>("SeasonPlaySceneUI");
    ASSERT_TRUE(page);
    page->Init();
    EXPECT_FALSE(page->go_ScoreBoard->activeSelf());
    page->AdjustScoreBoard();  // fewer than two clubs: nothing filled
    EXPECT_EQ(page->label_BallCount->text(), "");

    struct Case {
        Match::InningType half;
        float arrow;
        const char* pitch;
    };
    // The pitch count belongs to the fielding club. In the top half 202001 bats, so the home
    // club's 12 is shown; in the bottom half it is the away club's 57.
    for (const Case c : {Case{Match::InningType::Top, -90.0f, "PITCH : 12"}, Case{Match::InningType::Bottom, 90.0f, "PITCH : 57"}}) {
        SCOPED_TRACE(EnumName(c.half));
        Snapshot(7, c.half, 1, 3, 2);
        // Base 2 lights goRunner[1], since the array counts from zero; the other two must stay
        // dark.
        Live().UpdateRunner(2, 1, 10002);
        Live().UpdateScore(1, Match::InningType::Top, 2);
        page->AdjustScoreBoard();
        EXPECT_TRUE(page->go_ScoreBoard->activeSelf());
        EXPECT_EQ(page->label_BallCount->text(), "3-2  1 OUT");
        EXPECT_EQ(page->label_PitchCount->text(), c.pitch);
        EXPECT_EQ(page->label_InningNo->text(), "7");
        EXPECT_EQ(page->label_AwayScore->text(), "2");
        EXPECT_EQ(page->label_AwayTeamName->text(), SeasonTeamName::Find(202001).value_or("?"));
        const float z = page->sprite_InningType->transform()->localEulerAngles().z;
        // Both angles are brought into 0 to 360 first, because the transform may report -90 as
        // 270: -90 + 360 gives 270, and 270 + 360 = 630 leaves 270 as well.
        EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), std::fmod(c.arrow + 360.0f, 360.0f), 0.01f);
        EXPECT_EQ((std::vector<bool>{page->goRunner[0]->activeSelf(), page->goRunner[1]->activeSelf(),
                                     page->goRunner[2]->activeSelf()}),
                  (std::vector<bool>{false, true, false}));
    }
    EXPECT_TRUE(page->Shuts());
}

}  // namespace

}  // namespace SeasonScreensTestLocal
