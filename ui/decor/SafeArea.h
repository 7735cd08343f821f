#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"

namespace Engine {
class RectTransform;
}

// Fits a panel to the device's safe area, or stretches it beyond its parent by the safe
// area's margins, once, when its object starts.
class SafeArea : public Engine::MonoBehaviour {
public:
    class SafeAreaAnchor {
    public:
        SafeAreaAnchor(Engine::Vector2 min, Engine::Vector2 max) : anchorMin_(min), anchorMax_(max) {}

        Engine::Vector2 anchorMin() const { return anchorMin_; }
        void SetAnchorMin(Engine::Vector2 value) { anchorMin_ = value; }
        Engine::Vector2 anchorMax() const { return anchorMax_; }
        void SetAnchorMax(Engine::Vector2 value) { anchorMax_ = value; }

    private:
        Engine::Vector2 anchorMin_;
        Engine::Vector2 anchorMax_;
    };

    // The screen is measured when the component is made, a copy included.
    SafeArea();
    SafeArea(const SafeArea& other);
    SafeArea& operator=(const SafeArea&) = delete;

    bool isValid() const { return true; }
    void Apply();
    SafeAreaAnchor GetAnchor(bool isSafeArea) const;

    void Start() override;

    bool isSafeArea = true;
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Vector2 screen;
};
