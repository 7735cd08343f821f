/*
 * Builds a match through the Match::Instance facade out of parts and modules that write their
 * calls down as text, so a test can compare the order of calls with a list of lines. The recorders
 * write through Note into one journal that all fixtures in the process share, and Take hands the
 * lines over and empties it. SetUp fills the part factories, the test may then change them, and
 * Start builds and loads the match and enters its first module. TearDown ends the match before it
 * resets what the match was using.
 */
#pragma once

#include "base/EnumNames.h"
#include "base/settings/GameSetting.h"
#include "club/roster/TeamInfo.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "match/flow/BasePlayModule.h"
#include "match/flow/GameModule.h"
#include "match/hub/GameManager.h"
#include "match/hub/IMatchProtocol.h"
#include "match/hub/Instance.h"
#include "match/hub/MatchParts.h"
#include "match/setup/DataManager.h"
#include "match/state/GameInfo.h"
#include "tests/match/state/BareParts.h"
#include "tests/match/state/MatchFixture.h"
#include "tests/mechanism/HubParts.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace FlowTest {

using Match::GameStateType;
using Match::PlayModuleType;

// What the recording parts saw, in order.
inline std::vector<std::string>& Journal() {
    // A static local of an inline function is one object for the whole program, so every test file
    // that includes this header writes to the same list.
    static std::vector<std::string> lines;
    return lines;
}
inline void Note(std::string line) { Journal().push_back(std::move(line)); }
inline std::vector<std::string> Take() {
    std::vector<std::string> out = std::move(Journal());
    // A moved-from vector is valid but its content is unspecified, so only this clear guarantees
    // that the next Note starts an empty journal.
    Journal().clear();
    return out;
}

// A play module that writes its calls as "<tag>.<call>:<state>"; the time scale per state is
// the table's manual or viewed factor, as the real modules choose it.
class RecModule : public Match::BasePlayModule {
public:
    RecModule(PlayModuleType type, std::string tag) : type_(type), tag_(std::move(tag)) {}

    // The note comes before the base call, so it precedes any line the base's work causes; the
    // result is the base's own.
    bool Initialize(Match::GameManager* gm) override {
        Note(tag_ + ".Init");
        return BasePlayModule::Initialize(gm);
    }
    void Destroy() override { Note(tag_ + ".Destroy"); }
    PlayModuleType GetModuleType() const override { return type_; }
    // With the table off every state runs at 1.0. With it on, only SinglePlay asks for the manual
    // factor; SingleView and CampaignSingleView both get the viewed one.
    float CalcTimeScale(GameStateType state) override {
        return useTable ? TableTimeScale(state, type_ == PlayModuleType::SinglePlay) : 1.0f;
    }
    void OnEnter(GameStateType state) override {
        // The shared entry work runs first, so whatever it makes the parts write stands before
        // this module's own Enter line.
        EnterCommon(state);
        Note(tag_ + ".Enter:" + EnumName(state));
    }
    void OnUpdate(GameStateType state) override { Note(tag_ + ".Update:" + EnumName(state)); }
    void OnExit(GameStateType state) override { Note(tag_ + ".Exit:" + EnumName(state)); }

    // Static, so a test can turn the table on before the factory has made a module; SetUp turns it
    // off again for each test.
    static inline bool useTable = false;

private:
    PlayModuleType type_;
    std::string tag_;
};

// The lines carry no module tag: they read the same whichever play module is running.
class RecModuleUI : public Match::IModuleUI {
public:
    void OnEnter(GameStateType s) override { Note("UI.Enter:" + EnumName(s)); }
    void OnUpdate(GameStateType s) override { Note("UI.Update:" + EnumName(s)); }
    void OnExit(GameStateType s) override { Note("UI.Exit:" + EnumName(s)); }
};

// Keeps one module UI for its whole life. Change only records the request and the factory setter
// ignores its argument, so curModuleUI gives the same object before and after a module change.
class RecGameModuleUI : public Match::IGameModuleUI {
public:
    Match::IModuleUI* curModuleUI() const override { return ui_.get(); }
    void SetModuleUIFactory(Match::ModuleUIFactory) override {}
    bool Change(PlayModuleType type, bool force, GameStateType state) override {
        // A forced change reads "UI.Change:<type>,force,<state>" and an unforced one has "queued"
        // in the middle; both report success.
        Note("UI.Change:" + EnumName(type) + (force ? ",force," : ",queued,") + EnumName(state));
        return true;
    }

private:
    std::unique_ptr<RecModuleUI> ui_ = std::make_unique<RecModuleUI>();
};

