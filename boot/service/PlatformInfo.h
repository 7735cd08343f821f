#pragma once

#include "boot/service/LoginType.h"

namespace service {

// One login platform a screen can offer for linking the account.
class PlatformInfo {
public:
    // The type with its signature colour and name string id.
    void Set(LoginType platformType);
    void Apply(bool connected) { isConnect = connected; }

    LoginType type = LoginType::None;
    bool isConnect = false;
    float signatureColor[4] = {1.0f, 1.0f, 1.0f, 1.0f};  // red, green, blue, alpha
    int nameID = 0;
};

}  // namespace service
