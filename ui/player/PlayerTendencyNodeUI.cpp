/*
 * Draws a tendency tree from a layout with hand-placed nodes and passes taps upwards. Apply on the
 * list hands one shared SetInfo to each item; an item looks up its node, creates its icon when
 * first needed, and the icon draws the frame, pips, pictures and lines. Taps travel the other way,
 * from icon to item to list, through onClickNode. Init has to come before Apply, because it finds
 * the items and numbers the pips and line directions. Selection and preview state live in the
 * SetInfo, so a change there shows only after the next Adjust.
 */
#include "ui/player/PlayerTendencyNodeUI.h"

#include "base/SpriteAtlasType.h"
#include "club/card/PlayerBase.h"
#include "club/teambuff/TeamBuffUtility.h"
#include "club/tendency/IPlayerTendencyNode.h"
#include "club/tendency/PlayerTendencySetInfo.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/progression/TendencyListTBL.h"
#include "base/Format.h"
#include "ui/framework/UIResc.h"
#include "ui/framework/UIUtil.h"
#include "ui/overlay/ToolTipUI.h"
#include "ui/player/PlayerTendencyBoxUI.h"
#include "ui/player/PlayerTendencyPreviewBoxUI.h"
#include "ui/units/UnitPlayerUI.h"

#include <string>

using PlayerTendency::NodeLineDirectType;

VESK_COMPONENT(PlayerTendencyNodeLineUI, "PlayerTendencyNodeLineUI", UIBase) {
    f.Field("sprite_LineOff", &PlayerTendencyNodeLineUI::sprite_LineOff);
    f.Field("sprite_LinePreview", &PlayerTendencyNodeLineUI::sprite_LinePreview);
    f.Field("sprite_LineComplete", &PlayerTendencyNodeLineUI::sprite_LineComplete);
}

VESK_TYPE(PlayerTendencyNodeIconUI::NodeBackGroudUI, "PlayerTendencyNodeIconUI.NodeBackGroudUI", void) {
    using T = PlayerTendencyNodeIconUI::NodeBackGroudUI;
    f.Field("sprite_NodeBG", &T::sprite_NodeBG);
    f.Field("sprite_MaskBG", &T::sprite_MaskBG);
    f.Field("sprite_DevelopBG", &T::sprite_DevelopBG);
    f.Field("sprite_SelectedBG", &T::sprite_SelectedBG);
    f.Field("sprite_PreviewBG", &T::sprite_PreviewBG);
}

VESK_TYPE(PlayerTendencyNodeIconUI::NodePointGroupUI, "PlayerTendencyNodeIconUI.NodePointGroupUI", void) {
    f.Field("root", &PlayerTendencyNodeIconUI::NodePointGroupUI::root);
    f.Field("sprite_PointON", &PlayerTendencyNodeIconUI::NodePointGroupUI::sprite_PointON);
}

// uiNodePoints and uiNodeLines are registered as whole lists, and their order matters: Init
// derives slot numbers and directions from it.
VESK_COMPONENT(PlayerTendencyNodeIconUI, "PlayerTendencyNodeIconUI", UIBase) {
    f.Field("isNone", &PlayerTendencyNodeIconUI::isNone);
    f.Field("rootIcon", &PlayerTendencyNodeIconUI::rootIcon);
    f.Field("uiNodeBG", &PlayerTendencyNodeIconUI::uiNodeBG);
    f.Field("sprite_NodeIcon", &PlayerTendencyNodeIconUI::sprite_NodeIcon);
    f.Field("sprite_NodeLevel", &PlayerTendencyNodeIconUI::sprite_NodeLevel);
    f.Field("uiNodePoints", &PlayerTendencyNodeIconUI::uiNodePoints);
    f.Field("uiNodeLines", &PlayerTendencyNodeIconUI::uiNodeLines);
}

VESK_TYPE(PlayerTendencyNodeItemUI::TestIconUI, "PlayerTendencyNodeItemUI.TestIconUI", void) {
    f.Field("root", &PlayerTendencyNodeItemUI::TestIconUI::root);
    f.Field("sprite_BG", &PlayerTendencyNodeItemUI::TestIconUI::sprite_BG);
    f.Field("label_NodeNo", &PlayerTendencyNodeItemUI::TestIconUI::label_NodeNo);
}

