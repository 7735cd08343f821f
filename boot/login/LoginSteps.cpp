/*
 * Runs the early login steps, from setting up the kits and the network to deciding whether this
 * client may go on. Each step does its work in Enter and leaves through OnMove, or ends in the
 * error box or a break. The configuration step fills Config::commonConfig, which the platform and
 * service steps read, so it has to run before them. The service step weighs the update state first
 * and maintenance second, and continues to either the patch analysis or the maintenance break.
 */
#include "boot/login/LoginSteps.h"

#include "base/BreakType.h"
#include "base/Format.h"
#include "base/settings/Config.h"
#include "base/settings/GameSetting.h"
#include "boot/login/ConfigFiles.h"
#include "boot/login/MarketData.h"
#include "boot/login/NewVersionUI.h"
#include "boot/login/WhiteListData.h"
#include "boot/service/ServiceKit.h"
#include "core/flow/AppBreak.h"
#include "engine/log/Debug.h"
#include "engine/platform/Platform.h"
#include "net/connection/AppNetwork.h"
#include "net/connection/NetworkManager.h"
#include "ui/message/MessageBoxUI.h"

#include <memory>

namespace {

// The pump on "[Network]" keeps the reactions of the first network start for the whole run,
// so the one AppNetwork lives as long as the pump.
AppNetwork& NetworkReactions() {
    // Made on the first call rather than at program start, so NetworkManager::Inst() is not
    // touched during static initialisation. Later logins get the same object.
    static const std::unique_ptr<AppNetwork> reactions = std::make_unique<AppNetwork>(NetworkManager::Inst());
    return *reactions;
}

}  // namespace

void Login_Init::Enter() {
    scene().UpdateText(999001);
    // The kit setup comes through the scene's services and may be unbound; that is logged, and the
    // login still continues.
    if (const auto& init = scene().services().serviceKitInit) {
        init();
    } else {
        Engine::Debug::LogError("[Login] ServiceKit.Init is not bound: the service kits are not set up");
    }
    GameSetting::Initialize();
    // The network is initialised before the move to CONFIG, and thus well before the CONNECT step
    // uses it.
    NetworkManager::Inst().Initialize(&NetworkReactions());
    // The protocol's callback, also on the first start, whose pump is only made here.
    if (LoginSceneProtocol* protocol = sceneProtocol()) protocol->Initialize(&scene());
    scene().OnMove(LoginSequence::CONFIG);
}

void Login_Config::Enter() {
    LoginScene& owner = scene();
    owner.UpdateText(999001);
    owner.LoadFile(ConfigFiles::CommonUri(), Text::Format("{0}", Config::name), Config::name,
                   [&owner](const std::string& text) {
                       // Assigned even when parsing fails, so a configuration from an earlier
                       // login does not stay behind as if it were the new one.
                       Config::commonConfig = ConfigFiles::ParseCommon(text);
                       if (!Config::commonConfig) return false;
                       // The move is made only with a configuration in place; false tells the
                       // loader that the text was of no use.
                       owner.OnMove(LoginSequence::PLATFORM);
                       return true;
                   });
}

void Login_Platform::Enter() {
    // The step's traces: a normal login is not an error.
    Engine::Debug::Log("##Login_Platform !!! enter");
    scene().UpdateText(999003);
    Engine::Debug::Log(Text::Format("platform : {0}", Config::commonConfig ? Config::commonConfig->platform : ""));
    OnResult();
}

void Login_Platform::OnLogin(int) { OnResult(); }

void Login_Platform::OnGuestLogin() { OnResult(); }

void Login_Platform::OnAgreeTerms() {
    Engine::Debug::Log("##Login_Platform OnAgreeTerms!!! enter");
    OnResult();
}

service::ILogin& Login_Platform::loginKit() const { return ServiceKit::getLogin(); }

// Common end of Enter and the login handlers. Enter calls it at once, so this step waits for no
// input. The setting is written only while it is still true, so later logins do not write it
// again.
void Login_Platform::OnResult() {
    Engine::Debug::Log("##Login_Platform OnResult!!! enter");
    if (GameSetting::GetSetting_Bool(SettingType::FirstStart)) GameSetting::UpdateSetting(SettingType::FirstStart, false);
    scene().OnMove(LoginSequence::SERVICE);
}

