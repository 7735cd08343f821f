#include "match/flow/GameState.h"

#include "engine/loop/Time.h"
#include "engine/platform/QualitySettings.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameSpeedTBL.h"
#include "match/hub/IUtility.h"
#include "match/state/Team.h"
#include "tables/GameGlobal.h"
#include "tables/rules/IngameCommonTBL.h"
#include "tests/match/flow/FlowFixture.h"

#include <string>
#include <vector>

namespace GameStateTestLocal {

namespace {

using namespace FlowTest;
using Lines = std::vector<std::string>;

class GameStateTest : public FlowFixture {
protected:
    // Keeps only warnings that carry the state marker and returns the text behind it; other
    // warnings are dropped. The 14 is the length of the marker including its last space.
    static Lines Warnings(const Engine::LogCapture& log) {
        Lines out;
        for (const std::string& m : log.Messages(Engine::LogType::Warning)) {
            const auto at = m.find("[GameState] : ");
            if (at != std::string::npos) out.push_back(m.substr(at + 14));
        }
        return out;
    }
};

// The queued change comes last in the step, so the module still gets its update in the old state,
// None, before that state is left. In each exit and enter pair the module is called before the UI.
TEST_F(GameStateTest, FixedStepRunsPlayersThenStateThenQueuedChange) {
    Match::GameManager& mgr = Start(PlayModuleType::SinglePlay);
    mgr.SetGameState(GameStateType::StadiumIntro, false);
    mgr.FixedUpdate();
    EXPECT_EQ(Take(), (Lines{"Players.Update", "Play.Update:None", "Play.Exit:None", "UI.Exit:None",
                             "Play.Enter:StadiumIntro", "UI.Enter:StadiumIntro"}));
    mgr.Update();
    EXPECT_EQ(Take(), (Lines{"UI.Update:StadiumIntro", "Away.Update", "Home.Update", "Direction.Update",
                             "Sound.Commentary"}));
    mgr.LateUpdate();
    EXPECT_EQ(Take(), (Lines{"Away.LateUpdate", "Home.LateUpdate"}));
}

TEST_F(GameStateTest, PauseStopsFrameAndFixedStepButNotLateFrame) {
    Match::GameManager& mgr = Start(PlayModuleType::SinglePlay);
    mgr.gameInterface()->OnPause(true);
    EXPECT_EQ(Take(), (Lines{"Sound.Pause"}));
    // The request is made while paused and must survive the pause: the skipped step leaves it as
    // the next state, and the first step after resuming enters it.
    mgr.SetGameState(GameStateType::Wait, false);
    mgr.FixedUpdate();
    mgr.Update();
    mgr.LateUpdate();
    EXPECT_EQ(Take(), (Lines{"Away.LateUpdate", "Home.LateUpdate"}));
    EXPECT_EQ(mgr.GetNextGameState(), GameStateType::Wait);
    // Resuming applies the remembered scale, so setting 2 here while paused shows where the
    // restored value comes from.
    GameGlobal::timeScale = 2.0f;
    mgr.gameInterface()->OnPause(false);
    EXPECT_EQ(Engine::Time::timeScale(), 2.0f);
    EXPECT_EQ(Take(), (Lines{"Sound.Resume"}));
    mgr.FixedUpdate();
    EXPECT_EQ(mgr.GetGameState(), GameStateType::Wait);
}

// With both the remembered scale and the engine's own at 0, restoring either would leave the match
// frozen, so resuming falls back to 1.
TEST_F(GameStateTest, ResumeWithoutAKnownScaleRunsInRealTime) {
    Match::GameManager& mgr = Start(PlayModuleType::SinglePlay);
    mgr.gameInterface()->OnPause(true);
    GameGlobal::timeScale = 0.0f;
    Engine::Time::SetTimeScale(0.0f);
    mgr.gameInterface()->OnPause(false);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
}

TEST_F(GameStateTest, ModuleTypeDecidesManualAndViewedPlay) {
    struct Case {
        PlayModuleType type;
        bool manual;
        bool view;
        Match::PlayType playType;
    };
    // CampaignSingleView is the odd one: it is neither manual nor viewed, yet its play type is
    // Play. Code that takes "not manual" to mean "viewed" would get this type wrong.
    const Case cases[] = {
        {PlayModuleType::SinglePlay, true, false, Match::PlayType::Play},
        {PlayModuleType::SingleView, false, true, Match::PlayType::View},
        {PlayModuleType::CampaignSingleView, false, false, Match::PlayType::Play},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        Match::GameManager& mgr = Start(c.type);
        EXPECT_EQ(mgr.curModuleType(), c.type);
        EXPECT_EQ(mgr.isManualGame(), c.manual);
        EXPECT_EQ(mgr.isViewGame(), c.view);
        EXPECT_EQ(mgr.playType(), c.playType);
        EXPECT_TRUE(mgr.isLocalGame());
        // The match is destroyed in each round so that the next Start builds a new one.
        Match::Instance::Destroy();
    }
}

// There is room for one queued change. The second request replaces the first, and the warning
// names the replaced state, StadiumIntro, which is neither entered nor left.
TEST_F(GameStateTest, TwoQueuedChangesEnterOnlyTheSecondWithOneWarning) {
    Match::GameManager& mgr = Start(PlayModuleType::SinglePlay);
    Engine::LogCapture log;
    mgr.SetGameState(GameStateType::StadiumIntro, false);
    mgr.SetGameState(GameStateType::TeamIntro, false);
    mgr.FixedUpdate();
    EXPECT_EQ(Warnings(log), (Lines{"Already Change GameState : StadiumIntro"}));
    EXPECT_EQ(Take(), (Lines{"Players.Update", "Play.Update:None", "Play.Exit:None", "UI.Exit:None",
                             "Play.Enter:TeamIntro", "UI.Enter:TeamIntro"}));
}

// A forced change to the running state logs a warning but still calls both enter hooks, so an
// enter hook must cope with running twice without an exit between.
TEST_F(GameStateTest, SameStateReentersWithoutExit) {
    Match::GameManager& mgr = Start(PlayModuleType::SinglePlay);
    mgr.SetGameState(GameStateType::Ready2Hit, true);
    Take();
    Engine::LogCapture log;
    mgr.SetGameState(GameStateType::Ready2Hit, true);
    EXPECT_EQ(Warnings(log), (Lines{"Same GameState : Ready2Hit"}));
    EXPECT_EQ(Take(), (Lines{"Play.Enter:Ready2Hit", "UI.Enter:Ready2Hit"}));
}

TEST_F(GameStateTest, ForcedChangeRunsInsideTheCallerAndAQueuedOneAtTheStepEnd) {
    Match::GameManager& mgr = Start(PlayModuleType::SinglePlay);
    mgr.SetGameState(GameStateType::Throw, true);
    Take();
    mgr.SetGameState(GameStateType::ThrowEnd, true);
    // The queued NotOut leaves no line in the record below, because nothing happens to it until
    // FixedUpdate.
    mgr.SetGameState(GameStateType::NotOut, false);
    EXPECT_EQ(Take(), (Lines{"Play.Exit:Throw", "UI.Exit:Throw", "Play.Enter:ThrowEnd", "UI.Enter:ThrowEnd"}));
    mgr.FixedUpdate();
    EXPECT_EQ(mgr.GetGameState(), GameStateType::NotOut);
}

// ChangeInningEnd is entered inside the call even though the request is not forced. The requested
// BatterAdmission stays queued meanwhile and is entered by the next step.
TEST_F(GameStateTest, LeavingChangeInningPassesItsEnd) {
    Match::GameManager& mgr = Start(PlayModuleType::SinglePlay);
    mgr.SetGameState(GameStateType::ChangeInning, true);
    Take();
    mgr.SetGameState(GameStateType::BatterAdmission, false);
    EXPECT_EQ(Take(), (Lines{"Play.Exit:ChangeInning", "UI.Exit:ChangeInning", "Play.Enter:ChangeInningEnd",
                             "UI.Enter:ChangeInningEnd"}));
    mgr.FixedUpdate();
    EXPECT_EQ(mgr.GetGameState(), GameStateType::BatterAdmission);
}

// An unforced module change tells the UI at once, marked as queued, and leaves the running module
// in place. When TurnEnd is left, the old module gets its exit and is destroyed, the new one is
// initialised, and the UI is told again, now with force. Only then is BatterAdmission entered, so
// the enter hook runs on the new module and not on the one that handled the exit.
TEST_F(GameStateTest, UnforcedModuleSwitchHappensOnLeavingTurnEnd) {
    Match::GameManager& mgr = Start(PlayModuleType::SinglePlay);
    mgr.SetGameState(GameStateType::Score, true);
    Take();
    mgr.ChangeModule(PlayModuleType::SingleView, false);
    EXPECT_EQ(Take(), (Lines{"UI.Change:SingleView,queued,Score"}));
    // Not at a state change elsewhere: only TurnEnd's exit switches.
    mgr.SetGameState(GameStateType::TurnEnd, true);
    EXPECT_EQ(mgr.curModuleType(), PlayModuleType::SinglePlay);
    Take();
    mgr.SetGameState(GameStateType::BatterAdmission, false);
    mgr.FixedUpdate();
    EXPECT_EQ(Take(), (Lines{"Players.Update", "Play.Update:TurnEnd", "Play.Exit:TurnEnd", "UI.Exit:TurnEnd",
                             "Play.Destroy", "View.Init", "UI.Change:SingleView,force,BatterAdmission",
                             "View.Enter:BatterAdmission", "UI.Enter:BatterAdmission"}));
    EXPECT_EQ(mgr.curModuleType(), PlayModuleType::SingleView);
}

// The same module object stays, without a destroy or an init, but it gets another enter call for
// the current state, here None, and the UI is told of the change as well.
TEST_F(GameStateTest, ChangeModuleToTheRunningTypeKeepsTheModuleButAsksTheScreen) {
    Match::GameManager& mgr = Start(PlayModuleType::SinglePlay);
    Match::Module* before = mgr.gameModule()->module();
    mgr.ChangeModule(PlayModuleType::SinglePlay, true);
    EXPECT_EQ(mgr.gameModule()->module(), before);
    EXPECT_EQ(Take(), (Lines{"Play.Enter:None", "UI.Change:SinglePlay,force,None"}));
}

// The fixture has no creator for NetPlay. The failed creation is logged and must not cost the
// match its running module, even though the change is forced.
TEST_F(GameStateTest, ModuleWithoutCreatorIsRefusedAndTheRunningOneStays) {
    Match::GameManager& mgr = Start(PlayModuleType::SinglePlay);
    Engine::LogCapture log;
    mgr.ChangeModule(PlayModuleType::NetPlay, true);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Failed GameModule Create : NetPlay"));
    EXPECT_EQ(mgr.curModuleType(), PlayModuleType::SinglePlay);
}

// The empty record shows that no module hook, such as Play.Destroy, runs when the whole match
// goes. The static pointer has to be cleared, or it would point to a freed manager. Asking for the
// manager afterwards gives null and logs an error.
TEST_F(GameStateTest, DestroyFreesTheModuleWithoutItsHookAndClearsTheStaticManager) {
    Match::GameManager& mgr = Start(PlayModuleType::SinglePlay);
    EXPECT_EQ(Match::Module::gameMgr, &mgr);
    Match::Instance::Destroy();
    EXPECT_EQ(Take(), Lines{});
    EXPECT_EQ(Match::Module::gameMgr, nullptr);
    Engine::LogCapture log;
    EXPECT_EQ(Match::IUtility::gameMgr(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "no match runs"));
}

TEST_F(GameStateTest, EntryTimeScaleComesFromTheTableOrTheTripleSpeedSetting) {
    // Index 3 is the viewed factor 1.5 and index 4 the viewed throw factor 2.5. Index 7 is the
    // manual throw factor 3, and index 8 the manual defense factor, left at 0 on purpose for the
    // Hit state below.
    Provide("GameSpeed", "0,0,0,1.5,2.5,1.2,1,3,0\n");
    Load(GameSpeedTBL::Inst());
    RecModule::useTable = true;
    Match::GameManager& view = Start(PlayModuleType::SingleView);
    view.SetGameState(GameStateType::Throw, true);
    EXPECT_EQ(Engine::Time::timeScale(), 2.5f);
    view.SetGameState(GameStateType::Ready2Hit, true);
    EXPECT_EQ(Engine::Time::timeScale(), 1.5f);
    Match::Instance::Destroy();

    Match::GameManager& play = Start(PlayModuleType::SinglePlay);
    play.SetGameState(GameStateType::Throw, true);
    EXPECT_EQ(Engine::Time::timeScale(), 3.0f);
    // A factor of 0 would stop the match: real time instead, with an error.
    Engine::LogCapture log;
    play.SetGameState(GameStateType::Hit, true);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "time scale"));