// tendencyID and nodeNo are fields of the placed item and are the key with which it finds its
// node.
VESK_COMPONENT(PlayerTendencyNodeItemUI, "PlayerTendencyNodeItemUI", UIBase) {
    f.Field("tendencyID", &PlayerTendencyNodeItemUI::tendencyID);
    f.Field("nodeNo", &PlayerTendencyNodeItemUI::nodeNo);
    f.Field("uiTest", &PlayerTendencyNodeItemUI::uiTest);
}

VESK_TYPE(PlayerTendencyNodeListUI::PlayerNodeUI, "PlayerTendencyNodeListUI.PlayerNodeUI", void) {
    f.Field("unit_Player", &PlayerTendencyNodeListUI::PlayerNodeUI::unit_Player);
    f.Field("sprite_TeamBG", &PlayerTendencyNodeListUI::PlayerNodeUI::sprite_TeamBG);
}

VESK_COMPONENT(PlayerTendencyNodeListUI, "PlayerTendencyNodeListUI", UIBase) {
    f.Field("uiPlayerNode", &PlayerTendencyNodeListUI::uiPlayerNode);
}

namespace {

constexpr const char* NormalFrame = "PF_PNL_NOR_001";
constexpr const char* SpecialFrame = "PF_PNL_SP_001";

[[maybe_unused]] const bool nodeIconMethods = [] {
    Engine::Methods<PlayerTendencyNodeIconUI>::Register("OnClickNode", &PlayerTendencyNodeIconUI::OnClickNode);
    return true;
}();

// Compares by tendency id and node number, not by address, so two objects describing the same node
// count as the same selection. A null on either side means not selected.
bool IsSelected(const PlayerTendency::SetInfo* info, const IPlayerTendencyNode* node) {
    return info && node && info->selNode && info->selNode->Equals(node->tendencyID(), node->nodeNo());
}

}  // namespace

// Line

void PlayerTendencyNodeLineUI::Init(NodeLineDirectType direction) {
    UIBase::Init();
    type = direction;
}

// The links are read only during this call; afterwards the line keeps just the number.
void PlayerTendencyNodeLineUI::Apply(PlayerTendency::SetInfo* info, const IPlayerTendencyNode* root,
                                     const PlayerTendency::PrevNodeDataList& links) {
    setInfo = info;
    rootNode = root;
    // Without a link in this direction the line keeps the number it had.
    if (const PlayerTendency::PrevNodeData* link = links.Get(type)) prevNodeNo = link->prevNodeNo;
    // Drops the cached node so that the next PrevNode looks it up in the SetInfo just stored.
    prevNode_ = nullptr;
}

// Looks the prerequisite up by number and keeps the result while it still matches. A changed
// prevNodeNo or tendencyID fails the Equals test and leads to a new lookup.
const IPlayerTendencyNode* PlayerTendencyNodeLineUI::PrevNode() {
    if (!setInfo) return nullptr;
    if (prevNode_ && prevNode_->Equals(setInfo->tendencyID, prevNodeNo)) return prevNode_;
    prevNode_ = setInfo->GetNode(setInfo->tendencyID, prevNodeNo);
    return prevNode_;
}

// A line with no prerequisite node, or with no root, is hidden. A non-null prev also proves that
// setInfo is set, which the preview test below relies on.
void PlayerTendencyNodeLineUI::Adjust() {
    const IPlayerTendencyNode* prev = PrevNode();
    const bool shown = prev && rootNode;
    SetActive(shown);
    if (!shown) return;
    const bool complete = prev->isComplete();
    // Both ends must be in the preview, whereas completion looks at the prerequisite alone.
    // Complete and preview can therefore be lit together; the off sprite shows only when neither
    // holds.
    const bool preview = setInfo->IsPreviewNode(prev) && setInfo->IsPreviewNode(rootNode);
    UIUtil::SetActive(sprite_LineComplete.get(), complete);
    UIUtil::SetActive(sprite_LinePreview.get(), preview);
    UIUtil::SetActive(sprite_LineOff.get(), !complete && !preview);
}

// Icon

void PlayerTendencyNodeIconUI::NodeBackGroudUI::Reset() {
    // Leaves the mask and develop sprites alone; Adjust sets those from the node's points.
    UIUtil::SetActive(sprite_NodeBG.get(), true);
    UIUtil::SetActive(sprite_SelectedBG.get(), false);
    UIUtil::SetActive(sprite_PreviewBG.get(), false);
}

