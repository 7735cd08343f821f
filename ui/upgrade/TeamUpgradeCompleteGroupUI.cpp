/*
 * Shows the result of a finished upgrade: title, description and value, with an OK button. Init
 * writes the fixed captions, Apply fills in the node's data, and the click goes to whoever set
 * onClickOK. Title and value texts come from TeamUpgradeDevelopGroupUI, so both screens word them
 * alike.
 */
#include "ui/upgrade/TeamUpgradeCompleteGroupUI.h"

#include "club/teambuff/TeamUpgradeRuneBase.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "tables/progression/TeamUpgradeTBL.h"
#include "ui/framework/UIUtil.h"
#include "ui/message/BoxFrameUI.h"
#include "ui/upgrade/TeamUpgradeDevelopGroupUI.h"

VESK_COMPONENT(TeamUpgradeCompleteGroupUI, "TeamUpgradeCompleteGroupUI", UIBase) {
    f.Field("label_DescTitle", &TeamUpgradeCompleteGroupUI::label_DescTitle);
    f.Field("label_Desc", &TeamUpgradeCompleteGroupUI::label_Desc);
    f.Field("label_Value", &TeamUpgradeCompleteGroupUI::label_Value);
    f.Field("label_OK", &TeamUpgradeCompleteGroupUI::label_OK);
    f.Field("boxUI", &TeamUpgradeCompleteGroupUI::boxUI);
}

namespace {

// Registers the click handler by name during static initialization; the bool only gives the lambda
// a reason to run.
[[maybe_unused]] const bool completeMethods = [] {
    Engine::Methods<TeamUpgradeCompleteGroupUI>::Register("OnClickOK", &TeamUpgradeCompleteGroupUI::OnClickOK);
    return true;
}();

}  // namespace

void TeamUpgradeCompleteGroupUI::Init() {
    UIUtil::SetText(label_DescTitle.get(), 1020006);
    UIUtil::SetText(label_OK.get(), 1020013);
}

void TeamUpgradeCompleteGroupUI::Apply(const TeamUpgradeRuneBase* node) {
    // A node without table data leaves the texts of the previous one in place.
    if (!node || !node->data) return;
    const TeamUpgradeData& row = *node->data;
    // The title belongs to the surrounding frame, which may be absent, so it is guarded here.
    if (boxUI) boxUI->SetTitle(TeamUpgradeDevelopGroupUI::TitleText(row.name));
    UIUtil::SetText(label_Desc.get(), row.desc);
    UIUtil::SetText(label_Value.get(), TeamUpgradeDevelopGroupUI::ValueText(static_cast<int>(row.operatorString), row.value));
}

void TeamUpgradeCompleteGroupUI::OnClickOK() {
    // The callback is optional; without one the click does nothing, and this group does not close
    // itself.
    if (onClickOK) onClickOK();
}
