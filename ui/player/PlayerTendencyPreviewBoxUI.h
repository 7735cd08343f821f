#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/ScreenAnswers.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIBaseTooltip.h"

#include <functional>

namespace Engine {
class Button;
class Text;
}
namespace PlayerTendency {
class SetInfo;
}

// The tool tip of a selected node with missing prerequisites: develops the whole path at once.
class PlayerTendencyPreviewBoxUI : public UIBaseTooltip {
public:
    struct Packets {
        std::function<bool(int cardID, int nodeNo)> sendPlayerTendencyLineNew;
        ScreenAnswers answers{UI::PlayerTendencyPreviewBoxUI};
    };

    void Init() override;
    void Clear() override;
    bool Shuts() override;
    void OnDisable() override;
    // Registers the answer once per set of links.
    void SetPackets(const Packets& links);
    void Apply(PlayerTendency::SetInfo* info);
    void Adjust();
    void OnClickDevelop();
    void Close() { SetActive(false); }

    Engine::Ref<Engine::Text> label_NodeDesc;
    Engine::Ref<Engine::Text> label_EffectTitle;
    Engine::Ref<Engine::Text> label_EffectDesc;
    Engine::Ref<Engine::Text> label_RatingValue;
    Engine::Ref<Engine::Text> label_NeedPoint;
    Engine::Ref<Engine::Button> button_Develop;
    PlayerTendency::SetInfo* setInfo = nullptr;
    Packets packetEvent;

private:
    bool registered_ = false;
};
