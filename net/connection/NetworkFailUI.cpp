/*
 * Shows one notice on the overlay root and keeps it in a static reference, through which Quit
 * hides it. Init fills the labels by text number, and a touch loads the login scene.
 */
#include "net/connection/NetworkFailUI.h"

#include "core/flow/AppScene.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"
#include "ui/toolkit/UILabel.h"

VESK_COMPONENT(NetworkFailUI, "NetworkFailUI", UIBase) {
    f.Field("label_Disconnect", &NetworkFailUI::label_Disconnect);
    f.Field("label_Desc", &NetworkFailUI::label_Desc);
}

namespace {
// Evaluated for its side effect at static initialisation, which registers the handler under its
// name; the comma gives the initialiser a bool.
[[maybe_unused]] const bool networkFailMethods =
    (Engine::Methods<NetworkFailUI>::Register("OnClickTouch", &NetworkFailUI::OnClickTouch), true);
}  // namespace

NetworkFailUI* NetworkFailUI::Open() {
    networFailkUI = MainUI::ActiveUI<NetworkFailUI>(eUIRootType::Overlay, UI::NetworkFailUI,
                                             UIResc("Common/Network", "NetworkFailUI"), 1000, true, false);
    return networFailkUI.get();
}

void NetworkFailUI::Quit() {
    if (networFailkUI) networFailkUI->Close();
}

void NetworkFailUI::Init() {
    UIBase::Init();
    UIUtil::SetText(label_Disconnect.get(), 900960);
    UIUtil::SetText(label_Desc.get(), 999013);
}

void NetworkFailUI::OnClickTouch() { AppScene::Load(SceneType::LoginScene, true); }
