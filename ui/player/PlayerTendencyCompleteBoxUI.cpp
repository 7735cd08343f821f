/*
 * Adds up the effects of a set of tendency nodes and shows them as one text in a dialog. OpenBox
 * stores the close callback and then has Apply build the text through Summary. Close and Shuts
 * both end in the same path, which calls the callback with true before the box is hidden, so the
 * opener learns of either way out.
 */
#include "ui/player/PlayerTendencyCompleteBoxUI.h"

#include "club/tendency/IPlayerTendencyNode.h"
#include "club/tendency/TendencyUtility.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "tables/Utility.h"
#include "tables/progression/TendencyListTBL.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"
#include "ui/units/UnitStringUI.h"

#include <algorithm>

VESK_COMPONENT(PlayerTendencyCompleteBoxUI, "PlayerTendencyCompleteBoxUI", UIBase) {
    f.Field("stringUI", &PlayerTendencyCompleteBoxUI::stringUI);
    f.Field("label_Desc", &PlayerTendencyCompleteBoxUI::label_Desc);
}

namespace {

constexpr int TendencyCompleteTitleString = 1102011;
constexpr int ConfirmString = 1001001;
constexpr int TendencyCompleteNoCompleteString = 1102029;
constexpr int TendencyCompleteDepth = 940;

[[maybe_unused]] const bool completeBoxMethods = [] {
    Engine::Methods<PlayerTendencyCompleteBoxUI>::Register("Close", &PlayerTendencyCompleteBoxUI::Close);
    return true;
}();

}  // namespace

PlayerTendencyCompleteBoxUI* PlayerTendencyCompleteBoxUI::OpenBox(const Nodes& nodes, std::function<void(bool)> onClose) {
    auto* box = MainUI::ActiveUI<PlayerTendencyCompleteBoxUI>(eUIRootType::Overlay, UI::PlayerTendencyCompleteBoxUI,
                                                              UIResc("PlayerTendency", "PlayerTendencyCompleteBoxUI"), TendencyCompleteDepth,
                                                              true, false);
    if (!box) return nullptr;
    box->onClickClose = std::move(onClose);
    box->Apply(nodes);
    return box;
}

// Takes the list by value because it removes null entries and sorts; the caller's list stays as it
// was.
std::string PlayerTendencyCompleteBoxUI::Summary(Nodes nodes) {
    std::erase(nodes, nullptr);
    if (nodes.empty()) return Manage::Utility::GetString(TendencyCompleteNoCompleteString);
    // The loop below joins only neighbours, so nodes of one kind have to be brought together
    // first.
    std::stable_sort(nodes.begin(), nodes.end(), [](const IPlayerTendencyNode* l, const IPlayerTendencyNode* r) {
        return Manage::TendencyUtility::CompareByTendencyKind(*l, *r) < 0;
    });
    std::string text;
    for (size_t first = 0; first < nodes.size();) {
        const int kind = nodes[first]->nodeData() ? nodes[first]->nodeData()->kindType : 0;
        int sum = 0;
        // Extends the run while the kind stays the same: kinds 1, 1, 2 with values 5, 10, 3 give
        // the sums 15 and 3. A node without a row counts as kind 0 and adds nothing. The first
        // node always matches itself, so end passes first and nodes[end - 1] exists.
        size_t end = first;
        for (; end < nodes.size(); ++end) {
            const PlayerTendencyNodeData* row = nodes[end]->nodeData();
            if ((row ? row->kindType : 0) != kind) break;
            if (row) sum += row->effectValue;
        }
        // The separator depends on the run about to be added: a stat kind continues the line,
        // another kind starts a new one.
        if (first > 0) text += Manage::TendencyUtility::IsTendecyStatType(kind) ? " " : "\n";
        const PlayerTendencyNodeData* last = nodes[end - 1]->nodeData();
        text += Manage::Utility::GetStringFormat(last ? last->kindDesc : 0, sum);
        first = end;
    }
    return text;
}

void PlayerTendencyCompleteBoxUI::Init() {
    Unit::UnitStringUI::Set(stringUI.get(), 0, TendencyCompleteTitleString);
    Unit::UnitStringUI::Set(stringUI.get(), 1, ConfirmString);
}

void PlayerTendencyCompleteBoxUI::Apply(const Nodes& nodes) { UIUtil::SetText(label_Desc.get(), Summary(nodes)); }

void PlayerTendencyCompleteBoxUI::Close() {
    if (onClickClose) onClickClose(true);
    SetActive(false);
}

bool PlayerTendencyCompleteBoxUI::Shuts() {
    Close();
    return true;
}
