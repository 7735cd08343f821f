#pragma once

#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/Serialized.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class Graphic;

// Clips what is below it to the shape of the graphic on its object; hit tests below it count
// only inside its rectangle. Nothing draws, so clipping shows in hit tests (and in
// MaskableGraphic::IsClippedOut for rectangle masks).
class Mask : public UIBehaviour, public ICanvasRaycastFilter, public IMaterialModifier {
public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool value);
    Graphic* graphic() const;
    bool MaskEnabled() const;

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;
    std::shared_ptr<Material> GetModifiedMaterial(std::shared_ptr<Material> baseMaterial) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    VESK_SERIALIZED(Mask);

    bool showMaskGraphic_ = true;
};

}  // namespace Engine
