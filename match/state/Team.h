#pragma once

#include "base/play/MatchDataTypes.h"
#include "base/play/MatchTypes.h"
#include "base/play/PlayerPosition.h"
#include "engine/math/Rect.h"
#include "tables/card/PlayerStat.h"

#include <array>
#include <map>
#include <memory>
#include <optional>

namespace Match {

class GameManager;
class ITeamChangeLog;
class Player;
class TeamInfo;

// One side of a match. Turns the cards of its description into match players, places them by
// batting slot, pitcher slot and field position, keeps the batting order, answers who plays
// where, carries out substitutions and counts where its pitchers' pitches cross the plate.
// The team owns its match players (shared with the change records of the substitution act);
// the description and its cards belong to the match data.
class Team {
public:
    static constexpr int BatterSlots = 14;
    static constexpr int PitcherSlots = 12;
    static constexpr int AnalysisCells = 25;

    explicit Team(GameManager* gameMgr) : gameMgr_(gameMgr) {}

    // True when every player was placed.
    bool Initialize(std::shared_ptr<const TeamInfo> teamInfo);
    bool Initialize_Tutorial(std::shared_ptr<const TeamInfo> teamInfo);
    bool LocatePosition(std::shared_ptr<Player> player);
    void Destroy();

    Player* pitcher() const { return GetDefender(PlayerPosition::P); }
    Player* catcher() const { return GetDefender(PlayerPosition::C); }
    Player* GetDefender(PlayerPosition position) const;
    Player* curBatter() const;
    // Batters first, then pitchers.
    Player* FindPlayer(int cardTID) const;
    Player* FindBatter(int cardTID) const;
    Player* FindPitcher(int cardTID) const;
    Player* FindBatterByIndex(int slotIndex) const;
    const std::array<std::shared_ptr<Player>, BatterSlots>& batters() const { return batters_; }
    const std::array<std::shared_ptr<Player>, PitcherSlots>& pitchers() const { return pitchers_; }
    const std::map<PlayerPosition, std::shared_ptr<Player>>& defender() const { return defender_; }
    const std::shared_ptr<const TeamInfo>& teamInfo() const { return teamInfo_; }
    GameManager* gameMgr() const { return gameMgr_; }
    void gameMgr(GameManager* mgr) { gameMgr_ = mgr; }
    // Where the team records the changes it carries out; not owned. A change made without one
    // is carried out and its record lost, logged.
    void changeLog(ITeamChangeLog* log) { changeLog_ = log; }
    FieldType fieldType() const;
    int userCode() const { return userCode_; }

    int curBattingOrder() const { return curBattingOrder_; }
    void curBattingOrder(int index) { SetBattingOrder(index); }
    // Anything outside 0..8 becomes 0, logged: the versus protocol and saved matches set it.
    void SetBattingOrder(int index);
    void IncBattingOrder();
    void OnNextBatter();

    bool isMyTeam() const;
    ControlType controlType = ControlType::Player;
    bool isControl() const;
    bool isAI() const;
    bool catcherLead() const;
    bool autoDefThrow() const;
    bool autoBaseRun() const;
    MatchPlayerStatus matchPlayerState = MatchPlayerStatus::Init;
    int pauseCount = 0;
    bool isPitcherChange = false;
    float Overall() const;

    bool ChangePlayer(int inning, int outCardTID, int inCardTID);

    void RefreshPitchAnalysisZone();
    void IncPitchAnalysisData(float x, float y, PitchType pitchType);
    const std::array<Engine::Rect, AnalysisCells>* pitchAnalysisZone() const {
        return pitchAnalysisZone_ ? &*pitchAnalysisZone_ : nullptr;
    }
    std::array<int, AnalysisCells> pitchAnalysis{};
    std::array<int, 8> pitchTypeAnalysis{};

    // The team's own handle of one of its players; none for another team's.
    std::shared_ptr<Player> Shared(const Player* player) const;

private:
    void PlaceDefender(PlayerPosition position, std::shared_ptr<Player> player, const char* name);
    bool IsUserControlled() const;
    void SwapRoles(Player& a, Player& b) const;
    void TellRecorders(int inning, const Player& in, const Player& out) const;

    GameManager* gameMgr_ = nullptr;
    ITeamChangeLog* changeLog_ = nullptr;
    std::shared_ptr<const TeamInfo> teamInfo_;
    int userCode_ = 0;
    std::map<PlayerPosition, std::shared_ptr<Player>> defender_;
    std::array<std::shared_ptr<Player>, BatterSlots> batters_{};
    std::array<std::shared_ptr<Player>, PitcherSlots> pitchers_{};
    int curBattingOrder_ = 0;
    std::optional<std::array<Engine::Rect, AnalysisCells>> pitchAnalysisZone_;
};

}  // namespace Match
