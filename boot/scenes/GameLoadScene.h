#pragma once

#include "engine/task/Task.h"
#include "club/roster/GameMode.h"

#include <functional>
#include <memory>

namespace Campaign {
struct TeamSettingData;
}

namespace Match {
class DataManager;
class RescLoader;
class TeamInfo;
}  // namespace Match

class GamePlayScene;
class GamePlaySceneUI;

// The load state of the game-play scene: builds the match through the facade, queues its load
// steps one per frame, loads the stadium scene in the background behind the loading page and
// ends when the loader is done. Owned by its scene.
class GameLoadScene {
public:
    static inline std::function<void(float)> updateProgress;
    static inline std::function<void()> onLoadComplete;

    explicit GameLoadScene(GamePlayScene* scene) : scene_(scene) {}

    void Enter();
    void Execute();
    void Exit();
    // Stops the loader first, then leaves.
    void Break();

    // The editor's test match: stadium 220001 and the teams of campaign stage setting 1001.
    static void BuildTestMatchData(std::shared_ptr<Match::DataManager>& out);
    void OnApplyMatch(Match::DataManager* data);
    static std::shared_ptr<Match::TeamInfo> GetMatchTeamInfo(const Campaign::TeamSettingData* setting);

    bool LoadStadium();
    bool LoadMatch01();
    bool LoadMatch02();

    GamePlaySceneUI* sceneUI() const;
    Match::DataManager* dataMgr() const;
    const std::shared_ptr<Match::RescLoader>& loader() const;
    // Hands the match's data over to whoever plays the match on once this scene is gone.
    std::shared_ptr<Match::DataManager> TakeMatchData();

private:
    void Doing();
    // The match's replacement of the stadium's shadow fades, when its parts have one.
    void BindShadowFades();

    GamePlayScene* scene_ = nullptr;
    // The match handed over, or the editor's own match when nothing was; kept for the match's life.
    std::shared_ptr<Match::DataManager> matchData_;
    std::shared_ptr<Match::DataManager> testData_;
};
