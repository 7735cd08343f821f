#pragma once

#include "base/scene/IScene.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "match/flow/GameInterface.h"
#include "match/hub/MatchParts.h"

#include <functional>
#include <memory>
#include <string>

namespace Match {
class DataManager;
class GameManager;
}  // namespace Match

class GameLoadScene;
class GamePlayScene;
class GamePlaySceneUI;

// The scene's receive handler of network messages; the network subsystem installs its maker.
class IGamePlaySceneProtocol {
public:
    virtual ~IGamePlaySceneProtocol() = default;
    virtual void Initialize(GamePlayScene& scene) = 0;
};

// The behaviour of the engine scene a match is played in: boots the match through its load
// state, drives it every frame, late frame and fixed step once loaded, answers the match's game
// end, exit request and player change, and tears the match down with the scene. It owns its load
// state and its protocol; the match belongs to the facade.
class GamePlayScene : public Engine::MonoBehaviour, public IScene {
public:
    // What lies outside the match, handed in by whoever makes the scene object, before it
    // starts: the exit's confirmation (answered with the chosen message id), the game server's
    // quit notice, the match server's disconnect, the boot of the app data for a start without
    // the login, and the maker of the scene's network protocol (which may make none). A part
    // left empty logs an error naming it where it is needed, and that step is skipped.
    struct Outside {
        std::function<void(std::function<void(int msgId)>)> confirmExit;
        std::function<void()> sendIngameQuit;
        std::function<void()> disconnectMatchServer;
        std::function<void()> bootAppData;
        std::function<std::unique_ptr<IGamePlaySceneProtocol>()> makeProtocol;
    };
    Outside outside;
    // The app's own confirmation (an OK/cancel message box) and app-data boot, for the outsides
    // that want them.
    static void ConfirmExitWithBox(std::function<void(int msgId)> answer);
    static void BootAppData();
    // What the match this scene builds takes instead of its manager's own parts (a test's fakes);
    // set before the scene starts. The scene fills the module screens itself.
    Match::MatchParts matchParts;
    // The match this scene plays, handed in by its starter before the scene starts; null takes
    // the game mode's prepared match.
    std::shared_ptr<Match::DataManager> matchData;

    GamePlayScene();
    ~GamePlayScene() override;

    void Start() override;
    bool Initialize();
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    bool OnBack() override;
    bool OnMove(int subScene, int subTab) override;

    void OnGameEnd(const Match::GameInterface::Args& args);
    void OnGameExit(const Match::GameInterface::Args& args);
    void OnPlayerChange(const Match::GameInterface::Args& args);
    void OnLoadFinish();
    void OnPauseEvent() {}

    // Reports 1 to the loader only once the stadium scene is loaded and active.
    Engine::Task LoadStadiumAsync();
    // The match's stadium scene is the active scene; the stadium manager's load step waits for it.
    static bool IsStadiumSceneActive();

    Match::DataManager* dataMgr() const;
    Match::GameManager* gameMgr() const;
    GamePlaySceneUI* sceneUI() const;
    GameLoadScene* loadScene() const { return loadScene_.get(); }
    IGamePlaySceneProtocol* sceneProtocol() const { return sceneProtocol_.get(); }
    // The eased stadium progress of the running stadium load.
    float stadiumAmount() const { return fAmount_; }

private:
    void ReturnToCampaign();

    Engine::Ref<GamePlaySceneUI> mSceneUI_;
    std::unique_ptr<IGamePlaySceneProtocol> sceneProtocol_;
    std::unique_ptr<GameLoadScene> loadScene_;
    // The data of the match being played, taken from the load scene when it finishes.
    std::shared_ptr<Match::DataManager> playedData_;
    std::vector<Engine::EventToken> handlers_;
    int systemSleep_ = 0;
    float loadTime_ = 0.0f;
    float fAmount_ = 0.0f;
};
