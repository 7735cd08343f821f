/*
 * Draws the selected tendency node's points, effect and rating, and sends the request to develop
 * it. OpenBox gets the box, links the packets, stores the close callback and then applies the
 * SetInfo, whose selNode decides what is drawn. A tap sends either the new or the level-up
 * request, and both answers lead to OnDeveloped, which shows a finish message, redraws and closes
 * the box. The SetInfo is shared by raw pointer, so Adjust reads points and selection from it
 * afresh on each call.
 */
#include "ui/player/PlayerTendencyNodeDetailBoxUI.h"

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
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"
#include "ui/message/MessageUI.h"
#include "ui/units/UnitPlayerTendencyNodeUI.h"

#include <string>

// The quoted field names are separate from the C++ members: renaming a member here leaves the
// registered name as it was, and the two must be kept in step by hand.
VESK_TYPE(PlayerTendencyNodeDetailBoxUI::NodeDescInfoUI, "PlayerTendencyNodeDetailBoxUI.NodeDescInfoUI", void) {
    f.Field("unitPlayerTendencyNode", &PlayerTendencyNodeDetailBoxUI::NodeDescInfoUI::unitPlayerTendencyNode);
    f.Field("label_NodePoint", &PlayerTendencyNodeDetailBoxUI::NodeDescInfoUI::label_NodePoint);
}

VESK_TYPE(PlayerTendencyNodeDetailBoxUI::NodeEffectInfoUI, "PlayerTendencyNodeDetailBoxUI.NodeEffectInfoUI", void) {
    f.Field("label_EffectTitle", &PlayerTendencyNodeDetailBoxUI::NodeEffectInfoUI::label_EffectTitle);
    f.Field("statRoot", &PlayerTendencyNodeDetailBoxUI::NodeEffectInfoUI::statRoot);
    f.Field("label_StatDesc", &PlayerTendencyNodeDetailBoxUI::NodeEffectInfoUI::label_StatDesc);
    f.Field("label_currStat", &PlayerTendencyNodeDetailBoxUI::NodeEffectInfoUI::label_currStat);
    f.Field("label_nextStat", &PlayerTendencyNodeDetailBoxUI::NodeEffectInfoUI::label_nextStat);
    f.Field("stuffRoot", &PlayerTendencyNodeDetailBoxUI::NodeEffectInfoUI::stuffRoot);
    f.Field("label_StuffDesc", &PlayerTendencyNodeDetailBoxUI::NodeEffectInfoUI::label_StuffDesc);
}

VESK_COMPONENT(PlayerTendencyNodeDetailBoxUI, "PlayerTendencyNodeDetailBoxUI", UIBase) {
    f.Field("uiNodeDescInfo", &PlayerTendencyNodeDetailBoxUI::uiNodeDescInfo);
    f.Field("uiNodeEffectInfo", &PlayerTendencyNodeDetailBoxUI::uiNodeEffectInfo);
    f.Field("label_RatingValue", &PlayerTendencyNodeDetailBoxUI::label_RatingValue);
    f.Field("button_DevelopOK", &PlayerTendencyNodeDetailBoxUI::button_DevelopOK);
}

namespace {

constexpr Net::PROTOCOL_TYPE NodeDetailAnswerNew = Net::PROTOCOL_TYPE::A_PLAYER_TENDENCY_NEW;
constexpr Net::PROTOCOL_TYPE NodeDetailAnswerLevelUp = Net::PROTOCOL_TYPE::A_PLAYER_TENDENCY_LEVELUP;
constexpr int NodeDetailDescString = 1102003;
constexpr int NodeDetailRatingDescString = 1102004;
constexpr int NodeDetailRatingString = 1102005;
constexpr int NodeDetailStatTitleString = 1102006;
constexpr int NodeDetailStuffTitleString = 1102007;
constexpr int NodePointString = 1102008;
constexpr int NodeDetailDevelopString = 1102009;
constexpr int FinishString = 1102020;
constexpr float FinishSeconds = 2.0f;
constexpr int NodeDetailDepth = 940;

// Runs during static initialisation, so the two handlers are registered by name without an
// explicit call. The bool exists only to trigger the lambda, hence maybe_unused. The strings have
// to be spelled exactly like the names that look them up.
[[maybe_unused]] const bool nodeDetailMethods = [] {
    Engine::Methods<PlayerTendencyNodeDetailBoxUI>::Register("OnClickNodeDevalopOK", &PlayerTendencyNodeDetailBoxUI::OnClickNodeDevalopOK);
    Engine::Methods<PlayerTendencyNodeDetailBoxUI>::Register("Close", &PlayerTendencyNodeDetailBoxUI::Close);
    return true;
}();

}  // namespace

