/*
 * Builds the list of linkable platforms and fills in their link states once the SDK has answered.
 * Init comes first, since Apply and SetStatus work on the entries already there and add none.
 */
#include "boot/service/PlatformInfoList.h"

#include "boot/service/ServiceKit.h"
#include "engine/log/Debug.h"

namespace service {

void PlatformInfoList::Init() {
    lstInfo.clear();
    for (LoginType type : {LoginType::GooglePlay, LoginType::Facebook, LoginType::Guest}) {
        PlatformInfo info;
        info.Set(type);
        lstInfo.push_back(info);
    }
}

void PlatformInfoList::Apply(std::function<void()> finished) {
    onFinishedGetAccount = std::move(finished);
    // The login kit has a single slot for this answer, so a later Apply, even from another list,
    // replaces the routine. The weak pointer expires with the list, and it is tested before
    // anything touches this.
    ServiceKit::getLogin().GetAccountLinkStatus([this, alive = std::weak_ptr<int>(alive_)] {
        if (alive.expired()) {
            Engine::Debug::LogError("PlatformInfoList: the link states arrived after the list was gone");
            return;
        }
        SetStatus();
    });
}

// The pointer goes into the vector, so Init, Clear or any other change to the list's size can
// leave it dangling.
PlatformInfo* PlatformInfoList::GetInfo(LoginType type) {
    for (PlatformInfo& info : lstInfo) {
        if (info.type == type) return &info;
    }
    return nullptr;
}

void PlatformInfoList::SetStatus() {
    IAuth& auth = ServiceKit::getAuth();
    for (PlatformInfo& info : lstInfo) {
        switch (info.type) {
            case LoginType::Facebook:
                info.Apply(!auth.FacebookID().empty());
                break;
            case LoginType::Apple:
                info.Apply(!auth.AppleID().empty());
                break;
            case LoginType::GooglePlay:
                info.Apply(!auth.GooglePlayID().empty());
                break;
            // Guest has no platform id to test, so its entry always shows as not linked.
            default:
                info.Apply(false);
                break;
        }
    }
    // Runs after the loop, so the routine sees every entry updated.
    if (onFinishedGetAccount) onFinishedGetAccount();
}

}  // namespace service
