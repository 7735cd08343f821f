#pragma once

#include <memory>

namespace Match {

class GameAct;
class GameForceSystem;
class GameInfo;
class GameRecorder;
class SetInfo;
class Team;
class TeamInfo;

// The owner of one match's objects: the match state, the two teams, the acts, the forced
// outcome system and the recorder. The mechanism hub is started first and torn down last.
class GameManager {
public:
    GameManager();
    ~GameManager();
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // The state from the settings, then the away and the home team, then the acts. False when
    // a team cannot be placed.
    bool Initialize(const SetInfo& setInfo, std::shared_ptr<const TeamInfo> away,
                    std::shared_ptr<const TeamInfo> home);
    void Destroy();

    GameInfo* gameInfo() const { return gameInfo_.get(); }
    GameAct* gameAct() const { return gameAct_.get(); }
    GameForceSystem* gameForce() const { return gameForce_.get(); }
    GameRecorder* gameRecorder() const { return gameRecorder_.get(); }
    Team* homeTeam() const { return homeTeam_.get(); }
    Team* awayTeam() const { return awayTeam_.get(); }
    // The home team bats in the bottom half.
    Team* attackTeam() const;
    Team* defenseTeam() const;
    bool isAllStar() const;
    bool isWithDH() const;

    // The local play options.
    bool isCatcherLead = false;
    bool isAutoDefense = false;
    bool isAutoRunning = false;

private:
    std::unique_ptr<GameInfo> gameInfo_;
    std::unique_ptr<Team> awayTeam_;
    std::unique_ptr<Team> homeTeam_;
    std::unique_ptr<GameAct> gameAct_;
    std::unique_ptr<GameForceSystem> gameForce_;
    std::unique_ptr<GameRecorder> gameRecorder_;
};

}  // namespace Match
