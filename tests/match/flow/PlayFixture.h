/*
 * Starts a real match from two made-up rosters and lets a test drive its play flow step by step.
 * Set-up provides the player rows, puts the plain module and the fake links into the match's
 * parts, and then builds the data manager, the teams and the match in that order. The fakes and
 * the event tap write lines to one shared journal, which a test reads, and thereby empties, to
 * check what happened and in which order. Tests enter a state, step the match and set runners or
 * counts by hand.
 */
#pragma once

#include "club/card/PlayerBase.h"
#include "club/roster/TeamInfo.h"
#include "match/flow/BasePlayModule.h"
#include "match/flow/PlayEvents.h"
#include "match/hub/PlayFlowLinks.h"
#include "match/state/GameInfo.h"
#include "match/state/Player.h"
#include "match/state/Team.h"
#include "mechanism/hub/IPlayFunctions.h"
#include "mechanism/hub/InfoContainer.h"
#include "tables/card/PlayerTBL.h"
#include "tests/match/flow/FlowFixture.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace FlowTest {

// The base play module as it stands, in the manual module's slot.
class PlainModule : public Match::BasePlayModule {
public:
    PlayModuleType GetModuleType() const override { return PlayModuleType::SinglePlay; }
};

// Runners and acts the play states ask about, answered from the test's table.
class FakeLinks : public Match::PlayFlowLinks {
public:
    using Role = Vesk::Mechanism::E_PLAYER_POSITION;
    using Base = Vesk::Mechanism::MBaseType;

    // These acts only leave a line in the journal, so calling one does not alter any runner in the
    // table.
    void OnLeadRunner() override { Note("Acts.Lead"); }
    void OnResetRunner() override { Note("Acts.ResetRunner"); }
    void CheckStealBaseByAI() override { Note("Acts.StealAI"); }
    void CheckHoldBaseByAI() override { Note("Acts.HoldAI"); }
    void ResetShift() override { Note("Acts.Shift"); }
    std::optional<Match::FlowRunner> GetRunner(Role role) const override {
        const auto it = runners.find(role);
        if (it == runners.end()) return std::nullopt;
        return it->second;
    }
    // Takes two look-ups, base to role and role to runner, so a test must fill both maps. A base
    // without an entry, or a role without a runner, gives no runner; the flag is ignored.
    std::optional<Match::FlowRunner> GetBaseAheadRunner(Base base, bool) const override {
        const auto it = ahead.find(base);
        if (it == ahead.end()) return std::nullopt;
        return GetRunner(it->second);
    }
    // Only notes the request; the runner put in by the test keeps its values.
    void SetCurrentBase(Role role, Base base) override {
        Note("Runner.SetCurrentBase:" + EnumName(role) + "," + EnumName(base));
    }
    bool IsHoldCatchMiss() const override { return holdMiss; }

    // Putting a role that is already there reuses its entry, so fields set earlier survive apart
    // from these two. The reference stays valid while other runners are added, since map entries
    // do not move.
    Match::FlowRunner& Put(Role role, Base target) {
        Match::FlowRunner& r = runners[role];
        r.playerRole = role;
        r.targetBase = target;
        return r;
    }

    std::map<Role, Match::FlowRunner> runners;
    std::map<Base, Role> ahead;
    bool holdMiss = false;
};

// A match whose two teams have nine batters (card ids 1100 + order) and a starter (1114),
// played by the plain base module, with every flow event, sound, cut-scene and state entry
// written to the journal.
class PlayFixture : public FlowFixture {
protected:
    using Role = Vesk::Mechanism::E_PLAYER_POSITION;
    using S = GameStateType;