    // The setting overrides the table for manual play: all three states run at 3, even Hit with
    // its factor of 0.
    GameSetting::UpdateSetting(SettingType::Ingame_Speed_3X, true);
    for (GameStateType s : {GameStateType::Ready2Hit, GameStateType::Throw, GameStateType::Hit}) {
        play.SetGameState(s, true);
        EXPECT_EQ(Engine::Time::timeScale(), 3.0f) << EnumName(s);
    }
}

TEST_F(GameStateTest, PlayTimeOfEveryState) {
    // Adding 100 to the row number marks the values that come from a direction row: 101 for
    // StadiumIntro is row 1. Rule 16 supplies the 4 of PlayerCompare and rule 13 the 25 of
    // Control.
    parts.directionPlayTime = [](Match::IngameDirectionInfo row) { return 100.0f + static_cast<float>(row); };
    Provide("IngameCommon", RuleText(IngameCommonTBL::Count, {{13, 25.0f}, {16, 4.0f}}));
    Load(IngameCommonTBL::Inst());
    Match::GameManager& mgr = Start(PlayModuleType::SinglePlay);
    auto* module = dynamic_cast<Match::BasePlayModule*>(mgr.gameModule()->module());
    ASSERT_NE(module, nullptr);
    std::vector<float> times;
    // The loop includes Max itself, so the list has one entry more than there are states before
    // Max. The expected values go by enum order, so a state added in the middle shifts all that
    // follow.
    for (int s = 0; s <= static_cast<int>(GameStateType::Max); ++s)
        times.push_back(module->GetPlayTime(static_cast<GameStateType>(s)));
    const std::vector<float> expected = {
        0, 0, 10, 101, 102, 103, 104, 4,   // None .. PlayerCompare
        0, 0, 2, 0, 0, 0.7f, 1, 0, 3,      // Ready2Hit .. Hold (ThrowEnd without a strikeout)
        25, 0, 1, 105, 106, 107, 0, 108,   // Control .. ChangePlayer
        109, 0, 0, 0, 0, 0, 110, 111, 0, 0  // Pause .. Max
    };
    EXPECT_EQ(times, expected);

    // ThrowEnd lasts 3 without a strikeout, as in the list above. A strikeout shortens it to 2,
    // and to 1 when the out count has reached three.
    Match::GameInfo& info = *mgr.gameInfo();
    info.SetHitResult(Match::HitResult::StrikeOut);
    info.SetOutCount(2);
    EXPECT_EQ(module->GetPlayTime(GameStateType::ThrowEnd), 2.0f);
    info.SetOutCount(3);
    EXPECT_EQ(module->GetPlayTime(GameStateType::ThrowEnd), 1.0f);
}

