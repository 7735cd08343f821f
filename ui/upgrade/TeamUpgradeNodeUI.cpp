/*
 * Draws one upgrade node and follows its development to the end. Apply stores the node and sets
 * icon, texts and state marks; Update then watches the clock each frame and, when time is up,
 * writes the finished state into the node itself, so other holders of that node see it. A click
 * hands the stored node to onClickItem.
 */
#include "ui/upgrade/TeamUpgradeNodeUI.h"

#include "base/SpriteAtlasType.h"
#include "club/teambuff/TeamUpgradeManager.h"
#include "club/teambuff/TeamUpgradeRuneBase.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEffect.h"
#include "tables/progression/TeamUpgradeTBL.h"
#include "ui/framework/UIUtil.h"
#include "ui/toolkit/UISpriteAtlas.h"

VESK_COMPONENT(TeamUpgradeNodeUI, "TeamUpgradeNodeUI", UIBase) {
    f.Field("grayScale", &TeamUpgradeNodeUI::grayScale);
    f.Field("label_Title", &TeamUpgradeNodeUI::label_Title);
    f.Field("label_Value", &TeamUpgradeNodeUI::label_Value);
    f.Field("label_Complete", &TeamUpgradeNodeUI::label_Complete);
    f.Field("label_Developing", &TeamUpgradeNodeUI::label_Developing);
    f.Field("img_Icon", &TeamUpgradeNodeUI::img_Icon);
    f.Field("img_Select", &TeamUpgradeNodeUI::img_Select);
    f.Field("go_Complete", &TeamUpgradeNodeUI::go_Complete);
    f.Field("go_Developing", &TeamUpgradeNodeUI::go_Developing);
}

namespace {

using TeamUpgrade::State;

[[maybe_unused]] const bool nodeMethods = [] {
    Engine::Methods<TeamUpgradeNodeUI>::Register("OnClickItem", &TeamUpgradeNodeUI::OnClickItem);
    return true;
}();

}  // namespace

void TeamUpgradeNodeUI::Apply(TeamUpgradeRuneBase* node) {
    // Stored even when the check below stops the drawing, so clicks and Update do not go on using
    // the previous node.
    dataBase = node;
    if (!node || !node->data) return;
    const TeamUpgradeData& row = *node->data;
    SetStateMarks();
    UIUtil::SetSpritePatchImage(img_Icon.get(), SpriteAtlasType::TeamUpgradeIcon, row.iconName, false);
    // Set only here, so a node that leaves NoneDevelop needs another Apply to lose the grey.
    if (grayScale) grayScale->SetEnabled(node->state == State::NoneDevelop);
    UIUtil::SetText(label_Title.get(), row.name);
    UIUtil::SetText(label_Value.get(),
                    TeamUpgradeManager::ConvertOperatorString(static_cast<int>(row.operatorString), row.value));
}

void TeamUpgradeNodeUI::SetStateMarks() {
    // No node counts as undeveloped, which hides both marks.
    const State state = dataBase ? dataBase->state : State::NoneDevelop;
    UIUtil::SetActive(go_Complete.get(), state == State::DevelopComplete);
    UIUtil::SetActive(go_Developing.get(), state == State::Developing);
    if (state == State::DevelopComplete) UIUtil::SetText(label_Complete.get(), 1020004);
    if (state == State::Developing) UIUtil::SetText(label_Developing.get(), 1020003);
}

void TeamUpgradeNodeUI::SetSelect(bool value) { UIUtil::SetActive(img_Select.get(), value); }

void TeamUpgradeNodeUI::Update() {
    // Passes once per development: the state written below fails this test on the next frame.
    if (!dataBase || dataBase->state != State::Developing || !dataBase->time.isExpire()) return;
    dataBase->state = State::DevelopComplete;
    // Only the marks change on completion; icon, name and value stay as Apply drew them.
    SetStateMarks();
}

void TeamUpgradeNodeUI::OnClickItem() {
    if (dataBase && onClickItem) onClickItem(dataBase);
}
