/*
 * Shows one modal message at a time and returns its result to the opener's callback. The Open
 * overloads turn ids or texts into strings and meet in Apply, which first answers the message
 * still pending and then sets up the new one. The buttons, OnBreak, Shuts and an unforced Close
 * end in Answer, the one place that hides the box and calls the callback. Open returns null when
 * main is empty.
 */
#include "ui/message/MessageBoxUI.h"

#include "base/sound/UISoundPlayer.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tables/Utility.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"
#include "ui/message/BoxClip.h"

#include <utility>

VESK_TYPE(MessageBoxUI::ButtonItem, "MessageBoxUI.ButtonItem", void) {
    f.Field("button", &MessageBoxUI::ButtonItem::button);
    f.Field("txtName", &MessageBoxUI::ButtonItem::txtName);
}

VESK_COMPONENT(MessageBoxUI, "MessageBoxUI", UIBase) {
    f.Field("goMessage", &MessageBoxUI::goMessage);
    f.Field("frameUI", &MessageBoxUI::frameUI);
    f.Field("btnOK", &MessageBoxUI::btnOK);
    f.Field("btnCancel", &MessageBoxUI::btnCancel);
    f.Field("txtMessage", &MessageBoxUI::txtMessage);
    f.Field("txtImageMsg", &MessageBoxUI::txtImageMsg);
    f.Field("onClickClose", &MessageBoxUI::onClickClose);
}

namespace {

// Binds this class to its overlay slot during static initialization.
const MainUI::OverlayBinding boundMessageBox =
    MainUI::BindOverlay(UI::MessageBox, MainUI::OverlayBindingOf<MessageBoxUI>());

[[maybe_unused]] const bool messageBoxMethods = [] {
    Engine::Methods<MessageBoxUI>::Register("OnOk", &MessageBoxUI::OnOk);
    Engine::Methods<MessageBoxUI>::Register("OnCancel", &MessageBoxUI::OnCancel);
    Engine::Methods<MessageBoxUI>::Register("OnBreak", &MessageBoxUI::OnBreak);
    return true;
}();

// A string id above 0 as its text; none otherwise.
std::string TextOf(int id) { return id > 0 ? Manage::Utility::GetString(id) : std::string(); }

// The fallback here is literal text, whereas OrString takes a string id and looks it up only when
// the text is empty.
std::string OrDefault(std::string_view text, std::string_view fallback) {
    return std::string(text.empty() ? fallback : text);
}

std::string OrString(std::string_view text, int id) {
    return text.empty() ? Manage::Utility::GetString(id) : std::string(text);
}

}  // namespace

void MessageBoxUI::ButtonItem::SetActive(bool bActive) const {
    if (button) UIUtil::SetActive(button->gameObject(), bActive);
}

// The callback, the extra object and the current type belong to a message being shown, so a copy
// starts without them.
MessageBoxUI::MessageBoxUI(const MessageBoxUI& other)
    : UIBase(other),
      goMessage(other.goMessage),
      frameUI(other.frameUI),
      btnOK(other.btnOK),
      btnCancel(other.btnCancel),
      txtMessage(other.txtMessage),
      txtImageMsg(other.txtImageMsg),
      onClickClose(other.onClickClose) {}

MessageBoxUI* MessageBoxUI::Open(MsgType msgType, int msgNo, int title, int ok, int cancel) {
    return Open(msgType, OnMessage(), msgNo, title, ok, cancel);
}

// An id of 0 becomes an empty text, which Apply replaces for title and captions but not for the
// message: ok = 0 shows the string of 1001001, not of 900951.
MessageBoxUI* MessageBoxUI::Open(MsgType msgType, OnMessage onMsg, int msgNo, int title, int ok, int cancel) {
    MessageBoxUI* box = main.get();
    if (box) box->Apply(msgType, std::move(onMsg), TextOf(msgNo), TextOf(title), TextOf(ok), TextOf(cancel));
    return box;
}

MessageBoxUI* MessageBoxUI::Open(MsgType msgType, std::string_view msgNo, std::string_view title, std::string_view ok,
                                 std::string_view cancel) {
    return Open(msgType, OnMessage(), msgNo, title, ok, cancel);
}

MessageBoxUI* MessageBoxUI::Open(MsgType msgType, OnMessage onMsg, std::string_view msgNo, std::string_view title,
                                 std::string_view ok, std::string_view cancel) {
    MessageBoxUI* box = main.get();
    if (box) {
        box->Apply(msgType, std::move(onMsg), std::nullopt, OrDefault(msgNo, "Message"), OrDefault(title, "MessageTitle"),
                   OrString(ok, 900951), OrString(cancel, 900952));
    }
    return box;
}

