#include "boot/LoginScene.h"

#include "boot/ServiceKit.h"
#include "boot/sdk/KsSDK.h"

// The answer dispatch is not in this client yet: GlobalProtocol.OnRecvMessage is bound here when
// it arrives. Until then the login names it whenever a message would have gone there.
LoginSceneServices LoginSceneServices::FromClient() {
    LoginSceneServices services;
    services.serviceKitInit = [] { ServiceKit::Init(); };
    services.accountId = [] { return ServiceKit::UID(); };
    services.pushLog = [](const std::string& line) { Vesk::Platform::KsSDK::PushLog(line); };
    return services;
}
