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
    NetworkFailUI(const NetworkFailUI& other) : UIBase(other), label_Title(other.label_Title), label_Desc(other.label_Desc) {}

    static NetworkFailUI* Open();
    void OnClickTouch();

    void Init() override;

    static inline Engine::Ref<NetworkFailUI> failUI;

    Engine::Ref<Vesk::UI::UILabel> label_Title;
    Engine::Ref<Vesk::UI::UILabel> label_Desc;
};
