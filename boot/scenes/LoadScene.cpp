/*
 * Hands the loading scene to AppScene at start and writes progress values into its one text field,
 * if that is bound.
 */
#include "boot/scenes/LoadScene.h"

#include "core/flow/AppScene.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Text.h"

#include <cstdio>

VESK_COMPONENT(LoadScene, "LoadScene", Engine::MonoBehaviour) {
    f.Field("txtLoadingProgress", &LoadScene::txtLoadingProgress);
}

void LoadScene::Start() { AppScene::Push(this); }

void LoadScene::SetProgress(float progress) {
    if (!txtLoadingProgress) return;
    const float percent = progress * 100.0f;
    char text[48];
    // The doubled percent sign prints a single one, and the size limit cuts overlong text instead
    // of overrunning the buffer.
    std::snprintf(text, sizeof text, "Loading %.7g%%...", static_cast<double>(percent));
    txtLoadingProgress->SetText(text);
}
