#pragma once

#include "base/assets/IAsyncAsset.h"
#include "club/tendency/PlayerTendencySetInfo.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/ScreenAnswers.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIBase.h"
#include "ui/player/PlayerTendencyNodeDetailBoxUI.h"
#include "ui/player/PlayerTendencyPreviewBoxUI.h"
#include "ui/player/PlayerTendencyResetBoxUI.h"

#include <functional>
#include <memory>

namespace Engine {
class Text;
}
class IPlayerTendencyNode;
class PlayerBase;
class PlayerTendencyNodeListUI;
class UIZoomInOut;

// One card's tendency tree as a zoomable map loaded from the tree's own layout; its dialogs
// develop nodes and paths, reset the tree and sum up what the complete nodes give.
class PlayerTendencyBoxUI : public UIBase {
public:
    struct TendencyInfoUI {
        Engine::Ref<Engine::GameObject> root;
        Engine::Ref<Engine::Text> label_CardKind;
        Engine::Ref<Engine::Text> label_TendencyStyle;
        Engine::Ref<Engine::Text> label_TendencyPoint;
    };
    // The game server and the asset loader, handed in by the opener (ui/ sits below them).
    struct Packets {
        ScreenAnswers answers{UI::PlayerTendencyBoxUI};
        PlayerTendencyNodeDetailBoxUI::Packets node;
        PlayerTendencyResetBoxUI::Packets reset;
        PlayerTendencyPreviewBoxUI::Packets preview;
        AsyncAssetMaker makeLoader;
    };

    static PlayerTendencyBoxUI* OpenBox(const std::shared_ptr<PlayerBase>& card, const Packets& packets);
    // The open tree box's zoom, if a box is open.
    static void ActiveTendencyUIZoom(bool active);
    // The open tree box's links for the preview tool tip; null without an open box.
    static const PlayerTendencyPreviewBoxUI::Packets* PreviewPackets();

    void Init() override;
    void Clear() override;
    bool Shuts() override;
    // Registers the answers and makes the loader once per set of links.
    void SetPackets(const Packets& links);
    void Apply(const std::shared_ptr<PlayerBase>& card);
    void Adjust();
    void Close() { SetActive(false); }
    void ActiveUIZoom(bool active);
    void OnClickNode(const IPlayerTendencyNode* node);
    void OnClickResetTendency();
    void OnClickTendencyDetail();

    Engine::Ref<Engine::GameObject> rootNodeList;
    Engine::Ref<UIZoomInOut> uiZoom;
    Engine::Ref<PlayerTendencyNodeListUI> uiNodeList;
    TendencyInfoUI uiTendencyInfo;
    PlayerTendency::SetInfo setInfo;
    Packets packetEvent;
    std::unique_ptr<IAsyncAsset> asyncLoader;

private:
    void DestoryTendency();
    void SetNodeList();
    void OnLayoutLoaded();
    void AdjustInfo();
    bool registered_ = false;
    bool holdingWait_ = false;
};
