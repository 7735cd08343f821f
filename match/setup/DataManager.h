#pragma once

#include "base/play/MatchDataTypes.h"
#include "club/roster/GameMode.h"
#include "match/data/GameMission.h"
#include "match/data/SetInfo.h"
#include "match/hub/IGameLoader.h"
#include "match/record/GameResult.h"
#include "match/setup/TeamManager.h"

#include <memory>
#include <string>
#include <vector>

namespace Match {

class GameManager;
class GameReward;
class TeamInfo;

// The description of one match handed to the match engine (mode, play module, settings, teams,
// recent records) and the place where the match leaves what it gives back. Whoever prepares it
// owns it (the campaign flow for the whole run, or the load scene for one test match); the match
// facade and the scene hand-over only refer to it. Its parts are made once and never replaced.
class DataManager {
public:
    // One past game of a team.
    struct RecentRecordData {
        int awayTeamTID = 0;
        int homeTeamTID = 0;
        int awayScore = 0;
        int homeScore = 0;
        int state = 0;  // the game's state code as the server sends it
        bool operator==(const RecentRecordData&) const = default;
    };

    struct InningMissionCount {
        int maxCount = 0;
        int convertInning = 0;
        bool operator==(const InningMissionCount&) const = default;
    };

    // The play module follows from the mode, sub-mode and type; the settings are not reset yet.
    DataManager(GameMode mode, GameSubMode subMode, PlayType type);
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    // Settings to their defaults, the result cleared, no teams. True.
    bool Initialize();
    void Destroy();

    // The play module is not recomputed.
    void SetGameMode(GameMode mode, GameSubMode subMode);
    void SetPlayTypeBegin(PlayType type) { playTypeBegin_ = type; }
    // A different type recomputes the play module; the same type changes nothing.
    void SetPlayType(PlayType type);
    // False for none.
    bool ApplyGameLoader(std::shared_ptr<IGameLoader> loader);
    void SetPlayStyle(PlayStyle style) { setInfo_.playStyle = style; }
    // Nothing when the side has no team.
    void SetStartPitcher(FieldType fieldType, int index);
    void SetRecentRecords(bool away, const RecentRecordData& data);
    // The stadium scene of the settings' stadium; empty without a stadium row.
    std::string GetStadiumRes() const;
    // Missions per inning block and the inning they convert at, by the start inning; 0 and 0
    // for a start inning other than 1, 6 or 9.
    InningMissionCount GetInningPerMissionCount() const;
    void RemoveGameMission(int uID) { gameMission_.Remove(uID); }
    // Only while the match carries missions.
    void UpdateInGameMission(GameManager* gMgr, bool isMatchEnd);

    GameMode gameMode() const { return gameMode_; }
    GameSubMode gameSubMode() const { return gameSubMode_; }
    const std::shared_ptr<IGameLoader>& gameLoader() const { return gameLoader_; }
    PlayType playTypeBegin() const { return playTypeBegin_; }
    PlayType playType() const { return playType_; }
    PlayModuleType moduleType() const { return moduleType_; }
    TeamManager& teamMgr() { return teamMgr_; }
    const TeamManager& teamMgr() const { return teamMgr_; }
    const std::vector<RecentRecordData>& awayTeamRecentRecords() const { return awayTeamRecentRecords_; }
    const std::vector<RecentRecordData>& homeTeamRecentRecords() const { return homeTeamRecentRecords_; }
    GameResult& gameResult() { return gameResult_; }
    const GameResult& gameResult() const { return gameResult_; }
    GameMission& gameMission() { return gameMission_; }
    const GameMission& gameMission() const { return gameMission_; }
    SetInfo& setInfo() { return setInfo_; }
    const SetInfo& setInfo() const { return setInfo_; }
    // None until a result is written: the loader of a finished game makes it.
    const std::shared_ptr<GameReward>& gameReward() const { return gameReward_; }
    GameReward& EnsureGameReward();

    int gameNo() const { return setInfo_.gameNo; }
    PlayStyle playStyle() const { return setInfo_.playStyle; }
    bool isAllStar() const { return setInfo_.isAllStar; }
    bool isWithDH() const { return setInfo_.isWithDH; }
    int awayTeamTID() const { return teamMgr_.awayTeamTID(); }
    int homeTeamTID() const { return teamMgr_.homeTeamTID(); }
    std::shared_ptr<TeamInfo> userTeamInfo() const { return teamMgr_.GetUserTeam(); }
    bool isContinuGame() const { return gameLoader_ && gameLoader_->isContinue(); }

private:
    // Decides with the stored mode; an unknown combination logs and gives Max.
    PlayModuleType GetModuleType(GameSubMode subMode, PlayType type) const;
    void RefreshModuleType() { SetModuleType(GetModuleType(gameSubMode_, playType_)); }
    void SetModuleType(PlayModuleType type) { moduleType_ = type; }

    GameMode gameMode_ = GameMode::Campaign;
    GameSubMode gameSubMode_ = GameSubMode::None;
    std::shared_ptr<IGameLoader> gameLoader_;
    PlayType playTypeBegin_ = PlayType::Play;
    PlayType playType_ = PlayType::Play;
    PlayModuleType moduleType_ = PlayModuleType::None;
    TeamManager teamMgr_;
    GameResult gameResult_;
    std::vector<RecentRecordData> awayTeamRecentRecords_;
    std::vector<RecentRecordData> homeTeamRecentRecords_;
    GameMission gameMission_;
    SetInfo setInfo_;
    std::shared_ptr<GameReward> gameReward_;
};

}  // namespace Match
