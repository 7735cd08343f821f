#include "boot/ScreenScenes.h"

#include "boot/BreakScene.h"
#include "boot/CampaignScene.h"
#include "boot/LobbyScene.h"
#include "boot/LogoScene.h"

// The answer dispatch is not in this client yet: GlobalProtocol.OnRecvMessage is bound here when
// it arrives. Until then each scene names it whenever a message would have gone there.
ScreenSceneServices ScreenSceneServices::FromClient() { return {}; }

void RegisterScreenScenes() {
    const ScreenSceneServices services = ScreenSceneServices::FromClient();
    LogoScene::RegisterScene();
    LobbyScene::RegisterScene(services);
    CampaignScene::RegisterScene(services);
    BreakScene::RegisterScene();
}
