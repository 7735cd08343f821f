#include "boot/scenes/LoginScene.h"

#include "boot/sdk/KsSDK.h"
#include "boot/service/ServiceKit.h"
#include "net/answers/GlobalProtocol.h"

LoginSceneServices LoginSceneServices::FromClient() {
    LoginSceneServices services;
    services.serviceKitInit = [] { ServiceKit::Init(); };
    services.accountId = [] { return ServiceKit::UID(); };
    services.globalRecv = &Net::GlobalProtocol::OnRecvMessage;
    services.pushLog = [](const std::string& line) { Vesk::Platform::KsSDK::PushLog(line); };
    // A download that receives nothing for this long fails into the login's error box.
    services.transferStall.timeout = Engine::StallLimit::DefaultTimeout;
    return services;
}
