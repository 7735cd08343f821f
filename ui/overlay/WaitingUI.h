#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <string_view>

namespace Engine {
class Text;
}

// The waiting overlay: shown while requests to the server are pending. It counts the pending
// shows and reveals its indicator only once a request has been pending for over a second.
// Made once on the overlay root by the screen registry and kept for the whole run.
class WaitingUI : public UIBase {
public:
    WaitingUI() = default;
    WaitingUI(const WaitingUI& other);

    static void Active(bool value, std::string_view text = {});
    // Count to 0 and everything hidden.
    static void Break();

    void SetActive(bool value) override { SetActive(value, false); }
    void SetActive(bool value, bool force);
    void SetText(std::string_view text);
    template <class... Args>
    void LOG(std::string_view, const Args&...) {}

    void Init() override;
    void Clear() override { activeCount = 0; }
    // Swallows the back key while shown.
    bool Shuts() override { return true; }

    void Update() override;

    int count() const { return activeCount; }

    static inline Engine::Ref<WaitingUI> main;

    Engine::Ref<Engine::Text> text_Waiting;
    Engine::Ref<Engine::GameObject> go_Waiting;
    int activeCount = 0;
    bool isRealActive = false;
    float activeTimer = 0.0f;
    float timer = 0.0f;

private:
    void ShowIndicator(bool value);
};