TEST_F(GameStateTest, VersusStatusIsSentAgainForTheCurrentState) {
    Match::Instance::SetProtocolFactory([](Match::GameManager*) { return std::make_unique<RecProtocol>(); });
    Match::GameManager& mgr = Start(PlayModuleType::SinglePlay);
    struct Case {
        GameStateType state;
        Match::MatchStatus status;
        Lines sent;
    };
    using S = Match::MatchStatus;
    // What is sent depends on the state and, for some states, on the status too. PitcherAdmission
    // repeats IntroComplete only when the status is IntroComplete, and sends nothing at Init.
    // ThrowWait reports for both the pitcher and the batter.
    const Case cases[] = {
        {GameStateType::Wait, S::Init, {"Send:InPlayEnd"}},
        {GameStateType::PitcherAdmission, S::IntroComplete, {"Send:IntroComplete"}},
        {GameStateType::PitcherAdmission, S::Init, {}},
        {GameStateType::PlayerCompare, S::BatterAdmissionComplete, {"Send:BatterAdmissionComplete"}},
        {GameStateType::ThrowWait, S::Init, {"Send:PitcherComplete", "Send:BatterComplete"}},
        {GameStateType::HomeRun, S::InPlayEnd, {"Send:InPlayEnd"}},
        {GameStateType::TurnEnd, S::TurnEndComplete, {"Send:TurnEndComplete"}},
        {GameStateType::Score, S::Init, {}},
        {GameStateType::ChangeInningEnd, S::Init, {"Send:ChangeInningComplete"}},
        {GameStateType::Pause, S::Init, {"Send:Pause,off,home,0"}},
        {GameStateType::Control, S::InPlayEnd, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.state));
        // Entering a state may itself send or record lines, so the status is set after the change
        // and the record emptied just before the synch call.
        mgr.SetGameState(c.state, true);
        mgr.gameInfo()->matchStatus = c.status;
        Take();
        mgr.OnSynchMatchState();
        EXPECT_EQ(Take(), c.sent);
    }
    Match::Instance::SetProtocolFactory(nullptr);
}

