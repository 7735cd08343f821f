#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/Serialized.h"
#include "engine/ui/SiblingComponent.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class Canvas;

// Sets its root canvas's scale factor each frame: a constant factor, one that follows the
// screen's size against a reference resolution, or one from the screen's density.
class CanvasScaler : public UIBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
    enum class Unit { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    void SetUiScaleMode(ScaleMode mode) { uiScaleMode_ = mode; Handle(); }
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float value) { scaleFactor_ = value > 0.01f ? value : 0.01f; Handle(); }
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 value) { referenceResolution_ = value; Handle(); }
    ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode) { screenMatchMode_ = mode; Handle(); }
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float value) { matchWidthOrHeight_ = value; Handle(); }
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; Handle(); }
    Unit physicalUnit() const { return physicalUnit_; }
    void SetPhysicalUnit(Unit unit) { physicalUnit_ = unit; Handle(); }

    // The factor the current screen gives in the current mode.
    float ComputeScaleFactor() const;
    void Handle();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    VESK_SERIALIZED(CanvasScaler);

    Canvas* OwnCanvas() const;
    float MatchedScale(float widthScale, float heightScale) const;

    ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;
    Vector2 referenceResolution_{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0.0f;
    float referencePixelsPerUnit_ = 100.0f;
    Unit physicalUnit_ = Unit::Points;
    float fallbackScreenDPI_ = 96.0f;
    float defaultSpriteDPI_ = 96.0f;
    float dynamicPixelsPerUnit_ = 1.0f;

    SiblingComponent<Canvas> canvas_;
    // The last width-or-height match, which costs two logarithms and a power every frame otherwise.
    struct Matched {
        float widthScale = 0.0f;
        float heightScale = 0.0f;
        float match = 0.0f;
        float scale = 0.0f;
        bool valid = false;
    };
    mutable Matched matched_;
};

}  // namespace Engine
