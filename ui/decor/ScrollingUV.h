#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"

#include <memory>

namespace Engine {
class Material;
class MaskableGraphic;
}  // namespace Engine

// Scrolls a UI graphic's texture through its material while enabled; disabling puts the
// offset back. The material is shared, not copied: every graphic holding it scrolls too.
class ScrollingUV : public Engine::MonoBehaviour {
public:
    ScrollingUV() = default;
    ScrollingUV(const ScrollingUV& other);
    ScrollingUV& operator=(const ScrollingUV&) = delete;

    bool isInit() const { return mInit; }
    Engine::Vector2 uvOffset() const { return mUVOffset; }
    void ResetData();
    void UpdateMaterial();

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

    Engine::Ref<Engine::MaskableGraphic> graphic;
    Engine::Vector2 offset;
    Engine::Vector2 uvAnimationRate{1.0f, 0.0f};
    std::shared_ptr<Engine::Material> mtrl;

private:
    bool mInit = false;
    Engine::Vector2 mUVOffset;
    Engine::Vector4 mTiling{1.0f, 1.0f, 1.0f, 1.0f};
};
