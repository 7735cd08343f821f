/*
 * Shows one finished level in an overlay box. Open asks MainUI for the box and hands the level to
 * Apply, which fills the frame title and the description from the level's table row. Closing
 * merely hides the box, whether through Close or Shuts, so the texts last set stay in its widgets
 * until the next Apply that finds a row.
 */
#include "ui/teambuff/TeamBuffCompleteBoxUI.h"

#include "club/teambuff/TeamBuffInfo.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "tables/Utility.h"
#include "tables/progression/TeamBuffTBL.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"
#include "ui/message/BoxFrameUI.h"
#include "ui/units/UnitStringUI.h"

VESK_COMPONENT(TeamBuffCompleteBoxUI, "TeamBuffCompleteBoxUI", UIBase) {
    f.Field("stringUI", &TeamBuffCompleteBoxUI::stringUI);
    f.Field("uiFrame", &TeamBuffCompleteBoxUI::uiFrame);
    f.Field("label_Desc", &TeamBuffCompleteBoxUI::label_Desc);
}

namespace {

constexpr int BuffCompleteDepth = 940;

// The bool exists just to run the registration during static initialisation; nothing reads it.
[[maybe_unused]] const bool completeBoxMethods = [] {
    Engine::Methods<TeamBuffCompleteBoxUI>::Register("Close", &TeamBuffCompleteBoxUI::Close);
    return true;
}();

}  // namespace

TeamBuffCompleteBoxUI* TeamBuffCompleteBoxUI::Open(const TeamBuff::TeamBuffInfo* level) {
    auto* box = MainUI::ActiveUI<TeamBuffCompleteBoxUI>(eUIRootType::Overlay, UI::TeamBuffCompleteBoxUI,
                                                        UIResc("TeamBuff", "TeamBuffCompleteBoxUI"), BuffCompleteDepth, true, false);
    if (box) box->Apply(level);
    return box;
}

void TeamBuffCompleteBoxUI::Init() {
    Unit::UnitStringUI::Set(stringUI.get(), 0, 1010011);
    Unit::UnitStringUI::Set(stringUI.get(), 1, 1001001);
}

void TeamBuffCompleteBoxUI::Apply(const TeamBuff::TeamBuffInfo* level) {
    // A null level and a level without a row end the same way: the method returns before touching
    // either text. The title takes the row's condition value as its format argument, while the
    // description is used unformatted.
    const TeamBuffData* row = level ? level->buffData() : nullptr;
    if (!row) return;
    if (uiFrame) uiFrame->SetTitle(Manage::Utility::GetStringFormat(row->nameTID, row->conditionValue));
    UIUtil::SetText(label_Desc.get(), Manage::Utility::GetString(row->descTID));
}

void TeamBuffCompleteBoxUI::Close() { SetActive(false); }

bool TeamBuffCompleteBoxUI::Shuts() {
    SetActive(false);
    return true;
}
