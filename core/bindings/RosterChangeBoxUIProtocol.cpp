#include "core/bindings/RosterChangeBoxUIProtocol.h"

#include "ui/overlay/ToastUI.h"

namespace {

constexpr int RosterChangedString = 1100011;
constexpr int RosterCopiedString = 1100012;

}  // namespace

RosterChangeBoxUIProtocol::RosterChangeBoxUIProtocol(RosterChangeBoxUI& box) : uiBox(&box) {
    // The pages hold the box weakly: a box destroyed before its protocol is skipped.
    answers.On(Net::PROTOCOL_TYPE::A_ROSTER_CHANGE, [box = uiBox] {
        ToastUI::Active(RosterChangedString, ToastUI::defaultSeconds);
        if (box) box->SetActive(false);
    });
    answers.On(Net::PROTOCOL_TYPE::A_ROSTER_COPY, [box = uiBox] {
        ToastUI::Active(RosterCopiedString, ToastUI::defaultSeconds);
        if (box) box->Apply();
    });
}
