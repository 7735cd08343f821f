#pragma once

#include "club/card/PlayerBase.h"
#include "club/roster/TeamInfo.h"
#include "engine/math/Random.h"
#include "match/acts/Batting.h"
#include "match/acts/GameAct.h"
#include "match/acts/GameForceSystem.h"
#include "match/acts/Pitching.h"
#include "match/data/SetInfo.h"
#include "match/hub/GameManager.h"
#include "match/setup/DataManager.h"
#include "match/state/GameInfo.h"
#include "match/state/Team.h"
#include "tables/GameGlobal.h"
#include "tables/ball/BallDataFormat.h"
#include "tables/ball/BallDataTBL.h"
#include "tables/ball/SliceBattedBallTBL.h"
#include "tables/card/PlayerBallStatTBL.h"
#include "tables/card/PlayerReportBatterTBL.h"
#include "tables/card/PlayerReportPitcherTBL.h"
#include "tables/card/PlayerStatTBL.h"
#include "tables/card/PlayerTBL.h"
#include "tables/define/PlayerDefinePitchTBL.h"
#include "tables/rules/AddBatterTBL.h"
#include "tables/rules/AddPitcherTBL.h"
#include "tables/rules/CorrectionStatVSTBL.h"
#include "tables/rules/CorrectionStatValueTBL.h"
#include "tables/rules/DefaultBatterTBL.h"
#include "tables/rules/DefaultCommonTBL.h"
#include "tables/rules/DefaultPitcherTBL.h"
#include "tables/rules/GameConfigTBL.h"
#include "tables/rules/GlobalConstTBL.h"
#include "tests/match/state/BareParts.h"
#include "tests/match/state/MatchFixture.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ActsTest {

// The batting card leads off for the away team, which bats in the top half; the pitching card
// starts for the home team.
constexpr int BatterCard = 1100;
constexpr int PitcherCard = 1114;
constexpr int FastBall = 1;    // a four-seamer in slot 1
constexpr int Breaking = 7;    // a slider in slot 2