TEST_F(GameStateTest, ChangeInningLetsBothSidesChangePitchersAgain) {
    Match::GameManager& mgr = Start(PlayModuleType::SinglePlay);
    // Both flags start as true, so the false values below can only come from the inning change,
    // which resets both teams and not just one side.
    mgr.awayTeam()->isPitcherChange = true;
    mgr.homeTeam()->isPitcherChange = true;
    mgr.ChangeInning(Match::InningType::Bottom, true, false);
    EXPECT_FALSE(mgr.awayTeam()->isPitcherChange);
    EXPECT_FALSE(mgr.homeTeam()->isPitcherChange);
}

// Notes the number of arguments of each call, so the length of the list is the number of calls and
// each entry shows what was passed on.
class Listener {
public:
    void OnEvent(const Match::GameInterface::Args& args) { seen.push_back(static_cast<int>(args.size())); }
    std::vector<int> seen;
};

// The same object and method under one key count once, while a second object is a listener of its
// own, so each list holds a single 2 for the two arguments. Executing a key nobody attached to
// does nothing. Removing the key drops both listeners at once and, as it was the only one, leaves
// the delegater empty.
TEST_F(GameStateTest, DelegateAttachedTwiceIsInvokedOnceAndRemovedKeysAreSilent) {
    Match::GameInterface::UIDelegaters delegaters;
    Listener a;
    Listener b;
    delegaters.Attach("OnTurnResult", &a, &Listener::OnEvent);
    delegaters.Attach("OnTurnResult", &a, &Listener::OnEvent);
    delegaters.Attach("OnTurnResult", &b, &Listener::OnEvent);
    delegaters.Execute("OnTurnResult", {1, 2});
    delegaters.Execute("OnNobody", {1});
    EXPECT_EQ(a.seen, (std::vector<int>{2}));
    EXPECT_EQ(b.seen, (std::vector<int>{2}));
    EXPECT_TRUE(delegaters.IsContain("OnTurnResult"));
    delegaters.Remove("OnTurnResult");
    delegaters.Execute("OnTurnResult", {});
    EXPECT_EQ(a.seen.size(), 1u);
    EXPECT_FALSE(delegaters.isExistData());
}

