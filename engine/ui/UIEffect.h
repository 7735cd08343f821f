#pragma once

#include "engine/ui/IMeshModifier.h"
#include "engine/ui/Serialized.h"
#include "engine/ui/UIBehaviour.h"

#include <memory>

namespace Engine {

class Graphic;
class Material;

// A material effect on the graphic of its object (grey-scale, sepia, negative, pixelation) with
// a colour mode. Nothing draws: the graphic's rendered material is a copy carrying the effect's
// settings as floats ("_EffectMode", "_EffectFactor", "_ColorMode", "_ColorFactor").
class UIEffect : public UIBehaviour, public IMaterialModifier {
public:
    enum class EffectMode { None = 0, Grayscale = 1, Sepia = 2, Nega = 3, Pixel = 4 };
    enum class ColorMode { Multiply = 0, Fill = 1, Add = 2, Subtract = 3 };

    EffectMode effectMode() const { return effectMode_; }
    void SetEffectMode(EffectMode value);
    ColorMode colorMode() const { return colorMode_; }
    void SetColorMode(ColorMode value);
    float effectFactor() const { return effectFactor_; }
    void SetEffectFactor(float value);
    float colorFactor() const { return colorFactor_; }
    void SetColorFactor(float value);
    Graphic* graphic() const;

    std::shared_ptr<Material> GetModifiedMaterial(std::shared_ptr<Material> baseMaterial) override;

    void OnEnable() override { SetMaterialDirty(); }
    void OnDisable() override { SetMaterialDirty(); }

private:
    VESK_SERIALIZED(UIEffect);

    void SetMaterialDirty() const;

    EffectMode effectMode_ = EffectMode::Grayscale;
    ColorMode colorMode_ = ColorMode::Multiply;
    float effectFactor_ = 1.0f;
    float colorFactor_ = 1.0f;
};

}  // namespace Engine
