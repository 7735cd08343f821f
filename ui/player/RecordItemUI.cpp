/*
 * Fills one record line: Apply turns a kind and a value into a title, a short text for the label
 * and a full text kept for the tool tip, which OnClickToolTip shows.
 */
#include "ui/player/RecordItemUI.h"

#include "base/Format.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tables/Utility.h"
#include "ui/framework/UIUtil.h"
#include "ui/overlay/ToolTipUI.h"

#include <cmath>
#include <cstdint>

VESK_COMPONENT(RecordItemUI, "RecordItemUI", UIBase) {
    f.Field("goTooltip", &RecordItemUI::goTooltip);
    f.Field("label_Title", &RecordItemUI::label_Title);
    f.Field("label_Value", &RecordItemUI::label_Value);
    f.Field("btn_Value", &RecordItemUI::btn_Value);
}

namespace {

constexpr int InningsKind = 14;

[[maybe_unused]] const bool recordItemMethods = [] {
    Engine::Methods<RecordItemUI>::Register("OnClickToolTip", &RecordItemUI::OnClickToolTip);
    return true;
}();

bool IsRate(int kind) {
    switch (kind) {
        case 2: case 10: case 11: case 12: case 15: case 24: case 25: return true;
        default: return false;
    }
}

std::string General(float value) { return Text::Format("{0}", value); }

}  // namespace

// Kinds 0 to 12 and 14 to 22 are two runs of consecutive string ids: kind 5 gives 1050062, kind 16
// gives 1050073. Kind 13 shares the title of kind 0, and kind 23 that of kind 7.
int RecordItemUI::TitleString(int kind) {
    if (kind >= 0 && kind <= 12) return 1050057 + kind;
    switch (kind) {
        case 13: return 1050057;
        case 23: return 1050064;
        case 24: return 1050081;
        case 25: return 1050082;
        default: return kind >= 14 && kind <= 22 ? 1050071 + (kind - 14) : 0;
    }
}

RecordItemUI::Texts RecordItemUI::ValueTexts(int kind, float value) {
    if (IsRate(kind)) return {General(value), General(value)};
    // Cuts the fraction off towards zero; apart from the innings kind, it is lost in both texts.
    const auto whole = static_cast<std::int64_t>(value);
    if (kind == InningsKind) {
        const std::string shownWhole = whole > 999 ? Manage::Utility::GetNotationString(whole) : Text::Format("{0}", whole);
        const float fraction = value - static_cast<float>(whole);
        if (fraction == 0.0f) return {whole > 999 ? shownWhole : General(value), General(value)};
        // The 0.01 makes up for float error before the cut: 5.6666665 leaves a fraction that times
        // 3 is just under 2, and would show as 1/3 instead of "5 2/3 ".
        const int thirds = static_cast<int>(fraction * outCount + 0.01f);
        return {Text::Format("{0} {1}/3 ", shownWhole, thirds), Text::Format("{0} {1}/3 ", whole, thirds)};
    }
    return {Manage::Utility::GetNotationString(whole), Text::Format("{0:n0}", whole)};
}

void RecordItemUI::Apply(int kind, float value) {
    const int title = TitleString(kind);
    // A kind without a title leaves the label's text as it was.
    if (title > 0) UIUtil::SetText(label_Title.get(), title);
    const Texts texts = ValueTexts(kind, value);
    UIUtil::SetText(label_Value.get(), texts.shown);
    toolTipStr = texts.full;
    // The tool tip opens from 1000 up, the point where innings start to be shortened.
    if (Engine::Button* button = btn_Value.get()) button->SetInteractable(value >= standard);
}

void RecordItemUI::OnClickToolTip() {
    toolTip = ToolTipUI::Active(goTooltip.get(), std::string_view(toolTipStr), ToolTipUI::AlignType::UpCenter, false,
                                true, 1);
}
