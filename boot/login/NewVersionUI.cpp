/*
 * Shows the update notice and, on a click, leads the player to the store page and back to login.
 * OnClickUpdate takes the market file's name from the loaded configuration and hands
 * ConfigFileLoad one function that builds the remote address and one that receives the text. Text
 * that parses goes on to OnMarket, which checks the address, opens it if accepted and loads the
 * login scene. The static newUI links Open and Quit, so Quit does nothing before an Open.
 */
#include "boot/login/NewVersionUI.h"

#include "base/Format.h"
#include "base/settings/Config.h"
#include "boot/login/ConfigFileLoad.h"
#include "boot/login/MarketData.h"
#include "boot/service/ServiceKit.h"
#include "core/flow/AppScene.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/platform/Platform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"
#include "ui/overlay/ToastUI.h"
#include "ui/toolkit/UILabel.h"

#include <algorithm>
#include <cctype>
#include <string>

VESK_COMPONENT(NewVersionUI, "NewVersionUI", UIBase) {
    f.Field("label_Title", &NewVersionUI::label_Title);
    f.Field("label_Desc", &NewVersionUI::label_Desc);
    f.Field("label_Update", &NewVersionUI::label_Update);
}

namespace {
[[maybe_unused]] const bool newVersionMethods =
    (Engine::Methods<NewVersionUI>::Register("OnClickUpdate", &NewVersionUI::OnClickUpdate), true);
}  // namespace

NewVersionUI* NewVersionUI::Open() {
    // The break shows one notice at a time: the new version shares the availability notice's slot.
    newUI = MainUI::ActiveUI<NewVersionUI>(eUIRootType::Overlay, UI::NotAvailableUI,
                                           UIResc("Common/Network", "NewVersionUI"), 1000, true, false);
    return newUI.get();
}

void NewVersionUI::Quit() {
    if (newUI) newUI->SetActive(false);
}

void NewVersionUI::Init() {
    UIBase::Init();
    UIUtil::SetText(label_Title.get(), 900978);
    UIUtil::SetText(label_Desc.get(), 999019);
    UIUtil::SetText(label_Update.get(), 900979);
}

void NewVersionUI::OnClickUpdate() {
    cfg = Config::commonConfig;
    if (!cfg) {
        Engine::Debug::LogError("[CONFIG] the common configuration is not loaded; no market file to read");
        ToastUI::Active("format error : config", 2.0f);
        return;
    }
    const std::string name = cfg->marketJsonName;
    ConfigFileLoad::Start(
        this, name, "market",
        [](const std::string& escaped) { return Text::Format("{0}/market/{1}.{2}", Config::svrName, escaped, Config::extName); },
        [self = Engine::Ref<NewVersionUI>(this)](const std::string& text) {
            const std::optional<CFG::MarketData> market = CFG::MarketData::Parse(text);
            if (!market) return false;
            // The captured reference is tested in case the notice is gone when the text arrives;
            // parsed text returns true either way.
            if (self) self->OnMarket(*market);
            return true;
        });
}

void NewVersionUI::OnMarket(const CFG::MarketData& market) {
    const std::string uri = market.getUri(ServiceKit::getEnv().MarketCode());
    if (IsOpenableAddress(uri)) {
        Engine::Platform::OpenURL(uri);
    } else {
        Engine::Debug::LogError(Text::Format("[CONFIG] store address \"{0}\" is not opened: not an http, https or store address", uri));
    }
    AppScene::Load(SceneType::LoginScene, true);
}

bool NewVersionUI::IsOpenableAddress(std::string_view uri) {
    // Spaces, control characters and DEL refuse the address. The cast keeps bytes above 0x7F from
    // turning negative where char is signed and being refused as control characters.
    if (std::any_of(uri.begin(), uri.end(), [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7F; })) {
        return false;
    }
    const std::size_t colon = uri.find("://");
    if (colon == std::string_view::npos || colon == 0) return false;
    std::string scheme(uri.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    // Something must follow the scheme: the host of a web address, the page of a store one.
    if (uri.size() == colon + 3) return false;
    return scheme == "http" || scheme == "https" || scheme == "market" || scheme == "itms-apps";
}
