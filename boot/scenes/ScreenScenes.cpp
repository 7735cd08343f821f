/*
 * Wires the client's screens into the engine's scene registry and the network layer.
 * RegisterScreenScenes builds the services and passes them to the scenes' registrations, while the
 * game-play scene receives a set of callbacks that reach the network only when called. Registering
 * the game-play scene builds nothing yet: its object and the match protocol are made when the
 * stored functions run.
 */
#include "boot/scenes/ScreenScenes.h"

#include "boot/scenes/BreakScene.h"
#include "boot/scenes/CampaignScene.h"
#include "boot/scenes/GamePlayScene.h"
#include "boot/scenes/LobbyScene.h"
#include "boot/scenes/LogoScene.h"
#include "boot/scenes/MatchRunner.h"
#include "boot/scenes/SeasonScene.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "match/hub/Instance.h"
#include "net/answers/GlobalProtocol.h"
#include "net/connection/NetworkManager.h"
#include "net/match/GamePlaySceneProtocol.h"
#include "net/match/IngameReport.h"
#include "net/match/MatchProtocol.h"

ScreenSceneServices ScreenSceneServices::FromClient() {
    return {[](Net::PROTOCOL_TYPE type, Net::PacketRead& reader) { Net::GlobalProtocol::OnRecvMessage(type, reader); }};
}

GamePlayScene::Outside ClientGamePlayOutside() {
    GamePlayScene::Outside outside;
    outside.confirmExit = GamePlayScene::ConfirmExitWithBox;
    outside.sendIngameQuit = [] { Net::IngameReport::OnSend_N_ACCOUNT_INGAME_QUIT(); };
    outside.disconnectMatchServer = [] { NetworkManager::Inst().Disconnect(Net::SERVER_TYPE::ASERVER); };
    outside.bootAppData = GamePlayScene::BootAppData;
    outside.makeProtocol = [] { return std::make_unique<GamePlaySceneProtocol>(GamePlaySceneServices::FromClient()); };
    return outside;
}

void RegisterGamePlayScene(GamePlayScene::Outside outside) {
    // Every match gets its versus protocol (and a campaign match its reports to the game server).
    Match::Instance::SetProtocolFactory([](Match::GameManager* gameMgr) {
        // Runs again for each protocol made, so the campaign reports are bound before that match's
        // protocol exists.
        Net::IngameReport::BindCampaignReports();
        return std::make_unique<Match::MatchProtocol>(gameMgr);
    });
    // The scene roots of a match (cameras, stadium anchors) and the game-play scene's object, as
    // the match command builds them.
    Engine::SceneManager::RegisterScene("GamePlayScene", [outside = std::move(outside)](Engine::Scene) {
        // Must come first: it sets up the stadium scenes and parent objects the game-play scene
        // expects to find.
        Match::MatchRunner::PrepareScene();
        // The captured callbacks are copied, not moved, so the scene can be loaded again. They are
        // assigned after AddComponent returns, so nothing the component does while being added may
        // rely on them.
        Engine::GameObject::Create("GamePlayScene")->AddComponent<GamePlayScene>()->outside = outside;
    });
}

void RegisterScreenScenes() {
    const ScreenSceneServices services = ScreenSceneServices::FromClient();
    LogoScene::RegisterScene();
    LobbyScene::RegisterScene(services);
    CampaignScene::RegisterScene(services);
    SeasonScene::RegisterScene(SeasonSceneServices::FromClient());
    BreakScene::RegisterScene();
    RegisterGamePlayScene(ClientGamePlayOutside());
}
