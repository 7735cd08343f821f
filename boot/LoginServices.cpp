#include "boot/LoginScene.h"

// The platform SDK bridge and the answer dispatch are not in this client yet: ServiceKit.Init,
// IAuth.UID, KsSDK.PushLog and GlobalProtocol.OnRecvMessage are bound here as they arrive.
// Until then the login names each one it reaches unbound.
LoginSceneServices LoginSceneServices::FromClient() {
    LoginSceneServices services;
    return services;
}
