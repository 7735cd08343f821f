#pragma once

#include "base/EnumNames.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/task/Coroutine.h"
#include "engine/task/Task.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <string_view>

namespace Vesk::UI {
class UILabel;
}

// The short message overlay: one line with a decoration that closes by itself, or by a touch
// once 0.7 s have passed, and calls back once when it closes. Made once, hidden and static, by
// the screen registry; every static call works on `main`.
class MessageUI : public UIBase {
public:
    VESK_ENUM_NESTED(Type, int, (None, 0), (Warning, 1), (Check, 2), (Finish, 3))

    static constexpr float defaultSeconds = 2.0f;
    static constexpr float skipSeconds = 0.7f;

    MessageUI() = default;
    MessageUI(const MessageUI& other);

    static void Active(int message, Type eType = Type::Warning, float activeTime = defaultSeconds,
                       std::function<void()> onEnven = {});
    static void Active(std::string_view message, Type eType = Type::Warning, float activeTime = defaultSeconds,
                       std::function<void()> onEnven = {});
    static void Active(const char* message, Type eType = Type::Warning, float activeTime = defaultSeconds,
                       std::function<void()> onEnven = {}) {
        Active(message ? std::string_view(message) : std::string_view(), eType, activeTime, std::move(onEnven));
    }
    // Closes as a touch does.
    static void Break();

    void SetMessage(int message);
    void SetMessage(std::string_view message);
    void SetDecoration(Type eType);
    void StartTimers(float activeTime, std::function<void()> onEnven);
    // Nothing until the skip window has passed.
    void Close();

    // The back key is swallowed; the message stays.
    bool Shuts() override { return true; }

    static inline Engine::Ref<MessageUI> main;

    Engine::Ref<Vesk::UI::UILabel> label_Message;
    Engine::Ref<Engine::GameObject> go_Warning;
    Engine::Ref<Engine::GameObject> go_Check;
    Engine::Ref<Engine::GameObject> go_Finish;
    bool isSkip = false;
    std::function<void()> onEvent;

private:
    Engine::Task CloseTimer(float seconds);
    Engine::Task SkipTimer();

    Engine::Coroutine closeTimer_;
    Engine::Coroutine skipTimer_;
};
