/*
 * Runs one place of the upgrade tree: MakeNode creates the node widget from a template and relays
 * its clicks to onClickItem, and Apply draws the node and shows whether its predecessor is
 * complete. MakeNode has to run first, since Apply skips a widget that is not there.
 */
#include "ui/upgrade/TeamUpgradeItemUI.h"

#include "club/teambuff/TeamUpgradeManager.h"
#include "club/teambuff/TeamUpgradeRuneBase.h"
#include "engine/log/Debug.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "tables/progression/TeamUpgradeTBL.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIUtil.h"
#include "ui/upgrade/TeamUpgradeNodeUI.h"

VESK_COMPONENT(TeamUpgradeItemUI, "TeamUpgradeItemUI", UIBase) {
    f.Field("itemTID", &TeamUpgradeItemUI::itemTID);
    f.Field("go_Root", &TeamUpgradeItemUI::go_Root);
    f.Field("img_ableLine", &TeamUpgradeItemUI::img_ableLine);
    f.Field("img_UnableLine", &TeamUpgradeItemUI::img_UnableLine);
}

TeamUpgradeNodeUI* TeamUpgradeItemUI::MakeNode() {
    // Later calls get the same widget back; after a failed load nodeUI is still null, so the next
    // call tries again.
    if (nodeUI) return nodeUI.get();
    Engine::GameObject* root = go_Root ? go_Root.get() : gameObject();
    const Engine::GameObject* templ = UIManager::LoadOBJ(UIResc("TeamUpgradeUI", "TeamUpgradeNodeUI"));
    auto* node = templ ? UIUtil::GetPrefab<TeamUpgradeNodeUI>(root, templ, true) : nullptr;
    if (!node) {
        Engine::Debug::LogError("[TeamUpgradeItemUI] TeamUpgradeNodeUI template is missing");
        return nullptr;
    }
    nodeUI = Engine::Ref<TeamUpgradeNodeUI>(node);
    const Engine::Ref<TeamUpgradeItemUI> self(this);
    node->onClickItem = [self](TeamUpgradeRuneBase* rune) {
        if (self && self->onClickItem) self->onClickItem(rune);
    };
    return node;
}

void TeamUpgradeItemUI::Apply(TeamUpgradeRuneBase* node) {
    if (nodeUI) nodeUI->Apply(node);
    // A node without a predecessor (prevUID 0 or less) leaves both lines as they are.
    if (!node || !node->data || node->data->prevUID <= 0 || !img_ableLine || !img_UnableLine) return;
    const TeamUpgradeRuneBase* prev = TeamUpgradeManager::Inst().GetRuneBase(node->data->prevUID);
    // A predecessor the manager cannot find counts as incomplete.
    const bool open = prev && prev->isComplete();
    UIUtil::SetActive(img_ableLine.get(), open);
    UIUtil::SetActive(img_UnableLine.get(), !open);
}
