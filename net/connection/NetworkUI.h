#pragma once

#include "base/EnumNames.h"
#include "engine/object/Ref.h"
#include "base/net/SERVER_TYPE.h"
#include "ui/framework/UIBase.h"

class NetworkManager;

namespace Vesk::UI {
class UILabel;
}

// The overlay of a lost server connection; a touch starts the reconnection of that server on
// the manager it was opened with.
class NetworkUI : public UIBase {
public:
    VESK_ENUM_NESTED(NETWORK_ERROR_TYPE, int, (E_NONE, 0), (E_DISCONNECTED, 1), (E_CONNECT_FAIL, 2))

    NetworkUI() = default;
    NetworkUI(const NetworkUI& other)
        : UIBase(other),
          error_type(other.error_type),
          error_svr(other.error_svr),
          label_Disconnect(other.label_Disconnect),
          label_Desc(other.label_Desc),
          network_(other.network_) {}

    static NetworkUI* Open(NetworkManager& network, Net::SERVER_TYPE server, NETWORK_ERROR_TYPE type);
    // Hides the open overlay, when there is one.
    static void Quit();
    void Apply(Net::SERVER_TYPE server, NETWORK_ERROR_TYPE type);
    void Close() { SetActive(false); }
    // Only a lost connection of a server not already reconnecting starts a reconnection.
    void OnClickTouch();

    void Init() override;
    bool Shuts() override { return false; }

    static inline Engine::Ref<NetworkUI> networkUI;

    NETWORK_ERROR_TYPE error_type = NETWORK_ERROR_TYPE::E_NONE;
    Net::SERVER_TYPE error_svr = Net::SERVER_TYPE::SERVER_MAX;
    Engine::Ref<Vesk::UI::UILabel> label_Disconnect;
    Engine::Ref<Vesk::UI::UILabel> label_Desc;

private:
    NetworkManager* network_ = nullptr;
};
