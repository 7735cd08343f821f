#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

namespace Vesk::UI {
class UILabel;
}

// The notice of a failed connection to the game server; a touch returns to login.
class NetworkFailUI : public UIBase {
public:
    NetworkFailUI() = default;
    NetworkFailUI(const NetworkFailUI& other) : UIBase(other), label_Disconnect(other.label_Disconnect), label_Desc(other.label_Desc) {}

    static NetworkFailUI* Open();
    // Hides the open notice, when there is one.
    static void Quit();
    void Close() { SetActive(false); }
    void OnClickTouch();

    void Init() override;

    static inline Engine::Ref<NetworkFailUI> networFailkUI;

    Engine::Ref<Vesk::UI::UILabel> label_Disconnect;
    Engine::Ref<Vesk::UI::UILabel> label_Desc;
};