// Same texts as the overload above, plus an extra object that Apply builds under goMessage.
MessageBoxUI* MessageBoxUI::Open(MsgType msgType, OnMessage onMsg, UIResc uiResc, std::string_view msgNo,
                                 std::string_view title, std::string_view ok, std::string_view cancel) {
    MessageBoxUI* box = main.get();
    if (box) {
        box->Apply(msgType, std::move(onMsg), std::move(uiResc), OrDefault(msgNo, "Message"),
                   OrDefault(title, "MessageTitle"), OrString(ok, 900951), OrString(cancel, 900952));
    }
    return box;
}

void MessageBoxUI::Close(bool isForce) {
    MessageBoxUI* box = main.get();
    if (!box) return;
    if (isForce) {
        box->SetActive(false);
        box->onMessage = nullptr;
        return;
    }
    // The answered callback may have opened the next message: its callback stays.
    box->OnBreak();
}

void MessageBoxUI::Apply(MsgType msgType, OnMessage onMsg, std::string_view msg, std::string_view title,
                         std::string_view ok, std::string_view cancel) {
    Apply(msgType, std::move(onMsg), std::nullopt, msg, title, ok, cancel);
}

void MessageBoxUI::Apply(MsgType msgType, OnMessage onMsg, std::optional<UIResc> uiResc, std::string_view msg,
                         std::string_view title, std::string_view ok, std::string_view cancel) {
    // The texts may live in the caller's message, which the answer below may replace.
    const std::string message(msg), heading(title), okText(ok), cancelText(cancel);
    // Runs before any state changes, because it reads the old currType and calls the old callback:
    // a pending OkCancel message is answered with Cancel, a pending Ok message with Ok.
    OnBreak();
    // After the answer, which hides the box.
    SetActive(true);
    currType = msgType;
    onMessage = std::move(onMsg);
    // The extra object belongs to one message; without this the previous one would stay beside the
    // new.
    if (uiObj) Engine::Object::Destroy(uiObj->gameObject());
    uiObj = nullptr;
    // The resource is moved from here, so it must not be used further down.
    if (uiResc && goMessage) uiObj = UIBase::MakeUI<UIBase>(goMessage.get(), std::move(*uiResc), true, false);
    ApplyMessage(message);
    Engine::Debug::Log("[UI] message box : " + message);
    // Ok shows the OK button alone, Cancel the cancel button alone, OkCancel both.
    btnOK.SetActive(currType != MsgType::Cancel);
    btnCancel.SetActive(currType == MsgType::Cancel || currType == MsgType::OkCancel);
    UIUtil::SetText(btnOK.txtName.get(), OrString(okText, 1001001));
    UIUtil::SetText(btnCancel.txtName.get(), OrString(cancelText, 1001002));
    if (frameUI) {
        frameUI->SetTitle(OrString(heading, 900958));
        // Renewed with each message, so the frame's close button raises the listeners the box has
        // now.
        frameUI->onClickClose = onClickClose;
    }
}

// Both texts get the message, so it is there with or without an extra object.
void MessageBoxUI::ApplyMessage(std::string_view msg) {
    UIUtil::SetText(txtMessage.get(), msg);
    UIUtil::SetText(txtImageMsg.get(), msg);
}

void MessageBoxUI::Answer(MsgID id) {
    // Hidden before the callback runs: the callback may open the next message, and hiding
    // afterwards would take that one away.
    SetActive(false);
    if (!onMessage) return;
    // Taken out before the call, so a callback stored by a message opened inside it is not
    // overwritten, and a second answer finds nothing to call.
    OnMessage callback = std::move(onMessage);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    onMessage = nullptr;
    callback(id);
}

// A message with only OK has no refusal, so breaking it off counts as Ok; the other types give
// Cancel.
void MessageBoxUI::OnBreak() { Answer(currType == MsgType::Ok ? MsgID::Ok : MsgID::Cancel); }

void MessageBoxUI::OnOk() {
    UISound::Play(UIEffectSound::Ok);
    Answer(MsgID::Ok);
}

void MessageBoxUI::OnCancel() {
    UISound::Play(UIEffectSound::Cancel);
    Answer(MsgID::Cancel);
}

void MessageBoxUI::PlayAnimation() { BoxClip::Play(gameObject()); }

void MessageBoxUI::StopAnimation() { BoxClip::StopAtEnd(gameObject()); }

void MessageBoxUI::Init() {
    UIBase::Init();
    // Drops a pending callback without answering it.
    onMessage = nullptr;
}

// Plays the cancel sound even for an Ok message, whose callback still receives Ok.
bool MessageBoxUI::Shuts() {
    UISound::Play(UIEffectSound::Cancel);
    OnBreak();
    return true;
}
