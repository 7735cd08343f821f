#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/framework/ICanvasGroupController.h"

// The fading behaviour that UICanvasGroup (a screen) and UICanvasGroupManager (a screen
// manager) share: SetActive fades through the object's canvas group and leaves the object
// active, so the back key still asks the screen. Without a group every setter does nothing and
// the screen reads as fully shown.
template <class Screen>
class CanvasGroupScreen : public Screen, public ICanvasGroupController {
public:
    CanvasGroupScreen() = default;
    // The copy finds its own group.
    CanvasGroupScreen(const CanvasGroupScreen& other) : Screen(other) {}
    CanvasGroupScreen& operator=(const CanvasGroupScreen&) = delete;

    // Looked up on first use and kept.
    Engine::CanvasGroup* canvasGroup() const override {
        if (!mCanvasGroup && this->gameObject()) {
            mCanvasGroup = this->gameObject()->template GetComponent<Engine::CanvasGroup>();
        }
        return mCanvasGroup.get();
    }
    float alpha() const override {
        const Engine::CanvasGroup* group = canvasGroup();
        return group ? group->alpha() : 1.0f;
    }
    bool isShow() const { return alpha() > 0.0f; }
    bool blockRaycast() const override {
        const Engine::CanvasGroup* group = canvasGroup();
        return group ? group->blocksRaycasts() : true;
    }
    bool interactable() const override {
        const Engine::CanvasGroup* group = canvasGroup();
        return group ? group->interactable() : true;
    }

    void Set_Alpha(float value) override {
        if (Engine::CanvasGroup* group = canvasGroup()) group->SetAlpha(value);
    }
    void Set_Interatable(bool value) override {
        if (Engine::CanvasGroup* group = canvasGroup()) group->SetInteractable(value);
    }
    void Set_BlockRaycast(bool value) {
        if (Engine::CanvasGroup* group = canvasGroup()) group->SetBlocksRaycasts(value);
    }

    void Show() override { Show(true, true); }
    void Show(bool interactable, bool blockRaycast) override {
        Set_Alpha(1.0f);
        Set_Interatable(interactable);
        Set_BlockRaycast(blockRaycast);
    }
    void Hide() override { Hide(false, false); }
    void Hide(bool interactable, bool blockRaycast) override {
        Set_Alpha(0.0f);
        Set_Interatable(interactable);
        Set_BlockRaycast(blockRaycast);
    }

    using Screen::SetActive;
    void SetActive(bool value) override {
        if (value) {
            Show(true, true);
        } else {
            Hide(false, false);
        }
    }

private:
    mutable Engine::Ref<Engine::CanvasGroup> mCanvasGroup;
};