    void SetUp() override {
        FlowFixture::SetUp();
        std::string rows;
        // Covers ids 1100 to 1139, more than the rosters use, so a test can add further cards
        // without new rows.
        for (int tid = 1100; tid < 1140; ++tid) {
            rows += std::to_string(tid) + "," + std::to_string(tid - 600) +
                    ",1,1,2023,1,202301,310101,7,6,0,0,0,photo,cheer,11,1\n";
        }
        Provide("Player", rows);
        Load(PlayerTBL::Inst());
        // The capture copies the former factory before the assignment replaces it. Reading
        // parts.module inside the lambda instead would make it call itself without end for the
        // other module types.
        parts.module = [recorded = parts.module](PlayModuleType type,
                                                 Match::GameManager& gm) -> std::unique_ptr<Match::Module> {
            if (type == PlayModuleType::SinglePlay) return std::make_unique<PlainModule>();
            return recorded(type, gm);
        };
        parts.eventTap = [](const std::string& line) { Note(line); };
        // Only the address is handed over, so the links have to outlive the match's use of them;
        // they are therefore a member and not a local.
        parts.playLinks = &links;
        // The length is static and would otherwise carry over from an earlier test.
        RecDirection::length = 0.0f;
        StartWithPlayers();
    }
    void TearDown() override {
        FlowFixture::TearDown();
    }

    // Both sides get separate card objects with the same ids, so an id alone does not tell the
    // teams apart.
    static std::shared_ptr<Match::TeamInfo> Roster(Match::FieldType side) {
        auto info = std::make_shared<Match::TeamInfo>();
        info->fieldType = side;
        // This is the lineup index and not the place in the list: the starter is the tenth card
        // added but has index 14, hence id 1100 + 14 = 1114.
        info->starter = 14;
        const PlayerPosition order[] = {PlayerPosition::C,  PlayerPosition::FB, PlayerPosition::SB,
                                        PlayerPosition::TB, PlayerPosition::SS, PlayerPosition::LF,
                                        PlayerPosition::CF, PlayerPosition::RF, PlayerPosition::DH};
        auto card = [](int index, PlayerPosition position) {
            auto c = std::make_shared<PlayerBase>(1100 + index);
            c->SetLineupIndex(index);
            c->SetLineupPosition(position);
            return c;
        };
        for (int i = 0; i < 9; ++i) info->players.push_back(card(i, order[i]));
        info->players.push_back(card(14, PlayerPosition::SP));
        return info;
    }

    void StartWithPlayers() {
        // Assigning here deletes the previous data manager, to which a running match was given a
        // bare pointer. A test that starts again must therefore destroy the match first.
        data = std::make_unique<Match::DataManager>(Match::GameMode::Campaign, Match::GameSubMode::Single,
                                                    Match::PlayType::View);
        data->Initialize();
        away = Roster(Match::FieldType::Away);
        home = Roster(Match::FieldType::Home);
        data->teamMgr().AddTeam(away);
        data->teamMgr().AddTeam(home);
        ApplyParts();
        ASSERT_TRUE(Match::Instance::Initialize(data.get(), nullptr, false, parts));
        Match::Instance::Loading();
        Match::Instance::ChangePlayModule(PlayModuleType::SinglePlay, true);
        mgr = Match::Instance::gameMgr();
        ASSERT_NE(mgr, nullptr);
        // The casts succeed only if the match was built from the test's own parts; otherwise the
        // check stops the start here instead of letting a null pointer be used later.
        module = dynamic_cast<Match::BasePlayModule*>(mgr->gameModule()->module());
        ASSERT_NE(module, nullptr);
        players = dynamic_cast<RecPlayers*>(mgr->playerMgr());
        ASSERT_NE(players, nullptr);
        sound = dynamic_cast<RecSound*>(mgr->gameSound());
        ASSERT_NE(sound, nullptr);
        // The batter and the pitcher the figures would stand for.
        players->players[Role::ePP_BATTER] = mgr->attackTeam()->curBatter();
        players->players[Role::ePP_P] = mgr->defenseTeam()->pitcher();
        // Throws away what was noted during the start, so a test's journal begins with its own
        // actions.
        Take();
    }

