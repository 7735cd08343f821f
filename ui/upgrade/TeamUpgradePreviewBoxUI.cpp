/*
 * Lists the summed effects of the completed upgrades in an overlay box. Open activates the box and
 * calls Apply, which clears the old rows and takes one from the pool for each upgrade type with a
 * positive total; RowText builds its text. Init loads the row template and makes that pool, so it
 * has to run before Apply for rows to appear. Closing hides the box and then calls onClickClose.
 */
#include "ui/upgrade/TeamUpgradePreviewBoxUI.h"

#include "base/text/StringUtil.h"
#include "club/teambuff/TeamUpgradeManager.h"
#include "club/teambuff/TeamUpgradeRuneBase.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "tables/Utility.h"
#include "tables/progression/TeamUpgradeTBL.h"
#include "ui/framework/GameObjectPool.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIUtil.h"

VESK_COMPONENT(TeamUpgradePreviewItemUI, "TeamUpgradePreviewItemUI", UIBase) {
    f.Field("label_Title", &TeamUpgradePreviewItemUI::label_Title);
}

VESK_COMPONENT(TeamUpgradePreviewBoxUI, "TeamUpgradePreviewBoxUI", UIBase) {
    f.Field("label_DescTitle", &TeamUpgradePreviewBoxUI::label_DescTitle);
    f.Field("label_OK", &TeamUpgradePreviewBoxUI::label_OK);
    f.Field("label_NonUpgrade", &TeamUpgradePreviewBoxUI::label_NonUpgrade);
    f.Field("goLine", &TeamUpgradePreviewBoxUI::goLine);
    f.Field("goRoot", &TeamUpgradePreviewBoxUI::goRoot);
}

namespace {

constexpr int UpgradePreviewDepth = 925;

[[maybe_unused]] const bool previewMethods = [] {
    Engine::Methods<TeamUpgradePreviewBoxUI>::Register("OnClickClose", &TeamUpgradePreviewBoxUI::OnClickClose);
    return true;
}();

}  // namespace

TeamUpgradePreviewBoxUI* TeamUpgradePreviewBoxUI::Open() {
    auto* box = MainUI::ActiveUI<TeamUpgradePreviewBoxUI>(eUIRootType::Overlay, UI::TeamUpgradePreviewBoxUI,
                                                          UIResc("TeamUpgradeUI", "TeamUpgradePreviewBoxUI"), UpgradePreviewDepth, true, false);
    if (box) box->Apply();
    return box;
}

void TeamUpgradePreviewBoxUI::Init() {
    UIUtil::SetText(label_DescTitle.get(), 1020006);
    UIUtil::SetText(label_OK.get(), 1020013);
    UIUtil::SetText(label_NonUpgrade.get(), 1020030);
    if (Engine::GameObject* templ = UIManager::LoadOBJ(UIResc("TeamUpgradeUI", "TeamUpgradePreviewItemUI"))) {
        goPool = GameObjectPool::MakeComponent(gameObject(), templ, 10, 5);
    } else {
        // goPool stays unset then: Apply makes no rows but still switches the line and the empty
        // notice.
        Engine::Debug::LogError("[TeamUpgradePreviewBoxUI] TeamUpgradePreviewItemUI template is missing");
    }
}

std::string TeamUpgradePreviewBoxUI::RowText(int type, int total) {
    // The first node of the type lends its name and operator; the number shown is the total passed
    // in.
    const TeamUpgradeRuneBase* first = TeamUpgradeManager::Inst().GetOperatorTypeToRuneBase(static_cast<TeamUpgradeType>(type));
    if (!first || !first->data) return {};
    const TeamUpgradeData& row = *first->data;
    std::string effect;
    switch (row.operatorString) {
        case TeamUpgrade::OperatorType::Add: effect = Manage::Utility::GetStringFormat(1020005, total); break;
        case TeamUpgrade::OperatorType::Increase:
        case TeamUpgrade::OperatorType::Deduction: effect = Manage::Utility::GetStringFormat(1020018, total); break;
        default: return {};
    }
    // Line feeds are dropped so that a name written over two lines does not break the row.
    const std::string name = Text::Replace(Manage::Utility::GetString(row.name), "\n", "");
    return Manage::Utility::GetStringFormat(1020014, name, effect);
}

void TeamUpgradePreviewBoxUI::Apply() {
    // Without this a second Apply would add its rows to those of the first.
    if (goPool && goRoot) goPool->Remove(goRoot.get());
    bool any = false;
    const auto& totals = TeamUpgradeManager::Inst().GetTotalUpgrade();
    // The index is the upgrade type: totals of 0, 5, 0, 3 give two rows, for types 1 and 3.
    for (int type = 0; type < static_cast<int>(totals.size()); ++type) {
        if (totals[static_cast<std::size_t>(type)] <= 0) continue;
        // Set before the row is made, so a missing pool does not bring up the empty notice while
        // there are effects.
        any = true;
        auto* item = goPool && goRoot ? goPool->AddChild<TeamUpgradePreviewItemUI>(goRoot.get()) : nullptr;
        if (item) UIUtil::SetText(item->label_Title.get(), RowText(type, totals[static_cast<std::size_t>(type)]));
    }
    UIUtil::SetActive(label_NonUpgrade.get(), !any);
    UIUtil::SetActive(goLine.get(), any);
}

void TeamUpgradePreviewBoxUI::OnClickClose() {
    // Copied first, so the callable stays alive if it replaces onClickClose while running.
    const std::function<void(bool)> closed = onClickClose;
    SetActive(false);
    if (closed) closed(true);
}

// Ends the same way as the close button, callback included.
bool TeamUpgradePreviewBoxUI::Shuts() {
    OnClickClose();
    return true;
}