void Login_Service::Enter() {
    scene().UpdateText(999004);
    // The step keeps its own copy, so the callbacks that follow all decide on the same values even
    // if Config::commonConfig is replaced.
    cfg = Config::commonConfig;
    if (!cfg) {
        scene().OnError(Text::Format("format error : {0}", Config::name));
        return;
    }
    // Each known value returns from inside the switch; only an unknown one reaches the error after
    // it.
    switch (cfg->service) {
        case CFG::CommonData::Service::RECOMMENDUPDATE: {
            Engine::Ref<LoginScene> owner(&scene());
            // The box may outlive the scene: an answer after it is gone changes nothing.
            auto answer = [owner, this](MsgID id) {
                if (owner) OnRecommendUpdate(id == MsgID::Ok);
            };
            if (!MessageBoxUI::Open(MsgType::OkCancel, std::move(answer), "RECOMMENDUPDATE"))
                Engine::Debug::LogError("[Login] no MessageBoxUI to offer the recommended update");
            return;
        }
        case CFG::CommonData::Service::FORCEUPDATE:
            AppBreak::UpdateBreakType(BreakType::Break_VersionUpdate);
            return;
        case CFG::CommonData::Service::SERVICE:
            CheckMaintance();
            return;
    }
    // A value this client does not know would leave the login standing for ever.
    Engine::Debug::LogError(Text::Format("[Login] unknown service value {0} in the configuration", static_cast<int>(cfg->service)));
    scene().OnError(Text::Format("format error : {0}", Config::name));
}

void Login_Service::OnRecommendUpdate(bool accepted) {
    // Accepting fetches the store address and makes no move, so the login stays in this step.
    // Declining goes on as if no update had been offered.
    if (accepted) {
        scene().LoadNamedFile(cfg->marketJsonName, "market", ConfigFiles::MarketUri,
                              [this](const std::string& text) { return OnMarket(text); });
        return;
    }
    // Declining the update is no way past maintenance.
    CheckMaintance();
}

// Reads cfg without a test, which holds because Enter returns early when it is empty.
void Login_Service::CheckMaintance() {
    if (!cfg->maintance) {
        scene().OnMove(LoginSequence::PATCH_ANALISYS);
        return;
    }
    scene().LoadNamedFile(cfg->whitelistJsonName, "whitelist", ConfigFiles::WhiteListUri,
                          [this](const std::string& text) { return OnWhiteList(text); });
}

// False means only that the list could not be read. An account that is not listed is a normal
// answer: it returns true and moves to MAINTANCE.
bool Login_Service::OnWhiteList(const std::string& text) {
    const auto list = CFG::WhiteListData::Parse(text);
    if (!list) return false;
    std::string uid;
    if (const auto& accountId = scene().services().accountId) {
        uid = accountId();
    } else {
        Engine::Debug::LogError("[Login] IAuth.UID is not bound: no account to find in the whitelist");
    }
    // An empty account id is never looked up, so a player without an id is sent to maintenance
    // whatever the list contains.
    scene().OnMove(!uid.empty() && list->isOK(uid) ? LoginSequence::PATCH_ANALISYS : LoginSequence::MAINTANCE);
    return true;
}

bool Login_Service::OnMarket(const std::string& text) {
    const auto market = CFG::MarketData::Parse(text);
    if (!market) return false;
    const std::string uri = market->getUri(ServiceKit::getEnv().MarketCode());
    // The address comes from a downloaded file, so it is checked before it is handed to the
    // system. A refused one is only logged and still returns true, because the file itself was
    // readable.
    if (!NewVersionUI::IsOpenableAddress(uri)) {
        Engine::Debug::LogError(Text::Format("[Login] store address \"{0}\" is not a web or store address; not opened", uri));
        return true;
    }
    Engine::Platform::OpenURL(uri);
    return true;
}

// The break takes over from here, so this step makes no move of its own.
void Login_Maintance::Enter() { AppBreak::UpdateBreakType(BreakType::Break_Maintaince); }
