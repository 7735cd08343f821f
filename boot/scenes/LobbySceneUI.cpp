/*
 * Drives the lobby screen's name field and buttons. Init registers a refresh that resets the name
 * area from UserInfo, OnEndInput takes over typed text, and the click methods either call the
 * callbacks set from outside or open the roster box and the campaign directly. The screen sends no
 * request of its own for a name change.
 */
#include "boot/scenes/LobbySceneUI.h"

#include "club/account/UserInfo.h"
#include "core/bindings/RosterPackets.h"
#include "core/flow/AppScene.h"
#include "core/flow/SubSceneFrame.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/InputField.h"
#include "ui/framework/RefreshUI.h"
#include "ui/framework/UIUtil.h"
#include "ui/toolkit/UIButton.h"
#include "ui/toolkit/UILabel.h"

VESK_COMPONENT(LobbySceneUI, "LobbySceneUI", UIBase) {
    f.Field("inputFieid", &LobbySceneUI::inputFieid);
    f.Field("label_Before", &LobbySceneUI::label_Before);
    f.Field("label_After", &LobbySceneUI::label_After);
    f.Field("btn_UserName", &LobbySceneUI::btn_UserName);
}

namespace {
// Runs during static initialisation and makes the methods callable by name. The strings are the
// lookup keys, so renaming a method must not change them unless their users change too. The comma
// chain ends in true only to give the constant a value.
[[maybe_unused]] const bool lobbyMethods =
    (Engine::Methods<LobbySceneUI>::Register("OnEndInput", &LobbySceneUI::OnEndInput),
     Engine::Methods<LobbySceneUI>::Register("OnClickUserNameChange", &LobbySceneUI::OnClickUserNameChange),
     Engine::Methods<LobbySceneUI>::Register("OnClickGameStart", &LobbySceneUI::OnClickGameStart),
     Engine::Methods<LobbySceneUI>::Register("OnClickDisconnect", &LobbySceneUI::OnClickDisconnect),
     Engine::Methods<LobbySceneUI>::Register("OnClickRosterChange", &LobbySceneUI::OnClickRosterChange),
     Engine::Methods<LobbySceneUI>::Register("OnClickCampaign", &LobbySceneUI::OnClickCampaign), true);
}  // namespace

void LobbySceneUI::Init() {
    UIBase::Init();
    // The registered callback can outlive this screen, hence the Ref; OnDestroy removes it under
    // the same key.
    Engine::Ref<LobbySceneUI> self(this);
    RefreshUI::Register(RefreshKey, RefreshType::RefrashUserName, [self] {
        if (self) self->RefrashUserNameUI();
    });
    RefrashUserNameUI();
}

void LobbySceneUI::OnDestroy() { RefreshUI::Remove(RefreshKey); }

void LobbySceneUI::RefrashUserNameUI() {
    Engine::Debug::Log("RefrashUserNameUI");
    if (inputFieid) inputFieid->SetText("");
    userName = UserInfo::accountName();
    // The name now equals the account's, so there is nothing to change yet.
    if (btn_UserName) btn_UserName->SetInteractable(false);
    UIUtil::SetText(label_Before.get(), std::string_view(userName));
    UIUtil::SetText(label_After.get(), std::string_view());
}

void LobbySceneUI::OnEndInput() {
    userName = inputFieid ? inputFieid->text() : std::string();
    // With account name "Ace", typing "Ace" leaves the button off and "Bolt" turns it on.
    if (btn_UserName) btn_UserName->SetInteractable(userName != UserInfo::accountName());
}

void LobbySceneUI::OnClickUserNameChange() {
    if (onUserNameChange) onUserNameChange(userName);
}

void LobbySceneUI::OnClickGameStart() {
    if (onGameStart) onGameStart();
}

void LobbySceneUI::OnClickDisconnect() {
    if (onDisconnect) onDisconnect();
}

void LobbySceneUI::OnClickRosterChange() { RosterPackets::OpenChangeBox(); }

void LobbySceneUI::OnClickCampaign() {
    AppScene::Load(SceneType::CampaignScene, static_cast<int>(CampaignSubSceneType::Chapter), false);
}