PlayerTendencyNodeDetailBoxUI* PlayerTendencyNodeDetailBoxUI::OpenBox(PlayerTendency::SetInfo* info, const Packets& links,
                                                                      std::function<void(bool)> onClose) {
    auto* box = MainUI::ActiveUI<PlayerTendencyNodeDetailBoxUI>(eUIRootType::Overlay, UI::PlayerTendencyNodeDetailBoxUI,
                                                                UIResc("PlayerTendency", "PlayerTendencyNodeDetailBoxUI"), NodeDetailDepth,
                                                                true, false);
    // Without a box nothing is linked and onClose is dropped without being called.
    if (!box) return nullptr;
    // On a box that is already registered this keeps the earlier links, while the callback and the
    // SetInfo below are replaced on each opening.
    box->SetPackets(links);
    box->onClickClose = std::move(onClose);
    box->Apply(info);
    return box;
}

// Static entry for callers that hold no pointer to the box; it does nothing when MainUI has no
// such box.
void PlayerTendencyNodeDetailBoxUI::OnClose() {
    if (auto* box = MainUI::GetUI<PlayerTendencyNodeDetailBoxUI>(UI::PlayerTendencyNodeDetailBoxUI)) box->Close();
}

// Fills the texts that do not depend on a node, so Adjust need not touch them again. The labels
// are found by object name under this box.
void PlayerTendencyNodeDetailBoxUI::Init() {
    if (Unit::UnitPlayerTendencyNodeUI* view = uiNodeDescInfo.unitPlayerTendencyNode.get()) view->Init();
    UIUtil::SetText(gameObject(), "Label_DescText", NodeDetailDescString);
    UIUtil::SetText(gameObject(), "Label_RatingDesc", NodeDetailRatingDescString);
    UIUtil::SetText(gameObject(), "Label_DevelopOK", NodeDetailDevelopString);
}

void PlayerTendencyNodeDetailBoxUI::SetPackets(const Packets& links) {
    // A second registration is refused until Clear has run, so one answer does not call
    // OnDeveloped twice.
    if (registered_) return;
    packets = links;
    Engine::Ref<PlayerTendencyNodeDetailBoxUI> self(this);
    for (const Net::PROTOCOL_TYPE answer : {NodeDetailAnswerNew, NodeDetailAnswerLevelUp}) {
        // The handler captures a Ref instead of this and checks it when the answer arrives, so an
        // answer that finds the box gone is ignored.
        packets.answers.On(answer, [self] {
            if (auto* box = self.get()) box->OnDeveloped();
        });
    }
    // Stays false if the answers did not link, which lets the next SetPackets copy the links and
    // try again.
    registered_ = packets.answers.linked();
}

// Resetting the flag is what allows a later SetPackets to register again; the answers are cleared
// before the base class does its own clearing.
void PlayerTendencyNodeDetailBoxUI::Clear() {
    if (registered_) packets.answers.Clear();
    registered_ = false;
    UIBase::Clear();
}

void PlayerTendencyNodeDetailBoxUI::Apply(PlayerTendency::SetInfo* info) {
    setInfo = info;
    Adjust();
}

// The three pointers that the drawing and sending code relies on; tested in this order because the
// last two are read through setInfo.
bool PlayerTendencyNodeDetailBoxUI::IsValid() const { return setInfo && setInfo->player && setInfo->selNode; }

