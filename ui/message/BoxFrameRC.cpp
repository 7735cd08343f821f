/*
 * Fills the title and close button of a box frame and passes a click on that button to the
 * listeners in onClickClose.
 */
#include "ui/message/BoxFrameRC.h"

#include "base/sound/UISoundPlayer.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIUtil.h"

VESK_COMPONENT(BoxFrameRC, "BoxFrameRC", UIBase) {
    f.Field("text_Title", &BoxFrameRC::text_Title);
    f.Field("go_CloseButton", &BoxFrameRC::go_CloseButton);
    f.Field("onClickClose", &BoxFrameRC::onClickClose);
}

namespace {
// The comma expression registers the handler during static initialization and yields true for the
// constant.
[[maybe_unused]] const bool boxFrameMethods =
    (Engine::Methods<BoxFrameRC>::Register("OnClickClose", &BoxFrameRC::OnClickClose), true);
}  // namespace

// The close event goes along with the references, so a copied frame starts with the same
// listeners.
BoxFrameRC::BoxFrameRC(const BoxFrameRC& other)
    : UIBase(other), text_Title(other.text_Title), go_CloseButton(other.go_CloseButton), onClickClose(other.onClickClose) {}

void BoxFrameRC::SetTitle(std::string_view title) { UIUtil::SetText(text_Title.get(), title); }

void BoxFrameRC::SetCloseButton(bool active) { UIUtil::SetActive(go_CloseButton.get(), active); }

// Hides nothing itself: closing is up to the listeners.
void BoxFrameRC::OnClickClose() {
    UISound::Play(UIEffectSound::Cancel);
    onClickClose.Invoke();
}
