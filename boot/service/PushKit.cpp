/*
 * Passes local notices straight to the SDK, and records each push consent as a setting before
 * telling the SDK. Day and night consent are independent: changing one leaves the other as it was.
 */
#include "boot/service/PushKit.h"

#include "base/settings/GameSetting.h"
#include "boot/sdk/KsSDK.h"

namespace service {

using Vesk::Platform::KsSDK;

void PushKit::SendLocalPush(int interval, std::string_view message) { KsSDK::SendLocalPushNotification(interval, message); }

void PushKit::AgreePush(bool agree) {
    GameSetting::UpdateSetting(SettingType::PushNotify, agree);
    KsSDK::AgreePushNotification(agree);
}

void PushKit::AgreeNightPush(bool agree) {
    GameSetting::UpdateSetting(SettingType::PushNight, agree);
    KsSDK::AgreeNightPushNotification(agree);
}

}  // namespace service