void PlayerTendencyNodeDetailBoxUI::Adjust() {
    if (!IsValid()) {
        // With nothing selected the old texts stay, but the button is turned off.
        if (button_DevelopOK) button_DevelopOK->SetInteractable(false);
        return;
    }
    const IPlayerTendencyNode* node = setInfo->selNode;
    const PlayerTendencyNodeData* row = node->nodeData();
    if (Unit::UnitPlayerTendencyNodeUI* view = uiNodeDescInfo.unitPlayerTendencyNode.get()) view->Apply(node);
    // A node with no table row still draws: the maximum, effect value, rating and string id all
    // fall back to 0. A node at 2 points in a row with maxCount 5 passes 2 and 5 to the string.
    UIUtil::SetText(uiNodeDescInfo.label_NodePoint.get(), NodePointString, node->currPoint(), row ? row->maxCount : 0);
    const bool statKind = Manage::TendencyUtility::IsTendecyStatType(node);
    NodeEffectInfoUI& effect = uiNodeEffectInfo;
    UIUtil::SetText(effect.label_EffectTitle.get(), statKind ? NodeDetailStatTitleString : NodeDetailStuffTitleString);
    // The two roots get opposite states, so the statistic and the other layout are not visible
    // together. Only the labels of the visible one are filled below.
    UIUtil::SetActive(effect.statRoot.get(), statKind);
    UIUtil::SetActive(effect.stuffRoot.get(), !statKind);
    const std::string rangeDesc = Manage::Utility::GetString(row ? row->rangeDesc : 0);
    if (statKind) {
        UIUtil::SetText(effect.label_StatDesc.get(), rangeDesc);
        UIUtil::SetText(effect.label_currStat.get(), "0");
        UIUtil::SetText(effect.label_nextStat.get(), "{0}", row ? row->effectValue : 0);
    } else {
        UIUtil::SetText(effect.label_StuffDesc.get(), rangeDesc);
    }
    UIUtil::SetText(label_RatingValue.get(), NodeDetailRatingString, row ? row->rating : 0);
    const PlayerTendencyBase* tree = setInfo->tendencyBase();
    // The tree's remaining points must cover this node's own cost. With a cost of 3, 2 remaining
    // points disable the button and 3 enable it; a complete node or a missing tree disables it
    // whatever the points are.
    const bool canDevelop = !node->isComplete() && tree && tree->remainPoint() >= node->developPoint();
    if (button_DevelopOK) button_DevelopOK->SetInteractable(canDevelop);
}

void PlayerTendencyNodeDetailBoxUI::OnClickNodeDevalopOK() {
    if (!IsValid()) return;
    const IPlayerTendencyNode* node = setInfo->selNode;
    // A node already developed goes up a level, an undeveloped one is opened as new. The reference
    // avoids copying the std::function.
    const auto& send = node->isDevelop() ? packets.sendPlayerTendencyLevelUp : packets.sendPlayerTendencyNew;
    // Calling an empty std::function would throw, so a missing link is logged and the tap ends
    // here.
    if (!send) {
        Engine::Debug::LogError(node->isDevelop() ? "[PlayerTendencyNodeDetailBoxUI] sendPlayerTendencyLevelUp is not linked"
                                                  : "[PlayerTendencyNodeDetailBoxUI] sendPlayerTendencyNew is not linked");
        return;
    }
    send(setInfo->player->uniqueID(), node->nodeNo());
}

// Runs for both answers. The node's name is read first because Close resets the selection it comes
// from; if the selection is already gone, string id 0 is used.
void PlayerTendencyNodeDetailBoxUI::OnDeveloped() {
    const PlayerTendencyNodeData* row = IsValid() ? setInfo->selNode->nodeData() : nullptr;
    MessageUI::Active(std::string_view(Manage::Utility::GetStringFormat(FinishString, Manage::Utility::GetString(row ? row->nodeNameID : 0))),
                      MessageUI::Type::Finish, FinishSeconds);
    Adjust();
    OnClose();
}

// The callback runs before ResetNode, so it can still see which node was selected.
void PlayerTendencyNodeDetailBoxUI::Close() {
    if (onClickClose) onClickClose(true);
    if (setInfo) setInfo->ResetNode();
    SetActive(false);
}

// Goes through Close so that shutting the box by this route also runs the callback and resets the
// node.
bool PlayerTendencyNodeDetailBoxUI::Shuts() {
    Close();
    return true;
}
