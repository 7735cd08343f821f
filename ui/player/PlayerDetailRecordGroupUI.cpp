/*
 * Shows a card's record as a fixed set of lines under three tabs. Apply stores the row and the
 * card's kind and opens the season tab; a tab tap goes through Select as well, and Refresh then
 * redraws tabs and lines from the stored state.
 */
#include "ui/player/PlayerDetailRecordGroupUI.h"

#include "base/SpriteAtlasType.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "tables/card/PlayerBaseRecordTBL.h"
#include "ui/framework/UIUtil.h"
#include "ui/player/RecordItemUI.h"
#include "ui/toolkit/UISpriteAtlas.h"

VESK_COMPONENT(PlayerDetailRecordGroupUI, "PlayerDetailRecordGroupUI", UIBase) {
    f.Field("img_Tab", &PlayerDetailRecordGroupUI::img_Tab);
    f.Field("label_Tab", &PlayerDetailRecordGroupUI::label_Tab);
    f.Field("recordItemUIs", &PlayerDetailRecordGroupUI::recordItemUIs);
}

namespace {

// In the order of Type, whose values Refresh compares with the tab index; the two must stay in
// step.
constexpr int TabStrings[] = {1050083, 1050084, 1050085};
constexpr int SelectedColor = 97;
constexpr int TabColor = 1;
// Batter kinds are 0 to 12 and pitcher kinds start right after them, so this has to equal
// lineCount.
constexpr int PitcherFirstKind = 13;

[[maybe_unused]] const bool recordGroupMethods = [] {
    using M = Engine::Methods<PlayerDetailRecordGroupUI>;
    M::Register("OnClickSeason", &PlayerDetailRecordGroupUI::OnClickSeason);
    M::Register("OnClickVersus", &PlayerDetailRecordGroupUI::OnClickVersus);
    M::Register("OnClickRecord", &PlayerDetailRecordGroupUI::OnClickRecord);
    return true;
}();

}  // namespace

void PlayerDetailRecordGroupUI::Init() {
    for (size_t i = 0; i < label_Tab.size() && i < std::size(TabStrings); ++i) {
        UIUtil::SetText(label_Tab[i].get(), TabStrings[i]);
    }
    for (const auto& item : recordItemUIs) {
        if (item) item->Init();
    }
}

void PlayerDetailRecordGroupUI::Apply(const PlayerBaseRecordData* record, bool pitcher) {
    // Without a row the panel keeps the previous record, kind and tab.
    if (!record) return;
    // The pointer is kept and read again at later tab taps, so the row has to outlive the panel's
    // use of it.
    recordData = record;
    isPitcher = pitcher;
    Select(Type::Season);
}

void PlayerDetailRecordGroupUI::Select(Type selected) {
    type = selected;
    Refresh();
}

void PlayerDetailRecordGroupUI::Refresh() {
    const int selected = static_cast<int>(type);
    for (int i = 0; i < static_cast<int>(img_Tab.size()); ++i) {
        UIUtil::SetSpritePatchImage(img_Tab[static_cast<size_t>(i)].get(), SpriteAtlasType::Common_New,
                                    i == selected ? "SUB_TAB_001" : "SUB_TAB_002", false);
    }
    for (int i = 0; i < static_cast<int>(label_Tab.size()); ++i) {
        UIUtil::SetColor(label_Tab[static_cast<size_t>(i)].get(), i == selected ? SelectedColor : TabColor);
    }
    const int first = isPitcher ? PitcherFirstKind : 0;
    for (int i = 0; i < lineCount && i < static_cast<int>(recordItemUIs.size()); ++i) {
        RecordItemUI* item = recordItemUIs[static_cast<size_t>(i)].get();
        if (!item) continue;
        const int kind = first + i;
        const bool base = type == Type::Record && recordData;
        item->Apply(kind, base ? recordData->baseRecord[static_cast<size_t>(kind)] : 0.0f);
    }
}
