#pragma once

#include "engine/ui/IMeshModifier.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class Graphic;

// Base of the mesh effects: they change the mesh of the graphic on their object, and a change
// of their settings (or of their enabled state) rebuilds it.
class BaseMeshEffect : public UIBehaviour, public IMeshModifier {
public:
    Graphic* graphic() const;

    void OnEnable() override { SetGraphicDirty(); }
    void OnDisable() override { SetGraphicDirty(); }
    void OnDidApplyAnimationProperties() override { SetGraphicDirty(); }

protected:
    void SetGraphicDirty() const;
};

}  // namespace Engine