// A match of two small rosters on design tables that are zero except for what a test sets. The
// statistic range is 0 to 100, so a statistic is its own percentage of the blends. The strike
// zone is 0.5 wide and 0.6 high around (0, 0.8).
class ActsFixture : public MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        Engine::Random::InitState(20261226);
        GameGlobal::Inst().Initialize();
        board().SetStrikeZoneSize({-0.25f, 0.5f, 0.5f, 0.6f});
        board().SetStrikeZoneCenter({0.0f, 0.8f, 0.0f});
        dc[int(DefaultCommonData::Stat_Min)] = 0.0f;
        dc[int(DefaultCommonData::Stat_Max)] = 100.0f;
        dc[int(DefaultCommonData::Pitching_Distance)] = 18.0f;
        cv[int(CorrectionStatValueData::Stat_Variation_Max)] = -10.0f;
        cv[int(CorrectionStatValueData::Stat_Variation_Min)] = 10.0f;
        for (int tid = 1100; tid < 1109; ++tid) stats[tid] = std::vector<int>(10, 50);
        stats[PitcherCard] = std::vector<int>(10, 50);
    }
    void TearDown() override {
        if (mgr) mgr->Destroy();
        mgr.reset();
        data.reset();
        GlobalConstTBL::Inst().Destroy();
        GameConfigTBL::Inst().Destroy();
        MatchFixture::TearDown();
    }

    // Loads the tables as the maps stand and starts the match.
    void Start(bool leftBatter = false) {
        Provide("DefaultCommon", RuleText(DefaultCommonTBL::Count, dc));
        Provide("DefaultBatter", RuleText(DefaultBatterTBL::Count, db));
        Provide("AddBatter", RuleText(AddBatterTBL::Count, ab));
        Provide("DefaultPitcher", RuleText(DefaultPitcherTBL::Count, dp));
        Provide("AddPitcher", RuleText(AddPitcherTBL::Count, ap));
        Provide("CorrectionStatValue", RuleText(CorrectionStatValueTBL::Count, cv));
        Provide("GlobalConst", LevelText(GlobalConstTBL::Count, 5, gc));
        Provide("GameConfig", LevelText(GameConfigTBL::Count, 3, cf));
        std::string vs;  // a gap of -10..10 corrects by twice the gap, in percent
        for (int step = 0; step <= 20; ++step) vs += std::to_string((step - 10) * 2) + ",x\n";
        Provide("CorrectionStatVs", vs);
        for (ITable* table : std::initializer_list<ITable*>{
                 &DefaultCommonTBL::Inst(), &DefaultBatterTBL::Inst(), &AddBatterTBL::Inst(), &DefaultPitcherTBL::Inst(),
                 &AddPitcherTBL::Inst(), &CorrectionStatValueTBL::Inst(), &GlobalConstTBL::Inst(),
                 &GameConfigTBL::Inst(), &CorrectionStatVSTBL::Inst()}) {
            Load(*table);
        }
        std::string players;
        std::string statRows;
        for (const auto& [tid, values] : stats) {
            const int hand = tid == BatterCard && leftBatter ? 1 : 0;
            const auto main = mainPos.find(tid);
            const int position = main == mainPos.end() ? 6 : static_cast<int>(main->second);
            players += std::to_string(tid) + "," + std::to_string(tid - 600) + ",1,1,2023,1,202301,310101,7," +
                       std::to_string(position) + "," + std::to_string(hand) + ",0,0,photo,cheer,11,1\n";
            statRows += std::to_string(tid) + ",0,0";
            for (int v : values) statRows += "," + std::to_string(v);
            statRows += "\n";
        }
        Provide("Player", players);
        Provide("PlayerStat", statRows);
        // Slot 1 the fastball, slot 2 the slider: id, control, stuff, movement, velocities.
        const std::string fastSpeeds = realSpeeds ? "140,145,150" : "0,100,0";
        const std::string slowSpeeds = realSpeeds ? "120,125,130" : "0,100,0";
        Provide("PlayerBallStat", std::to_string(PitcherCard) + ",1,60,60,40," + fastSpeeds + ",7,60,60,80," +
                                      slowSpeeds + Zeros(6 * 7) + "\n");
        Provide("PlayerReportBatter", std::to_string(BatterCard) + Cells(courseAVG) + ",0,0,0,0,0,0,0,0\n");
        Provide("PlayerReportPitcher", std::to_string(PitcherCard) + Cells(courseWeight) + ",0,0,0,0" +
                                           Cells(pitchWeight) + "\n");
        Provide("PlayerDefinePitch", "1,1,4FB,1,1,P_throw_4FB,0,40,50,60,70,80,90,0.5,0.2,0.6,0.25,0.1\n"
                                     "7,12,SLD,1,1,P_throw_SLD,4,40,50,60,70,80,90,0.5,0.2,0.6,0.25,0.1\n");
        Provide("SliceBattedBall", SampleText("SliceBattedBall"));
        Provide("BallData", BallDataFormat::Write(userPaths));
        Provide("BallData_zero", BallDataFormat::Write(aiPaths));
        for (ITable* table : std::initializer_list<ITable*>{
                 &PlayerTBL::Inst(), &PlayerStatTBL::Inst(), &PlayerBallStatTBL::Inst(), &PlayerReportBatterTBL::Inst(),
                 &PlayerReportPitcherTBL::Inst(), &PlayerDefinePitchTBL::Inst(), &BallDataTBL::Inst(), &SliceBattedBallTBL::Inst()}) {
            Load(*table);
        }

        // A 3D match, which has the force system; without part factories it has no screens.
        data = std::make_unique<Match::DataManager>(Match::GameMode::Campaign, Match::GameSubMode::Single,
                                                    Match::PlayType::View);
        data->Initialize();
        data->teamMgr().AddTeam(Roster(Match::FieldType::Away, true));
        data->teamMgr().AddTeam(Roster(Match::FieldType::Home, false));
        mgr = std::make_unique<Match::GameManager>(parts);
        ASSERT_TRUE(mgr->Initialize(*data, false));
        // Initialize sizes the strike zone from the table; the tests keep their own.
        board().SetStrikeZoneSize({-0.25f, 0.5f, 0.5f, 0.6f});
        board().SetStrikeZoneCenter({0.0f, 0.8f, 0.0f});
    }

    Match::GameInfo& info() { return *mgr->gameInfo(); }
    Match::GameAct::Pitching& pitching() { return *mgr->gameAct()->pitching(); }
    Match::GameAct::Batting& batting() { return *mgr->gameAct()->batting(); }
    Match::GameForceSystem& force() { return *mgr->gameForce(); }

    // Records of five points whose last one sits at `end`.
    static BallData Path(int tid, Engine::Vector3 end, float minSpeed, float maxSpeed, float speedRatio) {
        BallData data;
        data.TID = tid;
        data.dataName = "P" + std::to_string(tid);
        data.count = 5;
        for (int i = 0; i < 5; ++i) {
            const float f = static_cast<float>(i) / 4.0f;
            data.SPMax->push_back(end * f);
            data.SPMin->push_back(end * f);
        }
        data.inTime = 0.5f;
        data.outTime = 0.4f;
        data.minSpeed = minSpeed;
        data.maxSpeed = maxSpeed;
        data.throwSpeedRatio = speedRatio;
        return data;
    }

    std::map<int, float> dc, db, ab, dp, ap, cv, gc, cf;
    // The pitcher's two pitches carry their real speeds; without, only a velocity statistic.
    bool realSpeeds = true;
    std::map<int, std::vector<int>> stats;
    // Main positions by card; shortstop where none is given.
    std::map<int, PlayerPosition> mainPos;
    // More players for a side's roster (the user's side is the away team).
    std::function<void(Match::TeamInfo& team, bool mine)> extendRoster;
    std::vector<int> courseAVG = std::vector<int>(9, 0);
    std::vector<int> courseWeight = std::vector<int>(9, 0);
    std::vector<int> pitchWeight = std::vector<int>(8, 0);
    std::vector<BallData> userPaths{Path(FastBall, {0.1f, -0.2f, 17.0f}, 120, 150, 0.001f),
                                    Path(Breaking, {0.0f, 0.0f, 17.0f}, 110, 130, 0.001f)};
    std::vector<BallData> aiPaths{Path(FastBall, {0.3f, -0.5f, 17.0f}, 120, 150, 0.001f),
                                  Path(Breaking, {0.0f, 0.0f, 17.0f}, 110, 130, 0.001f)};
    std::unique_ptr<Match::DataManager> data;
    // The manager's parts: none of its own unless a test gives them.
    Match::MatchParts parts = MatchTest::Bare();
    std::unique_ptr<Match::GameManager> mgr;

    // Every level column holds the same value.
    static std::string LevelText(int count, int columns, const std::map<int, float>& values) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            const auto it = values.find(i);
            const std::string v = it == values.end() ? "0" : std::to_string(it->second);
            for (int c = 0; c < columns; ++c) text += (c ? "," : "") + v;
            text += "\n";
        }
        return text;
    }
    std::shared_ptr<PlayerBase> Card(int tid, int lineupIndex, PlayerPosition position) {
        auto card = std::make_shared<PlayerBase>(tid);
        card->SetLineupIndex(lineupIndex);
        card->SetLineupPosition(position);
        return card;
    }

private:
    static std::string Zeros(int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += ",0";
        return s;
    }
    static std::string Cells(const std::vector<int>& values) {
        std::string s;
        for (int v : values) s += "," + std::to_string(v);
        return s;
    }
    std::shared_ptr<Match::TeamInfo> Roster(Match::FieldType side, bool mine) {
        auto team = std::make_shared<Match::TeamInfo>();
        team->fieldType = side;
        team->myTeam = mine;
        team->userCode = mine ? 1 : 2;  // the team manager keeps one team per user
        team->starter = 14;
        const PlayerPosition order[] = {PlayerPosition::C,  PlayerPosition::FB, PlayerPosition::SB,
                                        PlayerPosition::TB, PlayerPosition::SS, PlayerPosition::LF,
                                        PlayerPosition::CF, PlayerPosition::RF, PlayerPosition::DH};
        for (int i = 0; i < 9; ++i) team->players.push_back(Card(1100 + i, i, order[i]));
        team->players.push_back(Card(PitcherCard, 14, PlayerPosition::SP));
        if (extendRoster) extendRoster(*team, mine);
        return team;
    }
};

}  // namespace ActsTest
