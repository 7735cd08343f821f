#include "boot/patch/PatchStateUI.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

VESK_TYPE(PatchProgressUI, "PatchProgressUI", void) {
    f.Field("root", &PatchProgressUI::root);
    f.Field("slider", &PatchProgressUI::slider);
    f.Field("text_State", &PatchProgressUI::text_State);
}

VESK_COMPONENT(PatchStateUI, "PatchStateUI", Engine::MonoBehaviour) {
    f.Field("text_DownLoadPhase", &PatchStateUI::text_DownLoadPhase);
    f.Field("progress_Top", &PatchStateUI::progress_Top);
    f.Field("progress_Bottom", &PatchStateUI::progress_Bottom);
}

void PatchProgressUI::SetValue(float value) {
    if (Engine::Slider* bar = slider.get()) bar->SetValue(value);
}

float PatchProgressUI::value() const {
    const Engine::Slider* bar = slider.get();
    return bar ? bar->value() : 0.0f;
}

void PatchProgressUI::SetText(std::string_view text) {
    if (Engine::Text* label = text_State.get()) label->SetText(text);
}

void PatchProgressUI::SetActive(bool active) {
    if (Engine::GameObject* group = root.get()) group->SetActive(active);
}

void PatchStateUI::SetDownLoadPhase(std::string_view text) {
    if (Engine::Text* label = text_DownLoadPhase.get()) label->SetText(text);
}