    Match::GameInfo& info() { return *mgr->gameInfo(); }
    Vesk::Mechanism::InfoContainer& board() { return *Vesk::Mechanism::Instance::INFO_CONTAINER(); }

    void Enter(GameStateType state) { mgr->SetGameState(state, true); }
    // One fixed step of the match.
    void Step() { mgr->FixedUpdate(); }

    // The journal lines that start with one of the prefixes, in order; the journal is emptied.
    static std::vector<std::string> Lines(std::initializer_list<std::string> prefixes) {
        std::vector<std::string> out;
        for (const std::string& line : Take()) {
            for (const std::string& prefix : prefixes) {
                if (line.rfind(prefix, 0) == 0) {
                    out.push_back(line);
                    // Keeps a line that matches several prefixes from being listed twice.
                    break;
                }
            }
        }
        return out;
    }

    void Pitch(CarelessPitchType careless, Engine::Vector2 pos = {}) {
        // Works on a copy and writes it back, so the other fields of the current pitch are kept.
        Match::PitchInfo pitch = info().pitchInfo();
        pitch.carelessPitch = careless;
        pitch.pitchPos = pos;
        info().SetPitchInfo(pitch);
    }

    // The teams' descriptions; the teams read whose they are from them.
    std::shared_ptr<Match::TeamInfo> away;
    std::shared_ptr<Match::TeamInfo> home;
    // This and the next three pointers are borrowed from the running match. They dangle once it is
    // destroyed, until StartWithPlayers fetches them again.
    Match::GameManager* mgr = nullptr;
    Match::BasePlayModule* module = nullptr;
    RecPlayers* players = nullptr;
    RecSound* sound = nullptr;
    FakeLinks links;
};

// Runner counts of the play by kind; every other runner function is neutral.
class RunnerCounts : public Vesk::Mechanism::IPlayFunctions {
public:
    void OnEnterPitchAndSteal() override {}
    void SetAILeadPosition(int) override {}
    void OnPitcherThrowMotionStart(bool) override {}
    void FakeStealAction() override {}
    void OnBaseOnBalls() override {}
    void OnHitByPitch() override {}
    void OnThrowEnd() override {}
    void OnHitHomerun() override {}
    void SwitchBatterToRunnerParts() override {}
    void OnHomerun() override {}
    void OnGroundDouble() override {}
    void OnTurnEnd() override {}
    void ReactiveCapAndHelmet() override {}
    void OnDugOutMove(bool) override {}
    bool CheckInningChange() const override { return false; }
    int GetRunnerCount(Vesk::Mechanism::RunnerCountType type) const override {
        switch (type) {
            // Normal and alive share one number: with onBase 2 and dead 1 both report 2, and dead
            // reports 1. Kinds not listed count as 0.
            case Vesk::Mechanism::RunnerCountType::normal: return onBase;
            case Vesk::Mechanism::RunnerCountType::alive: return onBase;
            case Vesk::Mechanism::RunnerCountType::dead: return dead;
            case Vesk::Mechanism::RunnerCountType::score: return scored;
            default: return 0;
        }
    }
    // Runners always report that they are done, so a state that asks this never has to wait for
    // them.
    bool IsRunnerTurnEnd() const override { return true; }
    void SetBatterHitStep(Vesk::Mechanism::batter_hitstep, bool) override {}
    void SetBatterOnWildPitch() override {}
    void SetBatterOnHomeSteal() override {}
    void SetBatterNotOut() override {}
    // Hands the proposed catch type back unchanged, so the decision stays with the caller.
    Vesk::Mechanism::HITBALL_CATCH_TYPE Hit_Catch_Type_First_Decision(Vesk::Mechanism::HITBALL_CATCH_TYPE t) const override {
        return t;
    }
    int HomeScore() const override { return 0; }
    int AwayScore() const override { return 0; }

    int onBase = 0;
    int dead = 0;
    int scored = 0;
};

}  // namespace FlowTest
