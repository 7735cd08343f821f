/*
 * Checks the match screen: which module UI it makes for a module type, when the play UI and its
 * panels are attached, and which panels show in each state. A module change goes from
 * Match::Instance to link(), which asks the screen's factory for a module UI, and that one fills
 * the screen; state calls go from the screen's OnEnter to its followers. The factory must be set
 * before the module changes, and frames must run before the play UI exists, because its template
 * loads in the background.
 */
#include "ui/match/GamePlaySceneUI.h"

#include "MatchUIFixture.h"
#include "base/EnumNames.h"
#include "engine/log/Debug.h"
#include "match/state/GameInfo.h"
#include "ui/match/ActionPlayUI.h"
#include "ui/match/Basic_HomerunUI.h"
#include "ui/match/GameStateUI.h"
#include "ui/match/HomerunUI.h"
#include "ui/match/MatchBatterUI.h"
#include "ui/match/MatchDefenderUI.h"
#include "ui/match/MatchGameOptionUI.h"
#include "ui/match/MatchHitResultUI.h"
#include "ui/match/MatchGamePlayUI.h"
#include "ui/match/MatchPitcherUI.h"
#include "ui/match/MatchRunnerUI.h"
#include "ui/match/ModuleUI.h"
#include "ui/match/SinglePlayModuleUI.h"
#include "ui/match/SinglePlayUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GamePlaySceneUITestLocal {

