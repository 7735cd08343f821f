#pragma once

#include "base/MsgID.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIResc.h"
#include "ui/message/BoxFrameRC.h"
#include "ui/message/MsgType.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class Button;
class Text;
}

// The modal message box overlay: a message, a title and OK and/or Cancel. It answers its caller
// once per message, with the button pressed or as the back key or the next message decides.
// Made once, hidden and static, by the screen registry; every static call works on `main`.
class MessageBoxUI : public UIBase {
public:
    using OnMessage = std::function<void(MsgID id)>;

    struct ButtonItem {
        void SetActive(bool bActive) const;

        Engine::Ref<Engine::Button> button;
        Engine::Ref<Engine::Text> txtName;
    };

    MessageBoxUI() = default;
    MessageBoxUI(const MessageBoxUI& other);

    // Texts given as string ids: an id of 0 or below gives none.
    static MessageBoxUI* Open(MsgType msgType, int msgNo, int title = 900958, int ok = 900951, int cancel = 900952);
    static MessageBoxUI* Open(MsgType msgType, OnMessage onMsg, int msgNo, int title = 900958, int ok = 900951,
                              int cancel = 900952);
    // Texts given as texts: "Message" and "MessageTitle" for an empty message and title, the
    // texts of 900951 and 900952 for empty captions.
    static MessageBoxUI* Open(MsgType msgType, std::string_view msgNo, std::string_view title = {},
                              std::string_view ok = {}, std::string_view cancel = {});
    static MessageBoxUI* Open(MsgType msgType, OnMessage onMsg, std::string_view msgNo, std::string_view title = {},
                              std::string_view ok = {}, std::string_view cancel = {});
    static MessageBoxUI* Open(MsgType msgType, OnMessage onMsg, UIResc uiResc, std::string_view msgNo,
                              std::string_view title = {}, std::string_view ok = {}, std::string_view cancel = {});
    // Forced: hides and drops the callback unanswered. Not forced: answers as the back key would.
    static void Close(bool isForce = false);

    void Apply(MsgType msgType, OnMessage onMsg, std::string_view msg, std::string_view title, std::string_view ok,
               std::string_view cancel);
    void Apply(MsgType msgType, OnMessage onMsg, std::optional<UIResc> uiResc, std::string_view msg,
               std::string_view title, std::string_view ok, std::string_view cancel);
    void ApplyMessage(std::string_view msg);
    void Break() { OnBreak(); }
    void OnBreak();
    void OnOk();
    void OnCancel();
    void DelayShow() { SetActive(true); }
    // The box's own clip animation, when it has one: played from its start, or stopped at its end.
    void PlayAnimation();
    void StopAnimation();

    void Init() override;
    void Clear() override { UIBase::Clear(); }
    bool Shuts() override;

    static inline Engine::Ref<MessageBoxUI> main;

    OnMessage onMessage;
    Engine::Ref<Engine::GameObject> goMessage;
    Engine::Ref<BoxFrameRC> frameUI;
    ButtonItem btnOK;
    ButtonItem btnCancel;
    Engine::Ref<Engine::Text> txtMessage;
    Engine::Ref<Engine::Text> txtImageMsg;
    BoxFrameRC::OnCloseEvent onClickClose;
    Engine::Ref<UIBase> uiObj;
    MsgType currType = MsgType::Ok;

private:
    void Answer(MsgID id);
};
