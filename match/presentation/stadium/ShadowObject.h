#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "match/presentation/environment/ShadowData.h"
#include "match/presentation/environment/ShadowLerp.h"
#include "match/presentation/stadium/IActive.h"

#include <memory>

namespace Engine {
class Material;
}

namespace Vesk::Models::Graphics {

// A blob or mesh shadow whose "_MainCol" takes the stadium's shadow colour. Shared by its
// maker (a player object or a switching setter) and the shadow setter's list, which drives
// its fades; white makes it invisible, so it fades to white before going off.
class ShadowObject : public IActive {
public:
    // `shared`: write the renderer's shared material instead of its own instance.
    ShadowObject(Engine::GameObject* object, bool shared);

    bool isValid() const { return go && mtrl; }

    // Takes tblData's colour, at once or faded over chgTime; only while valid and on.
    void SetShadow(float chgTime);
    // Advances the fade, and switches the object off once a fade asked off has ended.
    void Refresh(float deltaTime);

    bool GetActive() const override { return go && go->activeSelf(); }
    void SetActive(bool value, float chgTime) override;
    // The shadow setter drives the fades through Refresh.
    void Update(float) override {}

    // The shadow colour every shadow object takes now.
    static inline ShadowData tblData{};

    Engine::Ref<Engine::GameObject> go;
    std::shared_ptr<Engine::Material> mtrl;
    bool active = false;
    ShadowData getData;
    ShadowData setData;
    ShadowData tmpData;
    ShadowLerp lerp;
};

}  // namespace Vesk::Models::Graphics
