/*
 * Draws an on-screen panel for trying out the SDK and shows the outcomes of its operations. Start
 * initialises the SDK and hooks handlers into KsListener; from then on OnGUI draws the buttons,
 * and a press calls KsSDK directly. Results of login, logout and linking arrive later through the
 * handlers, which log them and mostly open a dialog. The first OnGUI pass reads the service mode,
 * which sets up the three styles that the mode buttons share.
 */
#include "boot/sdk/SampleScene.h"

#include "base/Format.h"
#include "boot/sdk/KsListener.h"
#include "boot/sdk/KsSDK.h"
#include "engine/asset/Texture.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/platform/Screen.h"
#include "engine/serialize/ComponentRegistry.h"

#include <functional>

VESK_COMPONENT(Vesk::Platform::SampleScene, "Vesk.Platform.SampleScene", Engine::MonoBehaviour) {
    f.Field("stringVersion", &Vesk::Platform::SampleScene::stringVersion);
}

namespace Vesk::Platform {

namespace {

using Engine::Debug;
using Engine::GUI;
using Engine::Rect;

// The texts are the lookup keys for calls by name, so renaming a method here does not change what
// callers must send.
bool RegisterAnswers() {
    Engine::Methods<SampleScene>::Register("OnAllow", &SampleScene::OnAllow);
    Engine::Methods<SampleScene>::Register("OnDeny", &SampleScene::OnDeny);
    Engine::Methods<SampleScene>::Register("OnDenyAndNeverAskAgain", &SampleScene::OnDenyAndNeverAskAgain);
    return true;
}

[[maybe_unused]] const bool answersRegistered = RegisterAnswers();

// A press writes its caption to the console before its action.
void PressButton(const Rect& rect, const std::string& caption, const Engine::GUIStyle& style,
                 const std::function<void()>& action) {
    if (!GUI::Button(rect, caption, style)) return;
    Debug::Log(caption);
    // An empty action is allowed: "Local Push" has none, and pressing it only logs its caption.
    if (action) action();
}

void OnFinishedLogin() {
    Debug::Log("finishedLogin");
    // The SDK may have no user even after a login; the dialog then shows its labels with empty
    // values.
    const auto user = KsSDK::getUser();
    KsSDK::ShowAlertDialog(std::string("로그인 성공 - type : ") + (user ? user->provider : "") + " IDP ID : " +
                           (user ? user->uid : "") + " UserKey : " + (user ? user->platformUID : ""));
}

void OnFailedLogin(const std::string& code) {
    Debug::Log("failedLogin : " + code);
    // The listener hands on only codes that read as numbers.
    const int number = KsListener::ParseCode(code).value_or(0);
    KsSDK::ShowAlertDialog(Text::Format("로그인 실패 - code : {0}", number));
}

}  // namespace

void SampleScene::Start() {
    KsSDK::InitSDK();
    Subscribe();
    Debug::Log("SampleScene [Start]");
}

// The handlers capture nothing, neither this component nor its fields, so they stay callable
// whatever happens to the scene object.
void SampleScene::Subscribe() {
    KsListener::Set(KsListener::onFinishedLogin, &OnFinishedLogin);
    KsListener::Set(KsListener::onFailedLogin, &OnFailedLogin);
    KsListener::Set(KsListener::onFinishedLogout, [] {
        Debug::Log("finishedLogout");
        KsSDK::ShowAlertDialog("로그아웃 성공");
    });
    KsListener::Set(KsListener::onFailedLogout, [] {
        Debug::Log("failedLogout");
        KsSDK::ShowAlertDialog("로그아웃 실패");
    });
    KsListener::Set(KsListener::onReceivePushUrl, [](const std::string& url) {
        KsSDK::ShowToastMessage("didReceivePushUrl : " + url);
        Debug::Log("receivePushUrl : " + url);
    });
    KsListener::Set(KsListener::onFinishedLoginForLink, [] {
        Debug::Log("finishedLoginForLink");
        KsSDK::ShowAlertLinkConfirm();
    });
    KsListener::Set(KsListener::onFinishedGetAccountLinkStatus, [] {
        Debug::Log("finishedGetAccountLinkStatus");
        (void)KsSDK::getUser();
    });
    KsListener::Set(KsListener::onReceivedBannerLink, [](const std::string& url) {
        const std::string text = "receivedBannerLink - linkURL : " + url;
        Debug::Log(text);
        KsSDK::ShowAlertDialog(text);
    });
    KsListener::onAgreedTerms.Add([] { Debug::Log("agreedTerms"); });
}

void SampleScene::OnGUI() {
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    Engine::GUIStyle button(GUI::skin().button);
    const Engine::GUIStyle box(GUI::skin().box);
    Engine::GUIStyle label(GUI::skin().label);
    GUI::skin().button.fontSize = 50;
    GUI::skin().box.fontSize = 50;
    button.alignment = Engine::TextAnchor::MiddleCenter;
    GUI::backgroundColor = Engine::Color::black;

    // This must come before DrawModeButtons, which draws with the styles assigned here. It also
    // needs the box and button styles prepared above: box marks the current mode, button the
    // others.
    if (isFirst) ReadServiceMode(box, button);

    GUI::contentColor = Engine::Color::black;
    label.alignment = Engine::TextAnchor::UpperCenter;
    label.normal.textColor = Engine::Color::red;
    label.fontSize = 35;
    GUI::contentColor = Engine::Color::red;
    // The height is cut to whole pixels: a screen 1000 high gives 1000 / 14 = 71, with the label's
    // top at 310.
    GUI::Label(Rect(0.0f, 0.31f * h, w, static_cast<float>(static_cast<int>(h) / 14)), stringVersion, label);

    GUI::contentColor = Engine::Color::black;
    DrawModeButtons(box, button);
    // The GUI colours are shared state that applies to whatever is drawn next, so the order
    // counts: the mode buttons get the black background, the feature and corner buttons a clear
    // one.
    GUI::backgroundColor = Engine::Color::clear;
    DrawFeatureButtons(w, h, button);
    DrawCornerButtons(w, h);
}

void SampleScene::ReadServiceMode(const Engine::GUIStyle& marked, const Engine::GUIStyle& plain) {
    isFirst = false;
    // The number is written back below, so a text that is not recognised becomes -1 and switches
    // the SDK to alpha. "beta" gives 0 and marks the middle button.
    const int number = KsSDK::ServiceModeNumber(KsSDK::getServiceMode());
    Mark(number, marked, plain);
    KsSDK::setServiceMode(number);
    guiAlpha.fontSize = guiBeta.fontSize = guiReal.fontSize = 50;
}

// At most one style is marked; a mode outside -1 to 1 would leave all three plain.
void SampleScene::Mark(int mode, const Engine::GUIStyle& marked, const Engine::GUIStyle& plain) {
    guiAlpha = mode == -1 ? marked : plain;
    guiBeta = mode == 0 ? marked : plain;
    guiReal = mode == 1 ? marked : plain;
    // Assigning a whole style also brings its font size along, so the size has to be set again
    // after each change.
    guiAlpha.fontSize = guiBeta.fontSize = guiReal.fontSize = 50;
}

void SampleScene::DrawModeButtons(const Engine::GUIStyle& marked, const Engine::GUIStyle& plain) {
    struct ModeButton {
        const char* caption;
        float x;
        int mode;
        // A pointer to the member, not a copy, so a press shows at once on the buttons drawn after
        // it in the same pass.
        Engine::GUIStyle* style;
    };
    const ModeButton buttons[] = {{"Alpha", 10.0f, -1, &guiAlpha}, {"Beta", 160.0f, 0, &guiBeta}, {"Real", 310.0f, 1, &guiReal}};
    for (const ModeButton& b : buttons) {
        // The action overwrites the very style passed in by reference. That works because
        // PressButton is done with the style before it runs the action, and it runs the action
        // before returning, which keeps the captured references valid.
        PressButton(Rect(b.x, 10.0f, 160.0f, 120.0f), b.caption, *b.style, [&] {
            Mark(b.mode, marked, plain);
            KsSDK::setServiceMode(b.mode);
        });
    }
}

void SampleScene::DrawFeatureButtons(float w, float h, const Engine::GUIStyle& button) {
    // Whole pixels again: 1000 / 13 gives 76. The rows' y values are fractions of the screen
    // height, so 0.35 puts "Login" at 350.
    const float height = static_cast<float>(static_cast<int>(h) / 13);
    struct Feature {
        float y;
        const char* caption;
        const Engine::GUIStyle& style;
        std::function<void()> action;
    };
    const Feature features[] = {
        {0.35f, "Login", GUI::skin().button, &KsSDK::ShowLoginPopup},
        {0.42f, "Logout", button, &KsSDK::Logout},
        {0.49f, "Local Push", button, nullptr},
        {0.70f, "Promotion", button, &KsSDK::ShowBannerTestPopup},
        {0.77f, "Support", button, &KsSDK::ShowSupportView},
        {0.84f, "Agreement", button, [] { KsSDK::ShowAgreementView(""); }},
    };
    for (const Feature& f : features) PressButton(Rect(0.0f, f.y * h, w, height), f.caption, f.style, f.action);
}

void SampleScene::DrawCornerButtons(float w, float h) {
    // The alignment is changed on a local style, so other users of the skin's box keep theirs.
    Engine::GUIStyle left(GUI::skin().box);
    left.alignment = Engine::TextAnchor::MiddleLeft;
    // Both rectangles are placed from the bottom edge: at a height of 1000 "Clear Cache" covers
    // 830 to 900 and "LogViewer" 920 to 990.
    PressButton(Rect(20.0f, h - 170.0f, 300.0f, 70.0f), "Clear Cache", left, &KsSDK::ClearAllCaches);
    PressButton(Rect(20.0f, h - 80.0f, 300.0f, 70.0f), "LogViewer", left, &KsSDK::ShowLogViewer);
    // This button shows an image and has no caption for PressButton to log, so it writes its own
    // line. 138 less the size of 128 leaves a margin of 10 at the right and bottom.
    if (GUI::Button(Rect(w - 138.0f, h - 138.0f, 128.0f, 128.0f), textureSettings.get())) {
        Debug::Log("showAccountInfoPopup");
        KsSDK::showAccountInfoPopup();
    }
}

// The three permission answers only write to the SDK log; no state changes here, and nothing is
// asked again after a denial.
void SampleScene::OnAllow() { KsSDK::PushLog("WRITE_EXTERNAL_STORAGE is permitted NOW!!"); }

void SampleScene::OnDeny() { KsSDK::PushLog("WRITE_EXTERNAL_STORAGE is NOT permitted..."); }

void SampleScene::OnDenyAndNeverAskAgain() {
    KsSDK::PushLog("WRITE_EXTERNAL_STORAGE is NOT permitted and checked never ask again option");
}

}  // namespace Vesk::Platform
