/*
 * Shows the overlay for a lost connection and turns a touch on it into a reconnect. Open stores
 * the manager, server and error type on the overlay, and OnClickTouch later reads all three to
 * decide whether to act. The static networkUI reference lets Quit hide the overlay without the
 * caller holding it.
 */
#include "net/connection/NetworkUI.h"

#include "base/Format.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "net/connection/NetworkManager.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"
#include "ui/toolkit/UILabel.h"

VESK_COMPONENT(NetworkUI, "NetworkUI", UIBase) {
    f.Field("label_Disconnect", &NetworkUI::label_Disconnect);
    f.Field("label_Desc", &NetworkUI::label_Desc);
}

namespace {
[[maybe_unused]] const bool networkMethods =
    (Engine::Methods<NetworkUI>::Register("OnClickTouch", &NetworkUI::OnClickTouch), true);
}  // namespace

NetworkUI* NetworkUI::Open(NetworkManager& network, Net::SERVER_TYPE server, NETWORK_ERROR_TYPE type) {
    NetworkUI* overlay = MainUI::ActiveUI<NetworkUI>(eUIRootType::Overlay, UI::NetworkUI,
                                                     UIResc("Common/Network", "NetworkUI"), 1000, true, false);
    // Stored even when null, so that Quit does not act on an earlier overlay.
    networkUI = overlay;
    if (overlay) {
        overlay->network_ = &network;
        overlay->Apply(server, type);
    }
    return overlay;
}

void NetworkUI::Quit() {
    if (networkUI) networkUI->Close();
}

void NetworkUI::Apply(Net::SERVER_TYPE server, NETWORK_ERROR_TYPE type) {
    error_type = type;
    error_svr = server;
}

void NetworkUI::Init() {
    UIBase::Init();
    UIUtil::SetText(label_Disconnect.get(), 900959);
    UIUtil::SetText(label_Desc.get(), 999012);
}

void NetworkUI::OnClickTouch() {
    if (error_type != NETWORK_ERROR_TYPE::E_DISCONNECTED) return;
    if (!network_) {
        Engine::Debug::LogError(Text::Format("NetworkUI: no NetworkManager to reconnect {0}", error_svr));
        return;
    }
    // A second touch while the reconnection runs would open a second connection.
    if (network_->IsReconnect(error_svr)) return;
    Engine::Debug::LogWarning(Text::Format("##Network Reconnect {0} Try!", error_svr));
    // The mark is set before the connect: IsReconnect then blocks a second touch, and
    // g_NetManager::OnConnectResult reads it to resume the session instead of calling the connect
    // callback.
    network_->Reconnect(error_svr, true);
    network_->ConnectToServerEx(nullptr, error_svr);
}
