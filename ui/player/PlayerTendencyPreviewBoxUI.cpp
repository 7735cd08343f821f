/*
 * Fills the tool tip that shows a previewed node with the points needed to develop up to it, and
 * sends the request for the whole line. The node icon opens the tip, calls SetPackets and then
 * Apply, which stores the shared SetInfo and draws it. A tap on develop sends the card and the
 * selected node; the answer calls Adjust again, so cost and button follow the new state. The
 * tree's zoom is turned back on when the box is disabled.
 */
#include "ui/player/PlayerTendencyPreviewBoxUI.h"

#include "base/Format.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "club/card/PlayerBase.h"
#include "club/tendency/IPlayerTendencyNode.h"
#include "club/tendency/PlayerTendencyBase.h"
#include "club/tendency/PlayerTendencySetInfo.h"
#include "club/tendency/TendencyUtility.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tables/Utility.h"
#include "tables/progression/TendencyListTBL.h"
#include "ui/framework/UIUtil.h"
#include "ui/overlay/ToolTipUI.h"
#include "ui/player/PlayerTendencyBoxUI.h"

VESK_COMPONENT(PlayerTendencyPreviewBoxUI, "PlayerTendencyPreviewBoxUI", UIBaseTooltip) {
    f.Field("label_NodeDesc", &PlayerTendencyPreviewBoxUI::label_NodeDesc);
    f.Field("label_EffectTitle", &PlayerTendencyPreviewBoxUI::label_EffectTitle);
    f.Field("label_EffectDesc", &PlayerTendencyPreviewBoxUI::label_EffectDesc);
    f.Field("label_RatingValue", &PlayerTendencyPreviewBoxUI::label_RatingValue);
    f.Field("label_NeedPoint", &PlayerTendencyPreviewBoxUI::label_NeedPoint);
    f.Field("button_Develop", &PlayerTendencyPreviewBoxUI::button_Develop);
}

namespace {

constexpr Net::PROTOCOL_TYPE PreviewAnswerLineNew = Net::PROTOCOL_TYPE::A_PLAYER_TENDENCY_LINE_NEW;
constexpr int PreviewRatingString = 1102005;
constexpr int PreviewStatTitleString = 1102006;
constexpr int PreviewStuffTitleString = 1102007;
constexpr int PreviewPointDescString = 1102016;
constexpr int PreviewDevelopString = 1102017;
constexpr int PreviewRatingDescString = 1102018;
constexpr int EnoughColor = 11;
constexpr int ShortColor = 6;

// Registers both handlers by name during static initialisation; the bool is there only to make the
// lambda run.
[[maybe_unused]] const bool previewMethods = [] {
    Engine::Methods<PlayerTendencyPreviewBoxUI>::Register("OnClickDevelop", &PlayerTendencyPreviewBoxUI::OnClickDevelop);
    Engine::Methods<PlayerTendencyPreviewBoxUI>::Register("Close", &PlayerTendencyPreviewBoxUI::Close);
    return true;
}();

}  // namespace

void PlayerTendencyPreviewBoxUI::Init() {
    // The base tool tip is set up first; the three labels filled after it do not depend on a node.
    UIBaseTooltip::Init();
    UIUtil::SetText(gameObject(), "Label_TendencyPointDesc", PreviewPointDescString);
    UIUtil::SetText(gameObject(), "Label_Develop", PreviewDevelopString);
    UIUtil::SetText(gameObject(), "Label_RatingDesc", PreviewRatingDescString);
}

void PlayerTendencyPreviewBoxUI::SetPackets(const Packets& links) {
    // Links given while already registered are ignored, so the answer handler is not added twice.
    if (registered_) return;
    packetEvent = links;
    Engine::Ref<PlayerTendencyPreviewBoxUI> self(this);
    // Only redraws and does not close the box. The Ref is checked first, so a late answer does not
    // reach a box that is gone.
    packetEvent.answers.On(PreviewAnswerLineNew, [self] {
        if (auto* box = self.get()) box->Adjust();
    });
    // A failed link leaves this false, and the next SetPackets tries again.
    registered_ = packetEvent.answers.linked();
}

void PlayerTendencyPreviewBoxUI::Clear() {
    // Clears the answers only if they were linked, then lowers the flag so that the box can be
    // linked anew.
    if (registered_) packetEvent.answers.Clear();
    registered_ = false;
    UIBaseTooltip::Clear();
}

bool PlayerTendencyPreviewBoxUI::Shuts() {
    UIBaseTooltip::Shuts();
    SetActive(false);
    return true;
}

// The other half of the zoom switch that the node icon turns off after opening the tip. Removing
// it would leave the tree without zoom after the preview.
void PlayerTendencyPreviewBoxUI::OnDisable() { PlayerTendencyBoxUI::ActiveTendencyUIZoom(true); }

void PlayerTendencyPreviewBoxUI::Apply(PlayerTendency::SetInfo* info) {
    setInfo = info;
    Adjust();
}

void PlayerTendencyPreviewBoxUI::Adjust() {
    // With no selection the texts and the button keep their last state.
    if (!setInfo || !setInfo->selNode) return;
    const IPlayerTendencyNode* node = setInfo->selNode;
    const PlayerTendencyNodeData* row = node->nodeData();
    // A missing table row falls back to string id 0 and a rating of 0.
    UIUtil::SetText(label_NodeDesc.get(), Manage::Utility::GetString(row ? row->nodeDescID : 0));
    UIUtil::SetText(label_EffectTitle.get(), Manage::TendencyUtility::IsTendecyStatType(node) ? PreviewStatTitleString : PreviewStuffTitleString);
    UIUtil::SetText(label_EffectDesc.get(), Manage::Utility::GetString(row ? row->rangeDesc : 0));
    UIUtil::SetText(label_RatingValue.get(), PreviewRatingString, row ? row->rating : 0);
    // The cost is asked of the SetInfo, not of the node alone, so it must not be replaced by the
    // node's own developPoint.
    const int need = setInfo->developPoint();
    const PlayerTendencyBase* tree = setInfo->tendencyBase();
    const bool enough = tree && tree->IsEnoughPoint(need);
    UIUtil::SetText(label_NeedPoint.get(), Text::Format("{0:n0}", need));
    // Colour and button take the same flag, so they agree: if IsEnoughPoint refuses the cost, the
    // number gets ShortColor and the button is disabled.
    UIUtil::SetColor(label_NeedPoint.get(), enough ? EnoughColor : ShortColor);
    if (button_Develop) button_Develop->SetInteractable(enough);
}

void PlayerTendencyPreviewBoxUI::OnClickDevelop() {
    // The player and the node are both read for the request, so a tap without either ends here.
    if (!setInfo || !setInfo->player || !setInfo->selNode) return;
    if (!packetEvent.sendPlayerTendencyLineNew) {
        Engine::Debug::LogError("[PlayerTendencyPreviewBoxUI] sendPlayerTendencyLineNew is not linked");
        return;
    }
    packetEvent.sendPlayerTendencyLineNew(setInfo->player->uniqueID(), setInfo->selNode->nodeNo());
    // Comes after the send because the request still reads the selection. It is not reached when
    // the sender is missing, so that case leaves the tool tip as it is.
    ToolTipUI::Restore();
}
