/*
 * Writes one score row of label, away value and home value, and can read it back as a line of
 * text. The Apply overloads split by what the caller has: the three-argument one forwards to the
 * label and number versions, and the half-inning ones pick a single side. Nothing is stored apart
 * from the widgets, so the texts on screen are the only state.
 */
#include "ui/units/UnitScoreBoardUI.h"

#include "base/Format.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIUtil.h"

VESK_TYPE(Unit::UnitScoreBoardUI, "Unit.UnitScoreBoardUI", void) {
    f.Field("text_Label", &Unit::UnitScoreBoardUI::text_Label);
    f.Field("text_Away", &Unit::UnitScoreBoardUI::text_Away);
    f.Field("text_Home", &Unit::UnitScoreBoardUI::text_Home);
}

namespace Unit {

void UnitScoreBoardUI::Apply(std::string_view label, int away, int home) {
    Apply(label);
    Apply(away, home);
}

void UnitScoreBoardUI::Apply(std::string_view label) { UIUtil::SetText(text_Label.get(), label); }

void UnitScoreBoardUI::Apply(int away, int home) {
    UIUtil::SetText(text_Away.get(), "{0}", away);
    UIUtil::SetText(text_Home.get(), "{0}", home);
}

// Top writes the away widget and Bottom the home widget, leaving the other side as it was. Any
// other half changes neither.
void UnitScoreBoardUI::Apply(Match::InningType half, std::string_view text) {
    if (half == Match::InningType::Top) {
        UIUtil::SetText(text_Away.get(), text);
    } else if (half == Match::InningType::Bottom) {
        UIUtil::SetText(text_Home.get(), text);
    }
}

// The explicit string_view picks the text overload. The formatted string is a temporary that lives
// until the whole call ends, so the view stays valid inside it.
void UnitScoreBoardUI::Apply(Match::InningType half, int number) { Apply(half, std::string_view(Text::Format("{0}", number))); }

void UnitScoreBoardUI::Reset() {
    UIUtil::SetText(text_Label.get(), std::string_view());
    UIUtil::SetText(text_Away.get(), std::string_view());
    UIUtil::SetText(text_Home.get(), std::string_view());
}

// A missing widget reads as an empty text, so this also works on a row whose template left some of
// them out.
std::string UnitScoreBoardUI::ToString() const {
    auto textOf = [](const Engine::Ref<Engine::Text>& widget) {
        const Engine::Text* t = widget.get();
        return t ? t->text() : std::string();
    };
    return ::Text::Format("[ScoreUI] Label : {0}, Away : {1}, Home : {2}", textOf(text_Label), textOf(text_Away),
                          textOf(text_Home));
}

}  // namespace Unit
