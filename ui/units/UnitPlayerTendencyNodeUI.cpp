/*
 * Draws one tendency node from its table row and its current state. Apply hands the node to one
 * setter per part, and each setter checks the node again, so it can also be called alone. The
 * point marks are numbered by their place in uiNodePoints, and each compares that number with the
 * node's maximum and current points to decide whether it is shown and filled.
 */
#include "ui/units/UnitPlayerTendencyNodeUI.h"

#include "base/Format.h"
#include "base/SpriteAtlasType.h"
#include "club/tendency/IPlayerTendencyNode.h"
#include "tables/Utility.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/progression/TendencyListTBL.h"
#include "ui/framework/UIUtil.h"

using Unit::UnitPlayerTendencyNodeUI;

// Registered as a type of its own because uiNodePoints holds these structs by value. A loaded
// slotIndex does not last: Init and SetNodePoint both overwrite it with the list position.
VESK_TYPE(UnitPlayerTendencyNodeUI::NodePointGroupUI, "Unit.UnitPlayerTendencyNodeUI.NodePointGroupUI", void) {
    f.Field("root", &UnitPlayerTendencyNodeUI::NodePointGroupUI::root);
    f.Field("sprite_PointON", &UnitPlayerTendencyNodeUI::NodePointGroupUI::sprite_PointON);
    f.Field("slotIndex", &UnitPlayerTendencyNodeUI::NodePointGroupUI::slotIndex);
}

VESK_COMPONENT(Unit::UnitPlayerTendencyNodeUI, "Unit.UnitPlayerTendencyNodeUI", UIBase) {
    f.Field("sprite_NodeBG", &UnitPlayerTendencyNodeUI::sprite_NodeBG);
    f.Field("sprite_NodeIcon", &UnitPlayerTendencyNodeUI::sprite_NodeIcon);
    f.Field("sprite_NodeLevel", &UnitPlayerTendencyNodeUI::sprite_NodeLevel);
    f.Field("label_NodeName", &UnitPlayerTendencyNodeUI::label_NodeName);
    f.Field("label_NodeDesc", &UnitPlayerTendencyNodeUI::label_NodeDesc);
    f.Field("uiNodePoints", &UnitPlayerTendencyNodeUI::uiNodePoints);
}

namespace Unit {

void UnitPlayerTendencyNodeUI::NodePointGroupUI::Apply(const IPlayerTendencyNode* node) {
    SetActive(node);
    SetPoint(node);
}

void UnitPlayerTendencyNodeUI::NodePointGroupUI::SetActive(const IPlayerTendencyNode* node) {
    // Slots count from zero, so the comparison is strict. With a maximum of 3, slots 0 to 2 are
    // shown and slot 3 is hidden. A null node hides the mark.
    SetActive(node != nullptr && slotIndex < node->maxPoint());
}

void UnitPlayerTendencyNodeUI::NodePointGroupUI::SetPoint(const IPlayerTendencyNode* node) {
    // A null node leaves the fill as it was; SetActive has already hidden the mark when called
    // through Apply.
    if (node) SetPoint(node->currPoint());
}

void UnitPlayerTendencyNodeUI::NodePointGroupUI::SetActive(bool value) { UIUtil::SetActive(root.get(), value); }

void UnitPlayerTendencyNodeUI::NodePointGroupUI::SetPoint(bool value) {
    UIUtil::SetActive(sprite_PointON.get(), value);
}

// The comparison yields a bool and so picks the bool overload. With 2 current points, slots 0 and
// 1 are filled and slot 2 is not.
void UnitPlayerTendencyNodeUI::NodePointGroupUI::SetPoint(int number) { SetPoint(slotIndex < number); }

void UnitPlayerTendencyNodeUI::Init() {
    UIBase::Init();
    // Gives each mark its number before a node is applied.
    for (size_t i = 0; i < uiNodePoints.size(); ++i) uiNodePoints[i].Init(static_cast<int>(i));
}

void UnitPlayerTendencyNodeUI::Apply(const IPlayerTendencyNode* node) {
    if (!node) return;
    SetNodeBG(node);
    SetNodeName(node);
    SetNodeDesc(node);
    SetNodeIcon(node);
    SetNodeLevel(node);
    SetNodePoint(node);
}

void UnitPlayerTendencyNodeUI::SetNodeBG(const IPlayerTendencyNode* node) {
    const PlayerTendencyNodeData* row = node ? node->nodeData() : nullptr;
    if (!row) return;
    // Only color ids 1 and 2 have a background here; with another id the image keeps the sprite it
    // had.
    if (row->nodeColorID == 2) UIUtil::SetSpriteImage(sprite_NodeBG.get(), "PF_PNL_SP_001", false);
    if (row->nodeColorID == 1) UIUtil::SetSpriteImage(sprite_NodeBG.get(), "PF_PNL_NOR_001", false);
}

void UnitPlayerTendencyNodeUI::SetNodeName(const IPlayerTendencyNode* node) {
    const PlayerTendencyNodeData* row = node ? node->nodeData() : nullptr;
    // The row holds a text id, not the text, so the name is looked up in the string table. Without
    // a row the label is unchanged.
    if (row) UIUtil::SetText(label_NodeName.get(), Manage::Utility::GetString(row->nodeNameID));
}

void UnitPlayerTendencyNodeUI::SetNodeDesc(const IPlayerTendencyNode* node) {
    const PlayerTendencyNodeData* row = node ? node->nodeData() : nullptr;
    if (row) UIUtil::SetText(label_NodeDesc.get(), Manage::Utility::GetString(row->nodeDescID));
}

void UnitPlayerTendencyNodeUI::SetNodeIcon(const IPlayerTendencyNode* node) {
    if (!node) return;
    // The icon name comes from the node itself, so this part does not need the table row.
    UIUtil::SetSpritePatchImage(sprite_NodeIcon.get(), SpriteAtlasType::PlayerTendencyIcon, node->iconName(), true);
}

void UnitPlayerTendencyNodeUI::SetNodeLevel(const IPlayerTendencyNode* node) {
    if (node) SetNodeLevel(node->nodeLevel());
}

void UnitPlayerTendencyNodeUI::SetNodeLevel(int level) {
    // D2 pads the level to two digits after the fixed 0: level 3 gives PF_LV_003 and level 12
    // gives PF_LV_012.
    UIUtil::SetSpritePatchImage(sprite_NodeLevel.get(), SpriteAtlasType::PlayerTendency,
                                Text::Format("PF_LV_0{0:D2}", level), true);
}

void UnitPlayerTendencyNodeUI::SetNodePoint(const IPlayerTendencyNode* node) {
    for (size_t i = 0; i < uiNodePoints.size(); ++i) {
        NodePointGroupUI& point = uiNodePoints[i];
        // Numbered again on each call, so the marks are right even if the list changed after Init
        // or Init has not run. A null node passed straight to this method hides all marks.
        point.slotIndex = static_cast<int>(i);
        point.Apply(node);
    }
}

}  // namespace Unit
