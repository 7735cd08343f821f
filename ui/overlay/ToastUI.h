#pragma once

#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <string_view>

namespace Engine {
class Text;
}

// The toast: a short message that closes itself after a time and may call back when it closes.
// Made once on the overlay root by the screen registry and kept for the whole run.
class ToastUI : public UIBase {
public:
    ToastUI() = default;
    ToastUI(const ToastUI& other);

    static constexpr float defaultSeconds = 2.0f;
    static constexpr float skipSeconds = 0.7f;

    static void Active(int stringId, float seconds = defaultSeconds, bool skip = true,
                       std::function<void()> onClosed = {});
    static void Active(std::string_view text, float seconds = defaultSeconds, bool skip = true,
                       std::function<void()> onClosed = {});
    static void Active(const char* text, float seconds = defaultSeconds, bool skip = true,
                       std::function<void()> onClosed = {}) {
        Active(text ? std::string_view(text) : std::string_view(), seconds, skip, std::move(onClosed));
    }
    // Closes the toast at once, without waiting for the close permission.
    static void Break();

    void SetMessage(int stringId);
    void SetMessage(std::string_view text);
    void SetActiveTime(float seconds, bool skip, std::function<void()> onClosed);
    // Acts only once the close permission has been granted.
    void Close();

    // Swallows the back key while shown.
    bool Shuts() override { return true; }

    static inline Engine::Ref<ToastUI> main;

    Engine::Ref<Engine::Text> label_Message;
    bool isSkip = false;
    std::function<void()> onEvent;

private:
    Engine::Task doCloseTimer(float seconds);
    Engine::Task doSkipTimer();
};