void PlayerTendencyNodeIconUI::NodeBackGroudUI::Adjust() {
    // Comes before the null check so that an icon without a node does not keep an old selection or
    // preview frame.
    Reset();
    if (!node) return;
    if (const PlayerTendencyNodeData* row = node->nodeData()) {
        // Colour ids other than 1 and 2 leave the frame sprite as it was.
        if (row->nodeColorID == 1) UIUtil::SetSpritePatchImage(sprite_NodeBG.get(), SpriteAtlasType::PlayerTendency, NormalFrame, false);
        if (row->nodeColorID == 2) UIUtil::SetSpritePatchImage(sprite_NodeBG.get(), SpriteAtlasType::PlayerTendency, SpecialFrame, false);
    }
    UIUtil::SetActive(sprite_MaskBG.get(), node->currPoint() <= 0);
    UIUtil::SetActive(sprite_DevelopBG.get(), node->isComplete());
    const bool selected = IsSelected(setInfo, node);
    UIUtil::SetActive(sprite_SelectedBG.get(), selected);
    // Selection wins over preview: a selected node on the preview path shows just the selected
    // frame.
    UIUtil::SetActive(sprite_PreviewBG.get(), setInfo && setInfo->IsPreviewNode(node) && !selected);
}

void PlayerTendencyNodeIconUI::Init() {
    UIBase::Init();
    uiNodeBG.Reset();
    // Without this numbering all slots would stay at 0 and the pips would switch on and off
    // together.
    for (std::size_t i = 0; i < uiNodePoints.size(); ++i) uiNodePoints[i].slotIndex = static_cast<int>(i);
    for (std::size_t i = 0; i < uiNodeLines.size(); ++i) {
        // The position in the list becomes the direction, so reordering the list would draw the
        // lines to the wrong prerequisites. Empty entries are skipped but still use up their
        // position.
        if (uiNodeLines[i]) uiNodeLines[i]->Init(static_cast<NodeLineDirectType>(i));
    }
}

// Only stores the pair, in the icon and in its background, which keeps its own copies. Nothing is
// redrawn until Adjust.
void PlayerTendencyNodeIconUI::Apply(PlayerTendency::SetInfo* info, const IPlayerTendencyNode* shown) {
    setInfo = info;
    node = shown;
    uiNodeBG.setInfo = info;
    uiNodeBG.node = shown;
}

// Call after Apply, since the lines receive the icon's setInfo. A node without a prerequisite list
// leaves the lines with their former data.
void PlayerTendencyNodeIconUI::SetNodeLines(const IPlayerTendencyNode* shown) {
    const PlayerTendency::PrevNodeDataList* links = shown ? shown->prevNodes() : nullptr;
    if (!links) return;
    for (auto& line : uiNodeLines) {
        if (line) line->Apply(setInfo, shown, *links);
    }
}

void PlayerTendencyNodeIconUI::Adjust() {
    UIUtil::SetActive(rootIcon.get(), !isNone && node);
    if (!node) return;
    uiNodeBG.Adjust();
    // Slots count from 0. For a node with 2 of 3 points, slots 0 to 2 are visible, slots 0 and 1
    // are lit, and slot 3 is hidden.
    for (const NodePointGroupUI& pip : uiNodePoints) {
        UIUtil::SetActive(pip.root.get(), pip.slotIndex < node->maxPoint());
        UIUtil::SetActive(pip.sprite_PointON.get(), pip.slotIndex < node->currPoint());
    }
    UIUtil::SetSpritePatchImage(sprite_NodeIcon.get(), SpriteAtlasType::PlayerTendencyIcon, node->iconName(), false);
    // D2 pads the level to two digits after the fixed 0, so level 3 gives PF_LV_003.
    UIUtil::SetSpritePatchImage(sprite_NodeLevel.get(), SpriteAtlasType::PlayerTendency,
                                Text::Format("PF_LV_0{0:D2}", node->nodeLevel()), false);
    for (auto& line : uiNodeLines) {
        if (line) line->Adjust();
    }
}

// The order matters: the old selection is reset, the handler gets the node and may select it, and
// only then does PreviewBox test the selection.
void PlayerTendencyNodeIconUI::OnClickNode() {
    if (setInfo) setInfo->ResetNode();
    if (onClickNode) {
        onClickNode(node);
    } else {
        Engine::Debug::LogError("[PlayerTendencyNodeIconUI] onClickNode is not set");
    }
    PreviewBox();
}

