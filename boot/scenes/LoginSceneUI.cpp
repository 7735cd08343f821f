/*
 * Puts texts, progress and visibility onto the login screen's widgets, whose references are bound
 * to serialized field names. Init starts with the progress group and the game-start panel hidden;
 * reporting progress brings the group back, and showing the panel hides it again.
 * OnClickTeamCreate is registered by name and passes the call on to onTeamCreate, which is set
 * from outside.
 */
#include "boot/scenes/LoginSceneUI.h"

#include "base/Format.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Slider.h"
#include "ui/framework/UIUtil.h"
#include "ui/toolkit/UILabel.h"

VESK_COMPONENT(LoginSceneUI, "LoginSceneUI", UIBase) {
    f.Field("label_CopyRight", &LoginSceneUI::label_CopyRight);
    f.Field("label_Version", &LoginSceneUI::label_Version);
    f.Field("label_Text", &LoginSceneUI::label_Text);
    f.Field("goGameStart", &LoginSceneUI::goGameStart);
    f.Field("goProgress", &LoginSceneUI::goProgress);
    f.Field("slider_Gauge", &LoginSceneUI::slider_Gauge);
    f.Field("label_Precent", &LoginSceneUI::label_Precent);
}

namespace {
// The registration runs as this constant is initialized; the comma operator then gives the
// constant its value, true.
[[maybe_unused]] const bool loginSceneUIMethods =
    (Engine::Methods<LoginSceneUI>::Register("OnClickTeamCreate", &LoginSceneUI::OnClickTeamCreate), true);
}  // namespace

// Copies the widget references but not onTeamCreate, so a copied screen needs its own callback
// before a click does anything.
LoginSceneUI::LoginSceneUI(const LoginSceneUI& other)
    : UIBase(other),
      label_CopyRight(other.label_CopyRight),
      label_Version(other.label_Version),
      label_Text(other.label_Text),
      goGameStart(other.goGameStart),
      goProgress(other.goProgress),
      slider_Gauge(other.slider_Gauge),
      label_Precent(other.label_Precent) {}

void LoginSceneUI::Init() {
    UIBase::Init();
    ProgressActive(false);
    UIUtil::SetActive(goGameStart.get(), false);
}

void LoginSceneUI::Apply(std::string_view versionName) {
    UIUtil::SetText(label_CopyRight.get(), CopyRight);
    UIUtil::SetText(label_Version.get(), "version {0}", versionName);
}

// Passing false hides just the panel; the progress group and step text stay as they are.
void LoginSceneUI::ActiveGameStart(bool active) {
    UIUtil::SetActive(goGameStart.get(), active);
    if (!active) return;
    ProgressActive(false);
    UIUtil::SetActive(label_Text.get(), false);
}

void LoginSceneUI::OnClickTeamCreate() {
    if (onTeamCreate) onTeamCreate();
}

void LoginSceneUI::UpdateText(int stringId) { UIUtil::SetText(label_Text.get(), stringId); }

void LoginSceneUI::UpdateText(std::string_view text) { UIUtil::SetText(label_Text.get(), text); }

// Shows the group on each call, so no ProgressActive(true) is needed first. An f of 0.256 sets the
// bar to 0.256 and the label to "25.6%"; f is not clamped here.
void LoginSceneUI::UpdateProgress(float f) {
    ProgressActive(true);
    if (slider_Gauge) slider_Gauge->SetValue(f);
    UIUtil::SetText(label_Precent.get(), "{0:F1}%", f * 100.0f);
}

void LoginSceneUI::ProgressActive(bool active) { UIUtil::SetActive(goProgress.get(), active); }