class RecPlayers : public Match::IPlayerManager {
public:
    void Initialize(bool) override {}
    void Update() override { Note("Players.Update"); }
    void Destroy() override {}
    // A role with no entry gives null. The Create calls below only write a line and add nothing
    // here, so a test must put its players into the map itself.
    Match::Player* GetPlayer(Vesk::Mechanism::E_PLAYER_POSITION role) const override {
        const auto it = players.find(role);
        return it == players.end() ? nullptr : it->second;
    }
    void CreateBatter() override { Note("Players.CreateBatter"); }
    void CreatePitcher() override { Note("Players.CreatePitcher"); }
    void CreateDefender() override { Note("Players.CreateDefender"); }
    void CreateRunner(Vesk::Mechanism::E_PLAYER_POSITION role, int cardTID) override {
        Note("Players.CreateRunner:" + EnumName(role) + "," + std::to_string(cardTID));
    }

    // The players the play looks up by role; not owned.
    std::map<Vesk::Mechanism::E_PLAYER_POSITION, Match::Player*> players;
};

class RecDirection : public Match::IGameDirection {
public:
    void Initialize() override {}
    void Update() override { Note("Direction.Update"); }
    bool hasNextDirection() const override { return false; }
    bool holdsPlay() const override { return false; }
    void PlayNextDirection(bool, Vesk::Mechanism::E_PLAYER_POSITION, bool) override {}
    // Returns the length the test has chosen, 0 by default, whatever the direction type.
    float PlayDirection(IngameDirectionType type, bool, Vesk::Mechanism::E_PLAYER_POSITION, bool) override {
        Note("Direction:" + EnumName(type));
        return length;
    }
    // Counted instead of noted, so clearing leaves no line in the journal and does not disturb an
    // expected list of calls.
    void Clear() override { ++clears; }

    static inline float length = 0.0f;
    static inline int clears = 0;
};

class RecSound : public Match::IGameSound {
public:
    void Initialize() override {}
    void UpdateCommentary() override { Note("Sound.Commentary"); }
    void PlaySound(int type) override { Note("Sound.Play:" + std::to_string(type)); }
    void Pause(bool pause) override { Note(pause ? "Sound.Pause" : "Sound.Resume"); }
    void Release() override {}
    void StopSound(Match::EffectSoundType type, float) override { Note("Sound.Stop:" + EnumName(type)); }
    void PlayCheer(Match::CheerSoundType type) override {
        // PlayCheer and StopCheer keep this flag in step with their lines, because isPlayingCheer
        // answers from it.
        cheering = true;
        Note("Sound.Cheer:" + EnumName(type));
    }
    void StopCheer(float) override {
        cheering = false;
        Note("Sound.StopCheer");
    }
    bool isPlayingCheer() const override { return cheering; }
    void PlayCommentary(CommentarySituation type) override { Note("Say:" + EnumName(type)); }

    bool cheering = false;
};

// Turns each send into a journal line and passes nothing on. SetUp does not install it: a test
// does so with a protocol factory, which TearDown takes away again.
class RecProtocol : public Match::IMatchProtocol {
public:
    void OnSend_N_MATCH_STATUS(Match::MatchStatus status) override { Note("Send:" + EnumName(status)); }
    void OnSend_N_MATCH_PREPARE2THROW_PITCHER_COMPLETE() override { Note("Send:PitcherComplete"); }
    void OnSend_N_MATCH_PREPARE2THROW_BATTER_COMPLETE() override { Note("Send:BatterComplete"); }
    void OnSend_N_MATCH_PAUSE(bool pause, bool awayIsMine, int flag) override {
        // The explicit std::string is needed because two character pointers cannot be added. A
        // call with true, false, 2 gives "Send:Pause,on,home,2".
        Note(std::string("Send:Pause,") + (pause ? "on," : "off,") + (awayIsMine ? "away," : "home,") +
             std::to_string(flag));
    }
    void OnSend_N_MATCH_PLAYER_CHANGE(bool awayIsMine, const std::vector<Match::ChangeData>& changes) override {
        // Only the number of changes is written, so two lists of equal length give the same line.
        Note(std::string("Send:PlayerChange,") + (awayIsMine ? "away," : "home,") + std::to_string(changes.size()));
    }
    void OnSend_N_MATCH_SWING() override { Note("Send:Swing"); }
    void OnSend_N_MATCH_BUNT() override { Note("Send:Bunt"); }
    void OnSend_N_MATCH_SWITCH_DEFFORM() override { Note("Send:DefForm"); }
    void OnSend_N_MATCH_BALL_COUNT(int flag) override { Note("Send:BallCount," + std::to_string(flag)); }
};

// Drives the facade from the engine's frame loop.
class Driver : public Engine::MonoBehaviour {
public:
    // Holds no match of its own: all three callbacks go to the facade's static functions, so it
    // serves whichever match is current.
    void Update() override { Match::Instance::Update(); }
    void LateUpdate() override { Match::Instance::LateUpdate(); }
    void FixedUpdate() override { Match::Instance::FixedUpdate(); }
};