void PlayerTendencyNodeIconUI::PreviewBox() {
    // The tool tip belongs to preview mode and to the node that is selected after the tap.
    if (!setInfo || !setInfo->isPreview() || !IsSelected(setInfo, node)) return;
    // Tapping with the tip still open closes it, so the tap works as a toggle. Returning here
    // keeps the code below from opening it again.
    if (uiToolTip && uiToolTip->gameObject()->activeSelf()) {
        uiToolTip->Close(true);
        uiToolTip = nullptr;
        return;
    }
    uiToolTip = ToolTipUI::Active(gameObject(), UIResc("PlayerTendency/PlayerTendencyPreviewBoxUI"), ToolTipUI::AlignType::UpCenter,
                                  true, false, 1);
    if (!uiToolTip) return;
    for (PlayerTendencyPreviewBoxUI* preview : uiToolTip->gameObject()->GetComponentsInChildren<PlayerTendencyPreviewBoxUI>(true)) {
        // The senders come from the open tree box. Without one the error is logged, yet the
        // preview is still filled so its texts can be read.
        if (const PlayerTendencyPreviewBoxUI::Packets* links = PlayerTendencyBoxUI::PreviewPackets()) {
            preview->SetPackets(*links);
        } else {
            Engine::Debug::LogError("[PlayerTendencyNodeIconUI] no open tree box: the preview cannot send");
        }
        preview->Apply(setInfo);
    }
    // Reached only when a tip has opened; the preview box turns the zoom back on in its OnDisable.
    PlayerTendencyBoxUI::ActiveTendencyUIZoom(false);
}

// Item

void PlayerTendencyNodeItemUI::Init() {
    UIBase::Init();
    UIUtil::SetActive(uiTest.root.get(), false);
    // D3 pads the number to three digits: node 7 is named TendencyNodeNo_007.
    gameObject()->SetName(Text::Format("TendencyNodeNo_{0:D3}", nodeNo));
}

// The stored node is reused while both ids match; changing either one forces a new lookup.
const IPlayerTendencyNode* PlayerTendencyNodeItemUI::Node() {
    if (node_ && node_->Equals(tendencyID, nodeNo)) return node_;
    node_ = setInfo ? setInfo->GetNode(tendencyID, nodeNo) : nullptr;
    return node_;
}

// When no node is found the item returns before creating an icon. The icon is created once and
// kept, so later calls only refresh it.
void PlayerTendencyNodeItemUI::Adjust() {
    const IPlayerTendencyNode* shown = Node();
    if (!shown) return;
    if (!uiNodeIcon) uiNodeIcon = UIUtil::GetPrefab<PlayerTendencyNodeIconUI>(gameObject(), UIResc("PlayerTendency/PlayerTendencyNodeIconUI"));
    if (!uiNodeIcon) return;
    // Apply must precede SetNodeLines, which passes on the icon's setInfo, and both must precede
    // Adjust, which draws from what they stored.
    uiNodeIcon->Apply(setInfo, shown);
    uiNodeIcon->SetNodeLines(shown);
    uiNodeIcon->Adjust();
    // The lambda reads the item's onClickNode at tap time, so the list may set or replace that
    // handler later.
    uiNodeIcon->onClickNode = [this](const IPlayerTendencyNode* tapped) {
        if (onClickNode) onClickNode(tapped);
    };
}

// List

void PlayerTendencyNodeListUI::Init() {
    UIBase::Init();
    // The items are gathered once here; ones added to the layout afterwards would not be drawn or
    // wired.
    lstNodeItems = gameObject()->GetComponentsInChildren<PlayerTendencyNodeItemUI>(true);
    for (PlayerTendencyNodeItemUI* item : lstNodeItems) {
        item->Init();
        item->onClickNode = [this](const IPlayerTendencyNode* tapped) {
            if (onClickNode) onClickNode(tapped);
        };
    }
}

void PlayerTendencyNodeListUI::Apply(PlayerTendency::SetInfo* info) {
    setInfo = info;
    Adjust();
}

void PlayerTendencyNodeListUI::Adjust() {
    for (PlayerTendencyNodeItemUI* item : lstNodeItems) {
        item->Apply(setInfo);
        item->Adjust();
    }
    const PlayerBase* card = setInfo ? setInfo->player.get() : nullptr;
    // The nodes are refreshed even without a card; only the card picture and its team background
    // need one.
    if (!card) return;
    UIUtil::SetSpritePatchImage(uiPlayerNode.sprite_TeamBG.get(), SpriteAtlasType::TeamBuff,
                                TeamBuff::Utility::GetTeamBuffBGName(card->teamGroupTID(), static_cast<int>(card->cardKind())), false);
    if (uiPlayerNode.unit_Player) uiPlayerNode.unit_Player->Apply(card);
}
