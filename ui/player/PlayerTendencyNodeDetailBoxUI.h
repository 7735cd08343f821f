/*
 * Declares the box that develops one node, together with the packet links it is given. The caller
 * supplies a SetInfo, the send functions and a close callback through OpenBox; Apply stores the
 * SetInfo and Adjust redraws from it.
 */
#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/ScreenAnswers.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIBase.h"

#include <functional>

namespace Engine {
class Button;
class Text;
}
namespace PlayerTendency {
class SetInfo;
}
namespace Unit {
class UnitPlayerTendencyNodeUI;
}

// Develops the selected node of a tree whose prerequisites are complete, one step at a time.
class PlayerTendencyNodeDetailBoxUI : public UIBase {
public:
    struct NodeDescInfoUI {
        Engine::Ref<Unit::UnitPlayerTendencyNodeUI> unitPlayerTendencyNode;
        Engine::Ref<Engine::Text> label_NodePoint;
    };
    struct NodeEffectInfoUI {
        Engine::Ref<Engine::Text> label_EffectTitle;
        Engine::Ref<Engine::GameObject> statRoot;
        Engine::Ref<Engine::Text> label_StatDesc;
        Engine::Ref<Engine::Text> label_currStat;
        Engine::Ref<Engine::Text> label_nextStat;
        Engine::Ref<Engine::GameObject> stuffRoot;
        Engine::Ref<Engine::Text> label_StuffDesc;
    };
    struct Packets {
        // Used for a node that is not developed yet; the other sender serves one that is. Either
        // may be empty, which is checked before the call.
        std::function<bool(int cardID, int nodeNo)> sendPlayerTendencyNew;
        std::function<bool(int cardID, int nodeNo)> sendPlayerTendencyLevelUp;
        ScreenAnswers answers{UI::PlayerTendencyNodeDetailBoxUI};
    };

    static PlayerTendencyNodeDetailBoxUI* OpenBox(PlayerTendency::SetInfo* setInfo, const Packets& packets,
                                                  std::function<void(bool)> onClose);
    static void OnClose();

    void Init() override;
    void Clear() override;
    bool Shuts() override;
    // Registers the answers once per set of links.
    void SetPackets(const Packets& links);
    void Apply(PlayerTendency::SetInfo* info);
    // Safe to call again at any time after Apply; an incomplete selection only disables the
    // button.
    void Adjust();
    void OnClickNodeDevalopOK();
    void Close();
    bool IsValid() const;

    NodeDescInfoUI uiNodeDescInfo;
    NodeEffectInfoUI uiNodeEffectInfo;
    Engine::Ref<Engine::Text> label_RatingValue;
    Engine::Ref<Engine::Button> button_DevelopOK;
    std::function<void(bool)> onClickClose;
    // Not owned: it has to outlive its use here, since Close and Adjust both read through it.
    PlayerTendency::SetInfo* setInfo = nullptr;
    Packets packets;

private:
    void OnDeveloped();
    // True while the answers are linked; SetPackets ignores new links during that time and Clear
    // lowers it.
    bool registered_ = false;
};
