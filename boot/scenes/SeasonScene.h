#pragma once

#include "base/scene/IScene.h"
#include "core/flow/SceneProtocol.h"
#include "core/flow/SubSceneFrame.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"
#include "net/connection/NetworkTypes.h"
#include "tables/server/Result.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class SeasonScene;
class SeasonSceneUI;
class SeasonMenuUI;
class SeasonMatchEndBoxUI;
class SeasonTeamSceneUI;
class SeasonLevelSceneUI;
class SeasonLobbySceneUI;
class SeasonPlaySceneUI;

// What the season scene is built with: the fallbacks of both servers, the account identifier
// of the match-server login and the platform SDK's log.
struct SeasonSceneServices {
    NetworkCallBack::OnRecvMessage globalRecv;
    NetworkCallBack::OnRecvMessageAx globalRecvAx;
    std::function<std::string()> accountId;
    std::function<void(const std::string& line)> pushLog;

    // The services of the running client.
    static SeasonSceneServices FromClient();
};

// The season's protocol: the season answers turn into page changes; the named match server is
// connected and logged in to, and its snapshots reach the play page.
class SeasonSceneProtocol : public SceneProtocol<SeasonScene> {
public:
    explicit SeasonSceneProtocol(SeasonSceneServices services);

    // Also drops what waits for the match server and closes that connection.
    bool Initialize(IScene* obj) override;
    void OnRecvMessage(Net::PROTOCOL_TYPE type, Net::PacketRead& reader) override;
    void OnRecvMessageAX(Net::PROTOCOL_TYPE_AX type, Net::PacketRead& reader);
    void OnConnectServerA(const NetworkResult& result);

    Net::Result OnSend_R_SEASON_LOAD();
    Net::Result OnSend_R_SEASON_UPDATE_TEAM(int teamID);
    Net::Result OnSend_R_SEASON_BEGIN(int lv);
    Net::Result OnSend_R_SEASON_MATCHSTART(int playCount);
    Net::Result OnSend_N_USER_STATUS(int userState);
    Net::Result OnSend_R_SEASON_UPDATE_ROSTERNO(int rosterNo);

private:
    void Move(SeasonSubSceneType type);
    void OnRecv_A_ACCOUNT_LOGIN(Net::PacketRead& reader);
    void OnRecv_E_MATCH_SERVER(Net::PacketRead& reader);
    class SeasonPlayScene* PlayScene() const;

    SeasonSceneServices services_;
    std::shared_ptr<SeasonSceneProtocol*> alive_ = std::make_shared<SeasonSceneProtocol*>(this);
};

// The base of the season's pages.
class SeasonSubScene : public SubScene<SeasonScene, SeasonSubSceneType> {
public:
    SeasonSubScene(SeasonScene* owner, SeasonSubSceneType type) : SubScene(owner, type, false, true, SeasonShape) {}

    SeasonSceneUI* sceneUI() const;
    SeasonSceneProtocol* sceneProtocol() const;
};

class SeasonTeamScene : public SeasonSubScene {
public:
    static constexpr int myTeamID = 202003;

    explicit SeasonTeamScene(SeasonScene* owner) : SeasonSubScene(owner, SeasonSubSceneType::Team) {}
    void Enter() override;
    void Exit() override;
    void OnTeamSelect(int teamID);
};

class SeasonLevelScene : public SeasonSubScene {
public:
    explicit SeasonLevelScene(SeasonScene* owner) : SeasonSubScene(owner, SeasonSubSceneType::Level) {}
    void Enter() override;
    void Exit() override;
    void OnSelectLevel(int lv);
};

class SeasonLobbyScene : public SeasonSubScene {
public:
    explicit SeasonLobbyScene(SeasonScene* owner) : SeasonSubScene(owner, SeasonSubSceneType::Lobby) {}
    void Enter() override;
    void Exit() override;
    // Nothing while games of the last batch are still to come.
    void OnStartMatch(int playCount);

    Engine::Ref<SeasonMenuUI> uiMenu;
};

class SeasonPlayScene : public SeasonSubScene {
public:
    explicit SeasonPlayScene(SeasonScene* owner) : SeasonSubScene(owner, SeasonSubSceneType::Play) {}
    void Enter() override;
    void Exit() override;
    void AdjustMatch();
    void RefrashMatch();
    void RefrashMatchEnd();
    void RefrashRoundEnd();

    Engine::Ref<SeasonMenuUI> uiMenu;
    Engine::Ref<SeasonMatchEndBoxUI> uiMatchEndBoxUI;

private:
    SeasonPlaySceneUI* ui() const;
};

class SeasonSceneManager : public SubSceneManager<SeasonScene, SeasonSubSceneType> {
public:
    SeasonSceneManager();
};

// The scene object of "SeasonScene": the server plays the season's games and the user watches.
class SeasonScene : public Engine::MonoBehaviour, public IScene {
public:
    static constexpr const char* SceneName = "SeasonScene";

    static void RegisterScene(SeasonSceneServices services);

    void Start() override;
    void OnDestroy() override;

    bool OnBack() override { return sceneMgr_ ? sceneMgr_->OnBack() : false; }
    bool OnMove(int subScene, int subTab) override;

    SeasonSceneProtocol* sceneProtocol() const { return sceneProtocol_.get(); }
    SeasonSceneManager* sceneMgr() const { return sceneMgr_.get(); }
    SeasonSceneUI* sceneUI() const { return sceneUI_.get(); }

private:
    SeasonSceneServices services_;
    // Kept after the scene is gone: the network manager still calls it until the next scene
    // registers its own.
    std::shared_ptr<SeasonSceneProtocol> sceneProtocol_;
    std::unique_ptr<SeasonSceneManager> sceneMgr_;
    Engine::Ref<SeasonSceneUI> sceneUI_;
};
