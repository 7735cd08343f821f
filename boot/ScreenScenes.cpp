#include "boot/ScreenScenes.h"

#include "boot/BreakScene.h"
#include "boot/CampaignScene.h"
#include "boot/LobbyScene.h"
#include "boot/LogoScene.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "match/run/MatchRunner.h"
#include "match/scene/GamePlayScene.h"

// The answer dispatch is not in this client yet: GlobalProtocol.OnRecvMessage is bound here when
// it arrives. Until then each scene names it whenever a message would have gone there.
ScreenSceneServices ScreenSceneServices::FromClient() { return {}; }

void RegisterGamePlayScene() {
    // The scene roots of a match (cameras, stadium anchors) and the game-play scene's object, as
    // the match command builds them.
    Engine::SceneManager::RegisterScene("GamePlayScene", [](Engine::Scene) {
        Match::MatchRunner::PrepareScene();
        Engine::GameObject::Create("GamePlayScene")->AddComponent<GamePlayScene>();
    });
}

void RegisterScreenScenes() {
    const ScreenSceneServices services = ScreenSceneServices::FromClient();
    LogoScene::RegisterScene();
    LobbyScene::RegisterScene(services);
    CampaignScene::RegisterScene(services);
    BreakScene::RegisterScene();
    RegisterGamePlayScene();
}