namespace {

using Match::FieldType;
using Match::GameStateType;
using Match::PlayModuleType;

// The screen lives on UI objects made by the fixture, while the match behind it is reached through
// Match::Instance and link().
class GamePlaySceneUITest : public MatchUITest::MatchUIFixture {
protected:
    // The match screen made from its shipped template.
    GamePlaySceneUI* MakeScreen() {
        Engine::GameObject* root = MakeUIObject("Overlay");
        // Failure is only reported here, since a function that returns a value can't use ASSERT.
        GamePlaySceneUI* screen = UIBase::MakeUI<GamePlaySceneUI>(root, UIResc("GamePlay", "GamePlaySceneUI"));
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    // A single-play match with its play UI loaded; the user's team as given, in the top half.
    GamePlaySceneUI* LoadSinglePlay(FieldType userSide) {
        Start(PlayModuleType::SinglePlay, userSide);
        GamePlaySceneUI* screen = MakeScreen();
        // Comes before the change, which asks this factory for the single-play module UI.
        link()->SetModuleUIFactory(screen->ModuleUIFactory());
        Match::Instance::ChangePlayModule(PlayModuleType::SinglePlay, true);
        // Lets the background load finish; right after the change modulePlayUI is still null.
        Engine::Application::RunFrames(3);
        EXPECT_NE(screen->modulePlayUI.get(), nullptr);
        return screen;
    }
    static bool Shown(const UIBase* panel) {
        // Panels with a canvas group are hidden through alpha and may stay active meanwhile, so
        // alpha decides for them. The active flag counts only for the others.
        if (const auto* group = dynamic_cast<const ICanvasGroupController*>(panel)) return group->alpha() > 0.0f;
        return panel->isActive();
    }
    static std::vector<GameStateType> AllStates() {
        std::vector<GameStateType> states;
        // Relies on the states being numbered from 0 without gaps up to Max, which is left out. A
        // state added before Max is covered without a change here.
        for (int s = 0; s < static_cast<int>(GameStateType::Max); ++s) states.push_back(static_cast<GameStateType>(s));
        return states;
    }
};

TEST_F(GamePlaySceneUITest, FactoryMakesAModuleUIForTheThreeLocalModulesOnly) {
    Start(PlayModuleType::SinglePlay);
    GamePlaySceneUI* screen = MakeScreen();
    struct Case {
        PlayModuleType type;
        bool made;
    };
    // None and Max are included as the edges of the type list; neither may yield a module UI.
    const Case cases[] = {{PlayModuleType::None, false},      {PlayModuleType::SinglePlay, true},
                          {PlayModuleType::SingleView, true},  {PlayModuleType::NetPlay, false},
                          {PlayModuleType::NetView, false},    {PlayModuleType::CampaignSingleView, true},
                          {PlayModuleType::Max, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        // Called directly, without a match change, so each result belongs to the test and ends
        // with the loop pass.
        std::unique_ptr<ModuleUI> made = screen->CreateModuleUI(c.type);
        ASSERT_EQ(made != nullptr, c.made);
        if (made) {
            EXPECT_EQ(made->GetModuleType(), c.type);
            // The module UI must point back at the screen that made it, since that is where it
            // attaches its panels.
            EXPECT_EQ(made->sceneUI.get(), screen);
        }
    }
}

TEST_F(GamePlaySceneUITest, InitMakesTheSlotsAndClearDropsTheFollowers) {
    Start(PlayModuleType::SinglePlay);
    GamePlaySceneUI* screen = MakeScreen();
    EXPECT_EQ(screen->slotCount(), 10);
    ASSERT_NE(screen->gameStateUI, nullptr);
    // Clear removes the follower holder itself and not just its entries, so the state calls
    // afterwards have to cope with a null gameStateUI.
    screen->Clear();
    EXPECT_EQ(screen->gameStateUI, nullptr);
    // Without followers the state calls do nothing.
    screen->OnEnter(GameStateType::Hit);
    EXPECT_EQ(screen->uiGameOption(), nullptr);
}

TEST_F(GamePlaySceneUITest, NetworkModuleLeavesTheScreenWithoutModuleUI) {
    Start(PlayModuleType::SinglePlay);
    GamePlaySceneUI* screen = MakeScreen();
    link()->SetModuleUIFactory(screen->ModuleUIFactory());
    for (PlayModuleType type : {PlayModuleType::NetPlay, PlayModuleType::NetView}) {
        // Goes to link() directly and with force, so a null result comes from the factory and not
        // from a refused change.
        link()->Change(type, true, GameStateType::Wait);
        EXPECT_EQ(link()->curModuleUI(), nullptr) << EnumName(type);
    }
    // These panels belong to a play UI, and a network module loads none.
    EXPECT_EQ(screen->uiGamePlay(), nullptr);
    EXPECT_EQ(screen->uiActionPlay(), nullptr);
}

TEST_F(GamePlaySceneUITest, CampaignViewMakesTheOptionsPanelOnceAndRegistersItPerActivation) {
    Start(PlayModuleType::CampaignSingleView);
    GamePlaySceneUI* screen = MakeScreen();
    // Starts before the load so that an error logged during it is caught.
    Engine::LogCapture capture;
    // The factory is handed over with the load, so no separate SetModuleUIFactory call is needed.
    Match::Instance::LoadMatch01(screen->ModuleUIFactory());
    ASSERT_NE(link()->curModuleUI(), nullptr);
    EXPECT_EQ(link()->curModuleUI()->GetModuleType(), PlayModuleType::CampaignSingleView);

    // Looks the panel up by slot, which leaves the followers alone; uiGameOption() would register
    // it once more.
    auto* panel = screen->GetUI<MatchGameOptionUI>(static_cast<int>(GamePlaySceneUI::UIType::GameOption));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform()->parent(), screen->transform());
    // The screen's own hit-result panel follows the state first.
    IGameStateUI* hitResult = screen->uiHitResult();
    ASSERT_NE(hitResult, nullptr);
    EXPECT_EQ(screen->gameStateUI->followers(), (std::vector<IGameStateUI*>{hitResult, panel}));

    // Each call of this getter adds the panel to the followers again, so it stands twice in the
    // list below and would get every state call twice.
    EXPECT_EQ(screen->uiGameOption(), panel);
    EXPECT_EQ(screen->gameStateUI->followers(), (std::vector<IGameStateUI*>{hitResult, panel, panel}));
    // Registered twice, but still one object; the true also counts inactive ones.
    EXPECT_EQ(screen->GetComponentsInChildren<MatchGameOptionUI>(true).size(), 1u);
    EXPECT_FALSE(capture.Contains("uiGameOption is null"));
}

TEST_F(GamePlaySceneUITest, CampaignViewWithoutOptionsTemplateLogsAndGoesOn) {
    // Has to come before the screen is made, so that no shipped template is found from then on.
    UseTempResources();
    Start(PlayModuleType::CampaignSingleView);
    Engine::GameObject* go = MakeUIObject("GamePlaySceneUI");
    auto* screen = go->AddComponent<GamePlaySceneUI>();
    // The screen is added as a bare component here, so Init is called by hand to make its slots
    // and followers.
    screen->Init();
    Engine::LogCapture capture;
    Match::Instance::LoadMatch01(screen->ModuleUIFactory());
    EXPECT_TRUE(capture.Contains(Engine::LogType::Error, "uiGameOption is null"));
    ASSERT_NE(link()->curModuleUI(), nullptr);
    // Not even the hit-result panel follows, because it comes with the screen's template, which
    // this screen was made without.
    EXPECT_EQ(screen->gameStateUI->count(), 0);
}

TEST_F(GamePlaySceneUITest, SinglePlayLoadsItsPlayUIWithSevenPanelsInSlotOrder) {
    Start(PlayModuleType::SinglePlay);
    GamePlaySceneUI* screen = MakeScreen();
    link()->SetModuleUIFactory(screen->ModuleUIFactory());
    Match::Instance::ChangePlayModule(PlayModuleType::SinglePlay, true);
    // The template loads without blocking.
    EXPECT_EQ(screen->modulePlayUI.get(), nullptr);
    Engine::Application::RunFrames(3);

    auto* playUI = dynamic_cast<SinglePlayUI*>(screen->modulePlayUI.get());
    ASSERT_NE(playUI, nullptr);
    EXPECT_EQ(playUI->transform()->parent(), screen->transform());
    // Nine slots for seven panels; the last two stay empty, as the loop over 7 and 8 checks.
    EXPECT_EQ(playUI->slotCount(), 9);
    // The screen knows the play UI as a single follower. The panels follow the play UI's own
    // gameStateUI, so a state call reaches them in two steps.
    EXPECT_EQ(screen->gameStateUI->followers(), (std::vector<IGameStateUI*>{static_cast<IGameStateUI*>(screen->uiHitResult()), playUI}));

    // Listed in slot order. The screen has no getter for the home run panel in use here, so it is
    // taken from the play UI's slot.
    const std::vector<UIBase*> panels = {screen->uiGamePlay(),    screen->uiBatterCtrl(),  screen->uiRunnerCtrl(),
                                         screen->uiPitcherCtrl(), screen->uiDefenderCtrl(), screen->uiActionPlay(),
                                         playUI->GetUI<HomerunUI>(static_cast<int>(SinglePlayUI::UI::HomerunUI))};
    const std::vector<std::string> names = {"GamePlayUI", "BatterUI",     "RunnerUI", "PitcherUI",
                                            "DefenderUI", "ActionPlayUI", "HomerunUI"};
    // Gathered first and compared as whole lists, so one failure shows the complete order.
    std::vector<std::string> seen;
    std::vector<bool> shown;
    std::vector<IGameStateUI*> followers;
    for (UIBase* panel : panels) {
        ASSERT_NE(panel, nullptr);
        seen.push_back(panel->gameObject()->name());
        shown.push_back(Shown(panel));
        // A cast across to the interface; it gives null for a panel that doesn't take state calls,
        // and the comparison with the followers would then fail.
        followers.push_back(dynamic_cast<IGameStateUI*>(panel));
    }
    EXPECT_EQ(seen, names);
    // Before any state has been entered only the game-play panel shows.
    EXPECT_EQ(shown, (std::vector<bool>{true, false, false, false, false, false, false}));
    EXPECT_EQ(playUI->gameStateUI->followers(), followers);
    for (int slot = 7; slot < 9; ++slot) EXPECT_EQ(playUI->At(slot), nullptr);

    // The overlay's look is the two-step variant on the same object.
    auto* look = dynamic_cast<Basic_HomerunUI*>(playUI->GetUI<HomerunUI>(6)->ui());
    ASSERT_NE(look, nullptr);
    ASSERT_EQ(look->lstHomrunSteps.size(), 2u);
    for (const auto& step : look->lstHomrunSteps) EXPECT_NE(step.get(), nullptr);
}

TEST_F(GamePlaySceneUITest, LeavingSinglePlayRemovesThePlayUIAndEmptiesTheFollowers) {
    GamePlaySceneUI* screen = LoadSinglePlay(FieldType::Away);
    // Kept apart from the screen's own pointer: the reference turns false only when the object is
    // really destroyed, not when the screen merely lets go of it.
    Engine::Ref<ModulePlayUI> playUI = screen->modulePlayUI;
    Match::Instance::ChangePlayModule(PlayModuleType::SingleView, true);
    // Gives the destruction a frame to take effect.
    Engine::Application::RunFrame();
    EXPECT_FALSE(playUI);
    EXPECT_EQ(screen->modulePlayUI.get(), nullptr);
    // The hit-result panel, which followed before the play UI, is gone from the list too.
    EXPECT_EQ(screen->gameStateUI->count(), 0);
    EXPECT_EQ(screen->uiGamePlay(), nullptr);
}

TEST_F(GamePlaySceneUITest, ModuleUIDestroyedBeforeItsPlayUILoadsAttachesNothing) {
    Start(PlayModuleType::SinglePlay);
    GamePlaySceneUI* screen = MakeScreen();
    link()->SetModuleUIFactory(screen->ModuleUIFactory());
    Match::Instance::ChangePlayModule(PlayModuleType::SinglePlay, true);
    // No frame runs between the two changes, so the first module UI is destroyed while its
    // template is still loading.
    Match::Instance::ChangePlayModule(PlayModuleType::SingleView, true);
    Engine::Application::RunFrames(3);
    EXPECT_EQ(screen->modulePlayUI.get(), nullptr);
    // Looks at inactive children too, so a play UI that arrived late and was left hidden would be
    // found.
    EXPECT_EQ(screen->GetComponentsInChildren<SinglePlayUI>(true).size(), 0u);
}

TEST_F(GamePlaySceneUITest, MissingPlayUITemplateLeavesTheScreenWithoutPanels) {
    UseTempResources();
    Start(PlayModuleType::SinglePlay);
    Engine::GameObject* go = MakeUIObject("GamePlaySceneUI");
    auto* screen = go->AddComponent<GamePlaySceneUI>();
    screen->Init();
    link()->SetModuleUIFactory(screen->ModuleUIFactory());
    Match::Instance::ChangePlayModule(PlayModuleType::SinglePlay, true);
    Engine::Application::RunFrames(3);
    EXPECT_EQ(screen->modulePlayUI.get(), nullptr);
    EXPECT_EQ(screen->uiRunnerCtrl(), nullptr);
    // The failed load doesn't undo the change: the module UI stays current, only without panels.
    ASSERT_NE(link()->curModuleUI(), nullptr);
}

TEST_F(GamePlaySceneUITest, PanelVisibilityPerStateAndBattingSide) {
    // Must keep the order of the enum, because the states are collected in that order and compared
    // as a list.
    const std::vector<GameStateType> runnerStates = {
        GameStateType::Ready2Hit, GameStateType::ThrowWait, GameStateType::ThrowStart,
        GameStateType::Throw,     GameStateType::Hit,       GameStateType::ThrowEnd,
        GameStateType::Control,   GameStateType::ControlEnd, GameStateType::TurnEnd};
    for (FieldType userSide : {FieldType::Away, FieldType::Home}) {
        SCOPED_TRACE(EnumName(userSide));
        // The top half: the away side bats.
        const bool userBats = userSide == FieldType::Away;
        // Both the match and the screen are new for each side, so nothing shown for one side
        // carries over.
        GamePlaySceneUI* screen = LoadSinglePlay(userSide);
        std::vector<GameStateType> runnerShown;
        for (GameStateType state : AllStates()) {
            SCOPED_TRACE(EnumName(state));
            // Switched on before every state, so finding it hidden afterwards proves that OnEnter
            // hid it and not that it was never shown.
            screen->uiBatterCtrl()->SetActive(true);
            screen->OnEnter(state);
            if (Shown(screen->uiRunnerCtrl())) runnerShown.push_back(state);
            EXPECT_TRUE(Shown(screen->uiGamePlay()));
            EXPECT_FALSE(Shown(screen->uiBatterCtrl()));
            EXPECT_FALSE(Shown(screen->uiPitcherCtrl()));
            EXPECT_FALSE(Shown(screen->uiDefenderCtrl()));
            EXPECT_TRUE(Shown(screen->uiActionPlay()));
        }
        // When the user's team is in the field the runner panel must not show in any state.
        EXPECT_EQ(runnerShown, userBats ? runnerStates : std::vector<GameStateType>{});
        // Ends this match before the next pass starts another one.
        Match::Instance::Destroy();
    }
}

TEST_F(GamePlaySceneUITest, ActionPanelFollowsTheGameKindNotTheState) {
    Match::GameManager& gm = Start(PlayModuleType::SinglePlay);
    GamePlaySceneUI* screen = MakeScreen();
    link()->SetModuleUIFactory(screen->ModuleUIFactory());
    Match::Instance::ChangePlayModule(PlayModuleType::SinglePlay, true);
    Engine::Application::RunFrames(3);
    ActionPlayUI* action = screen->uiActionPlay();
    ASSERT_NE(action, nullptr);

    // Even the end of the game leaves the action panel visible, so the state isn't what hides it.
    screen->OnEnter(GameStateType::GameEnd);
    EXPECT_TRUE(Shown(action));
    // The play module alone turns into a watched campaign game; the screen is unchanged.
    gm.gameModule()->SetNextModule(PlayModuleType::CampaignSingleView);
    // SetNextModule only names the module and OnChange makes it current. Going past link() keeps
    // the single-play module UI and its panels on the screen.
    gm.gameModule()->OnChange();
    // Enters Hit here and again below, so only the module type can explain the different results.
    screen->OnEnter(GameStateType::Hit);
    EXPECT_FALSE(Shown(action));
    // Watching alone doesn't hide the panel: SingleView shows it again, while CampaignSingleView
    // hid it.
    gm.gameModule()->SetNextModule(PlayModuleType::SingleView);
    gm.gameModule()->OnChange();
    screen->OnEnter(GameStateType::Hit);
    EXPECT_TRUE(Shown(action));
}

}  // namespace

}  // namespace GamePlaySceneUITestLocal
