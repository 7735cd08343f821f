#pragma once

#include "boot/service/PlatformInfo.h"

#include <functional>
#include <memory>
#include <vector>

namespace service {

// The login platforms offered for linking, in order, with whether the account is linked to each.
class PlatformInfoList {
public:
    // Google Play, Facebook and guest, none linked.
    void Init();
    void Clear() { lstInfo.clear(); }
    // Asks the login kit for the link states; the routine runs once they are known.
    void Apply(std::function<void()> finished);
    // The first entry of the type; null without one.
    PlatformInfo* GetInfo(LoginType type);

    // Each entry's link state from a fresh read of the SDK's user record.
    void SetStatus();

    std::vector<PlatformInfo> lstInfo;
    std::function<void()> onFinishedGetAccount;

private:
    // The SDK may answer after the list is gone: its routine checks this first.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace service
