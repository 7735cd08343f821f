#pragma once

#include "club/card/PlayerBase.h"
#include "club/roster/TeamInfo.h"
#include "match/data/GameSituation.h"
#include "match/data/SetInfo.h"
#include "match/hub/GameManager.h"
#include "match/record/GameKeeper.h"
#include "match/record/GameRecorder.h"
#include "match/record/PlayerRecorder.h"
#include "match/state/GameInfo.h"
#include "match/state/Player.h"
#include "match/state/Team.h"
#include "tables/card/PlayerTBL.h"
#include "tables/rules/IngameCommonTBL.h"
#include "tests/match/state/BareParts.h"
#include "tests/match/state/MatchFixture.h"

#include <memory>
#include <string>

// A match of two nine-man lineups with a starter (slot 14) and six relievers (slots 19 to 24)
// each, its recorder attached and linked to a game log, a send log and a turn keeper. The away
// side is the user's (user code 501), the home side a computer team (user code 9001) unless
// a test makes both the user's. Card ids: 1000 + slot away, 2000 + slot at home.
class RecordFixture : public MatchFixture {
protected:
    static constexpr int AwayUser = 501;
    static constexpr int HomeUser = 9001;

    void SetUp() override {
        MatchFixture::SetUp();
        std::string rows;
        for (int side : {1000, 2000}) {
            for (int slot = 0; slot < 26; ++slot) {
                const int tid = side + slot;
                rows += std::to_string(tid) + "," + std::to_string(tid % 100) +
                        ",1,1,2023,1,202301,310101,7,6,0,0,0,photo,cheer,11,1\n";
            }
        }
        Provide("Player", rows);
        Load(PlayerTBL::Inst());
        Provide("IngameCommon", SampleText("IngameCommon"));
        Load(IngameCommonTBL::Inst());
    }

    void TearDown() override {
        if (mgr) {
            if (mgr->gameRecorder()) mgr->gameRecorder()->Destroy();
            mgr->Destroy();
        }
        mgr.reset();
        MatchFixture::TearDown();
    }

    std::shared_ptr<PlayerBase> Card(int tid, int slot, PlayerPosition position) {
        auto card = std::make_shared<PlayerBase>(tid);
        card->SetLineupIndex(slot);
        card->SetLineupPosition(position);
        return card;
    }

    std::shared_ptr<Match::TeamInfo> Roster(Match::FieldType side, bool user) {
        auto info = std::make_shared<Match::TeamInfo>();
        info->fieldType = side;
        info->myTeam = user;
        info->userCode = side == Match::FieldType::Away ? AwayUser : HomeUser;
        info->teamTID = side == Match::FieldType::Away ? 11 : 22;
        info->starter = 14;
        const int base = side == Match::FieldType::Away ? 1000 : 2000;
        const PlayerPosition order[] = {PlayerPosition::C,  PlayerPosition::FB, PlayerPosition::SB,
                                        PlayerPosition::TB, PlayerPosition::SS, PlayerPosition::LF,
                                        PlayerPosition::CF, PlayerPosition::RF, PlayerPosition::DH};
        for (int i = 0; i < 9; ++i) info->players.push_back(Card(base + i, i, order[i]));
        info->players.push_back(Card(base + 9, 9, PlayerPosition::BENCH));
        info->players.push_back(Card(base + 14, 14, PlayerPosition::SP));
        for (int slot = 19; slot <= 24; ++slot) info->players.push_back(Card(base + slot, slot, PlayerPosition::RP));
        return info;
    }

    // Builds, attaches and initialises the match; with startGame the starters are put in play.
    void StartMatch(bool homeIsUser = false, bool startGame = true) {
        if (mgr) {
            rec().Destroy();
            mgr->Destroy();
        }
        Match::SetInfo set;
        set.Reset();
        set.extendedInning = 12;
        mgr = std::make_unique<Match::GameManager>(parts);
        ASSERT_TRUE(mgr->Initialize(set, Roster(Match::FieldType::Away, true),
                                    Roster(Match::FieldType::Home, homeIsUser)));
        rec().Attach(mgr.get());
        keeper = std::make_unique<Match::GameKeeper>(mgr.get());
        Match::RecordLinks links;
        links.gameSituation = &gameLog;
        links.sendSituation = &sendLog;
        links.gameKeeper = keeper.get();
        links.isNetworkGame = [this] { return network; };
        rec().SetLinks(links);
        ASSERT_TRUE(rec().Initialize());
        if (startGame) Match::GameRecorder::OnGameStart();
    }

    Match::GameRecorder& rec() { return *mgr->gameRecorder(); }
    Match::GameInfo& info() { return *mgr->gameInfo(); }
    Match::Team& team(bool home) { return home ? *mgr->homeTeam() : *mgr->awayTeam(); }
    Match::Player* Batter(bool home, int slot) { return team(home).batters()[static_cast<std::size_t>(slot)].get(); }
    // Slot 14 is the starter, 19 to 24 the relievers.
    Match::Player* Pitcher(bool home, int slot) {
        return team(home).pitchers()[static_cast<std::size_t>(slot - 14)].get();
    }
    Match::PlayerRecorder& Rec(const Match::Player* p) { return *rec().RecorderOf(p); }
    Match::TeamRecorder& Side(bool home) { return home ? *rec().homeTeam() : *rec().awayTeam(); }

    // A reliever from a slot replaces the side's current pitcher.
    void Relieve(bool home, int slot, int inning) {
        const auto current = Side(home).CurrentPitcher();
        const Match::Player* out = nullptr;
        for (const auto& p : team(home).pitchers()) {
            if (p && rec().RecorderOf(p.get()) == current) out = p.get();
        }
        Match::GameRecorder::OnChangePlayer(Pitcher(home, slot), out, false, inning);
    }

    void SetOuts(const Match::Player* p, int outs) { Rec(p).SetRecord(PitcherRecord::Type::Outs, outs, false); }
    void SetER(const Match::Player* p, int er) { Rec(p).SetRecord(PitcherRecord::Type::ER, er, false); }
    // Runs for a side in the current inning.
    void Score(bool home, int runs) {
        info().AddScore(runs, home ? Match::InningType::Bottom : Match::InningType::Top);
    }
    void At(int inning, Match::InningType half) {
        info().SetInning(inning);
        info().SetInningType(half);
    }

    // The manager's parts: none of its own unless a test gives them.
    Match::MatchParts parts = MatchTest::Bare();
    std::unique_ptr<Match::GameManager> mgr;
    std::unique_ptr<Match::GameKeeper> keeper;
    Match::GameSituation gameLog;
    Match::GameSituation sendLog;
    bool network = false;
};
