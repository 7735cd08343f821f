/*
 * Declares the four parts of a drawn tendency tree: the list holds the items, an item holds one
 * icon, and an icon holds its lines. Each part keeps a raw pointer to the same SetInfo, received
 * through Apply, and draws in Adjust. Nodes are passed around as const pointers, so these classes
 * read them and leave changes to the handler behind onClickNode.
 */
#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "tables/progression/PrevNodeDataList.h"
#include "ui/framework/UIBase.h"

#include <array>
#include <functional>
#include <vector>

namespace Engine {
class Image;
class Text;
}
namespace PlayerTendency {
class SetInfo;
}
namespace Unit {
class UnitPlayerUI;
}
class IPlayerTendencyNode;
class ToolTipUI;

using OnClickTendencyNode = std::function<void(const IPlayerTendencyNode*)>;

// The line from a node towards its prerequisite in one clock direction.
class PlayerTendencyNodeLineUI : public UIBase {
public:
    using UIBase::Init;
    // This overload would hide the base class's Init, so the using declaration above brings it
    // back into view.
    void Init(PlayerTendency::NodeLineDirectType direction);
    void Apply(PlayerTendency::SetInfo* info, const IPlayerTendencyNode* root, const PlayerTendency::PrevNodeDataList& links);
    void Adjust();

    Engine::Ref<Engine::Image> sprite_LineOff;
    Engine::Ref<Engine::Image> sprite_LinePreview;
    Engine::Ref<Engine::Image> sprite_LineComplete;
    PlayerTendency::SetInfo* setInfo = nullptr;
    // Max stands until Init assigns a real direction.
    PlayerTendency::NodeLineDirectType type = PlayerTendency::NodeLineDirectType::Max;
    // Survives an Apply whose links have no entry for this direction.
    int prevNodeNo = 0;
    const IPlayerTendencyNode* rootNode = nullptr;

private:
    const IPlayerTendencyNode* PrevNode();
    // Cache for PrevNode, emptied by Apply.
    const IPlayerTendencyNode* prevNode_ = nullptr;
};

// The icon of one node: frame, pips, picture, tier badge and the lines to its prerequisites.
class PlayerTendencyNodeIconUI : public UIBase {
public:
    struct NodeBackGroudUI {
        Engine::Ref<Engine::Image> sprite_NodeBG;
        Engine::Ref<Engine::Image> sprite_MaskBG;
        Engine::Ref<Engine::Image> sprite_DevelopBG;
        Engine::Ref<Engine::Image> sprite_SelectedBG;
        Engine::Ref<Engine::Image> sprite_PreviewBG;
        // Copies of the icon's own two pointers, set together with them in the icon's Apply;
        // changing just one set would make frame and picture disagree.
        PlayerTendency::SetInfo* setInfo = nullptr;
        const IPlayerTendencyNode* node = nullptr;
        void Reset();
        void Adjust();
    };
    struct NodePointGroupUI {
        Engine::Ref<Engine::GameObject> root;
        Engine::Ref<Engine::Image> sprite_PointON;
        // Position in uiNodePoints, counted from 0 and filled in by Init.
        int slotIndex = 0;
    };

    void Init() override;
    void Apply(PlayerTendency::SetInfo* info, const IPlayerTendencyNode* shown);
    // Separate from Apply, and must follow it, because the lines take the setInfo stored there.
    void SetNodeLines(const IPlayerTendencyNode* shown);
    void Adjust();
    // Tap: selects the node again from scratch, hands it on, then the preview tool tip.
    void OnClickNode();
    void PreviewBox();

    OnClickTendencyNode onClickNode;
    // Hides rootIcon even when a node is set; the rest of Adjust still runs.
    bool isNone = false;
    Engine::Ref<Engine::GameObject> rootIcon;
    NodeBackGroudUI uiNodeBG;
    Engine::Ref<Engine::Image> sprite_NodeIcon;
    Engine::Ref<Engine::Image> sprite_NodeLevel;
    std::vector<NodePointGroupUI> uiNodePoints;
    // Index equals direction, so an unused direction needs an empty entry, not a shorter list.
    std::vector<Engine::Ref<PlayerTendencyNodeLineUI>> uiNodeLines;
    // Null when this icon has not opened a tip or has closed it by a second tap.
    ToolTipUI* uiToolTip = nullptr;
    PlayerTendency::SetInfo* setInfo = nullptr;
    const IPlayerTendencyNode* node = nullptr;
};

// One node placed by hand in a tree's layout: which node the place shows.
class PlayerTendencyNodeItemUI : public UIBase {
public:
    struct TestIconUI {
        Engine::Ref<Engine::GameObject> root;
        Engine::Ref<Engine::Image> sprite_BG;
        Engine::Ref<Engine::Text> label_NodeNo;
    };

    void Init() override;
    // Stores the pointer only; Adjust has to follow for the node to be found and drawn.
    void Apply(PlayerTendency::SetInfo* info) { setInfo = info; }
    void Adjust();
    const IPlayerTendencyNode* Node();

    int tendencyID = 0;
    int nodeNo = 0;
    OnClickTendencyNode onClickNode;
    PlayerTendency::SetInfo* setInfo = nullptr;
    // Empty until the first Adjust that finds a node, so code that uses it has to check it.
    Engine::Ref<PlayerTendencyNodeIconUI> uiNodeIcon;
    TestIconUI uiTest;

private:
    const IPlayerTendencyNode* node_ = nullptr;
};

// The root of a tree's layout asset: the card and the placed nodes.
class PlayerTendencyNodeListUI : public UIBase {
public:
    struct PlayerNodeUI {
        Engine::Ref<Unit::UnitPlayerUI> unit_Player;
        Engine::Ref<Engine::Image> sprite_TeamBG;
    };

    void Init() override;
    void Apply(PlayerTendency::SetInfo* info);
    void Adjust();

    OnClickTendencyNode onClickNode;
    PlayerNodeUI uiPlayerNode;
    // Filled by Init and not owned by this vector; before Init it is empty, and Apply would then
    // draw no nodes.
    std::vector<PlayerTendencyNodeItemUI*> lstNodeItems;
    PlayerTendency::SetInfo* setInfo = nullptr;
};