// A match built through the facade with recording parts and modules, teams without players.
class FlowFixture : public MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        // The journal outlives a fixture, so lines left from earlier or written by the base SetUp
        // are dropped here.
        Take();
        GameSetting::UpdateSetting(SettingType::Ingame_Speed_3X, false);
        RecModule::useTable = false;
        parts = {};
        parts.moduleUI = [] { return std::make_unique<RecGameModuleUI>(); };
        parts.playerMgr = [](Match::GameManager*) { return std::make_unique<RecPlayers>(); };
        parts.direction = [](Match::GameManager&) { return std::make_unique<RecDirection>(); };
        parts.sound = [] { return std::make_unique<RecSound>(); };
        // The team callbacks capture this fixture, so the match that calls them must end before
        // the fixture does.
        parts.teamUpdate = [this](Match::Team& t) { Note(TeamName(t) + ".Update"); };
        parts.teamLateUpdate = [this](Match::Team& t) { Note(TeamName(t) + ".LateUpdate"); };
        parts.module = [](PlayModuleType type, Match::GameManager&) -> std::unique_ptr<Match::Module> {
            switch (type) {
                case PlayModuleType::SinglePlay: return std::make_unique<RecModule>(type, "Play");
                case PlayModuleType::SingleView: return std::make_unique<RecModule>(type, "View");
                case PlayModuleType::CampaignSingleView: return std::make_unique<RecModule>(type, "Campaign");
                // Any other module type gets no module, so Start is meant for the three types
                // above.
                default: return nullptr;
            }
        };
        // Bare takes over the finished set, so the factories above must be assigned before this
        // call.
        parts = MatchTest::Bare(std::move(parts));
    }
    void TearDown() override {
        // Goes first, while the data and the fixture captured by the callbacks still exist. Ending
        // the match can write lines too, which is why the journal is emptied after it.
        Match::Instance::Destroy();
        Match::Instance::SetProtocolFactory(nullptr);
        GameSetting::UpdateSetting(SettingType::Ingame_Speed_3X, false);
        Engine::Application::Reset();
        Take();
        MatchFixture::TearDown();
    }

    // Starts a match whose first module is `type`, through the facade; the loader is run. A match
    // between two users says whether the away club (user 1) is this user's; the home club is user 2's.
    Match::GameManager& Start(PlayModuleType type, Match::PlayType play = Match::PlayType::View,
                              std::optional<bool> awayIsMine = std::nullopt) {
        // Replacing the data frees the previous one, which an earlier match was given as a raw
        // pointer. A test that starts a second match calls Match::Instance::Destroy first.
        data = std::make_unique<Match::DataManager>(Match::GameMode::Campaign, Match::GameSubMode::Single, play);
        data->Initialize();
        auto away = std::make_shared<Match::TeamInfo>();
        away->fieldType = Match::FieldType::Away;
        auto home = std::make_shared<Match::TeamInfo>();
        home->fieldType = Match::FieldType::Home;
        // Without a value both teams keep their default owner and code. With true, away is this
        // user's with code 1 and home is not, with code 2.
        if (awayIsMine) {
            // Teams are kept by user code.
            away->myTeam = *awayIsMine;
            away->userCode = 1;
            home->myTeam = !*awayIsMine;
            home->userCode = 2;
        }
        data->teamMgr().AddTeam(away);
        data->teamMgr().AddTeam(home);
        // Picks up the mechanism factories at this moment, so those a test sets after Start do not
        // reach this match.
        ApplyParts();
        EXPECT_TRUE(Match::Instance::Initialize(data.get(), nullptr, false, parts));
        Match::Instance::Loading();
        Match::Instance::ChangePlayModule(type, true);
        // Drops the lines of building and loading, so the test's first Take shows only what the
        // test itself caused.
        Take();
        return *Match::Instance::gameMgr();
    }

    // The mechanism managers the test gives, for the next match built; the others are left out.
    void ApplyParts() { parts.mechanism = MechanismTest::OnlyGiven(mechanism); }

    static std::string TeamName(const Match::Team& t) {
        Match::GameManager* mgr = Match::Instance::gameMgr();
        // Compares addresses, not team data. Any team that is not the current away team is called
        // "Home", also when there is no match.
        return mgr && &t == mgr->awayTeam() ? "Away" : "Home";
    }

    std::unique_ptr<Match::DataManager> data;
    // What the matches of this test are built with; a test may change it before it starts one.
    Match::MatchParts parts;
    // The mechanism managers a test gives the hub of a match Start builds.
    Vesk::Mechanism::Instance::ManagerFactories mechanism;
};

}  // namespace FlowTest
