#pragma once

namespace Engine {
class CanvasGroup;
}

// A screen shown and hidden through the canvas group on its object rather than its active
// switch: its object stays active, only alpha, input and touch blocking change.
class ICanvasGroupController {
public:
    virtual ~ICanvasGroupController() = default;

    virtual Engine::CanvasGroup* canvasGroup() const = 0;
    virtual float alpha() const = 0;
    virtual bool blockRaycast() const = 0;
    virtual bool interactable() const = 0;
    virtual void Set_Alpha(float value) = 0;
    virtual void Set_Interatable(bool value) = 0;
    virtual void Show() = 0;
    virtual void Show(bool interactable, bool blockRaycast) = 0;
    virtual void Hide() = 0;
    virtual void Hide(bool interactable, bool blockRaycast) = 0;
};
