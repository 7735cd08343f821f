/*
 * Shows the frame counter's text in an overlay label. FPSDisplay drives it: its onLog callback
 * delivers the text, and the result of OnUpdate decides in each frame whether the label is
 * visible.
 */
#include "core/dev/FPS.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"

VESK_COMPONENT(FPS, "FPS", UIBase) { f.Field("label_Log", &FPS::label_Log); }

void FPS::Active() {
    if (fpsUI) return;
    fpsUI = MainUI::ActiveUI<FPS>(eUIRootType::Overlay, UI::FPS, UIResc("Common", "FPSUI"), 1000, true, true);
}

void FPS::UpdateText(const std::string& text) { UIUtil::SetText(label_Log.get(), text); }

void FPS::Awake() {
    fps = FPSDisplay();
    fps.Init();
    // Set after the fresh FPSDisplay is assigned, because that assignment would replace the
    // callback.
    fps.onLog = [this](const std::string& text) { UpdateText(text); };
}

void FPS::Update() { UIUtil::SetActive(label_Log.get(), fps.OnUpdate()); }
