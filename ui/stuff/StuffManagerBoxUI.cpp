#include "ui/stuff/StuffManagerBoxUI.h"

#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "ui/framework/MainUI.h"

VESK_COMPONENT(StuffManagerBoxUI, "StuffManagerBoxUI", UIBase) {}

namespace {

[[maybe_unused]] const bool stuffManagerMethods = [] {
    Engine::Methods<StuffManagerBoxUI>::Register("OnClose", &StuffManagerBoxUI::OnClose);
    return true;
}();

}  // namespace

void StuffManagerBoxUI::Close(bool force) {
    auto* box = MainUI::GetUI<StuffManagerBoxUI>(UI::StuffManagerBoxUI);
    if (!box || (!force && !box->isCanClose)) return;
    box->SetActive(false);
}

void StuffManagerBoxUI::OnClose() { Close(false); }

bool StuffManagerBoxUI::Shuts() {
    OnClose();
    return true;
}