TEST_F(GameStateTest, ShadowDistanceChangesOnlyAtHighQuality) {
    Engine::QualitySettings::Reset();
    const float original = Engine::QualitySettings::shadowDistance();
    Match::GameManager& mgr = Start(PlayModuleType::SinglePlay);
    // Quality is a static setting shared with other tests, so it is kept here and put back at the
    // end.
    const auto saved = GameSetting::quality;
    GameSetting::quality = GameSetting::QUALITY::MEDIUM;
    mgr.SetShadowDistance(original + 40.0f);
    EXPECT_EQ(Engine::QualitySettings::shadowDistance(), original);
    GameSetting::quality = GameSetting::QUALITY::HIGH;
    mgr.SetShadowDistance(original + 40.0f);
    EXPECT_EQ(Engine::QualitySettings::shadowDistance(), original + 40.0f);
    mgr.SetShadowDistance(original + 10.0f);
    // A distance of 0 does not switch shadows off but brings back the original distance. It goes
    // back to the value from before the first change, not to the previous one of original + 40.
    mgr.SetShadowDistance(0.0f);
    EXPECT_EQ(Engine::QualitySettings::shadowDistance(), original);
    GameSetting::quality = saved;
    Engine::QualitySettings::Reset();
}

}  // namespace

}  // namespace GameStateTestLocal
