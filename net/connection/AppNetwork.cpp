/*
 * Answers network events by loading a scene, setting a break type or opening or closing an overlay
 * or message box; nothing is stored between events.
 */
#include "net/connection/AppNetwork.h"

#include "core/flow/AppBreak.h"
#include "core/flow/AppScene.h"
#include "net/connection/NetworkUI.h"
#include "ui/message/MessageBoxUI.h"

void AppNetwork::OnReStart() { AppScene::Load(SceneType::LoginScene, true); }

void AppNetwork::OnBreakGamePlay() {
    // Only a running game is broken off; in another scene the event has no effect and the player
    // stays there.
    if (AppScene::sceneType() == SceneType::GamePlayScene) AppScene::Load(SceneType::LobbyScene, false);
}

void AppNetwork::OnConnectFail(Net::SERVER_TYPE) { AppBreak::UpdateBreakType(BreakType::Break_NetworkConnectError); }

void AppNetwork::OnDisconnect(Net::SERVER_TYPE err_svr) {
    NetworkUI::Open(network_, err_svr, NetworkUI::NETWORK_ERROR_TYPE::E_DISCONNECTED);
}

void AppNetwork::OnReconnected() { NetworkUI::Quit(); }

void AppNetwork::OnPacketLock() { AppBreak::UpdateBreakType(BreakType::Break_NetworkDelay); }

void AppNetwork::OnException(const std::string& msg) { MessageBoxUI::Open(MsgType::Ok, std::string_view(msg), "Exception"); }
