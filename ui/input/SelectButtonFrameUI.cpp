/*
 * Passes names and a starting side on to the frame, with number IDs first turned into text. The
 * panel's own event is separate from the frame's and is raised through OnAction.
 */
#include "ui/input/SelectButtonFrameUI.h"

#include "tables/Utility.h"
#include "engine/serialize/ComponentRegistry.h"

void SelectButtonFrameUI::Apply(int LName, int RName, bool isRight) {
    // A temporary returned by GetString lives until this call ends, long enough for the views
    // passed on.
    Apply(Manage::Utility::GetString(LName), Manage::Utility::GetString(RName), isRight);
}

void SelectButtonFrameUI::Apply(std::string_view LName, std::string_view RName, bool isRight) {
    SelectButtonFrameRC* frame = frameRC.get();
    if (!frame) return;
    frame->SetButtonName(LName, RName);
    // Paints the side without raising the frame's event.
    frame->SetStartState(isRight);
}

void SelectButtonFrameUI::OnAction(bool bRight) { onButtonAction_.Invoke(bRight); }

VESK_COMPONENT(SelectButtonFrameUI, "SelectButtonFrameUI", UIBase) {
    f.Field("leftNameID", &SelectButtonFrameUI::leftNameID);
    f.Field("rightNameID", &SelectButtonFrameUI::rightNameID);
    f.Field("isRightStart", &SelectButtonFrameUI::isRightStart);
    f.Field("frameRC", &SelectButtonFrameUI::frameRC);
}
