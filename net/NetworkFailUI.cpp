/*
 * Shows a two-line notice on the overlay root and loads the login scene when it is touched. Open
 * keeps the active panel in the static failUI, and Init fills the labels from text numbers.
 */
#include "net/NetworkFailUI.h"

#include "core/AppScene.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"
#include "ui/toolkit/UILabel.h"

VESK_COMPONENT(NetworkFailUI, "NetworkFailUI", UIBase) {
    f.Field("label_Title", &NetworkFailUI::label_Title);
    f.Field("label_Desc", &NetworkFailUI::label_Desc);
}

namespace {
// The constant exists for its initializer: the comma expression registers the handler by name
// during static initialization and yields true.
[[maybe_unused]] const bool networkFailMethods =
    (Engine::Methods<NetworkFailUI>::Register("OnClickTouch", &NetworkFailUI::OnClickTouch), true);
}  // namespace

NetworkFailUI* NetworkFailUI::Open() {
    failUI = MainUI::ActiveUI<NetworkFailUI>(eUIRootType::Overlay, UI::NetworkFailUI,
                                             UIResc("Common/Network", "NetworkFailUI"), 1000, true, false);
    return failUI.get();
}

void NetworkFailUI::Init() {
    UIBase::Init();
    UIUtil::SetText(label_Title.get(), 900960);
    UIUtil::SetText(label_Desc.get(), 999013);
}

void NetworkFailUI::OnClickTouch() { AppScene::Load(SceneType::LoginScene, true); }
