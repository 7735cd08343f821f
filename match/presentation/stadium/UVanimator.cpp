/*
 * Adds to one axis of the offset that Start read from the material, so the other axis keeps its
 * initial value.
 */
#include "match/presentation/stadium/UVanimator.h"

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/serialize/ComponentRegistry.h"

void UVanimator::Start() {
    auto* renderer = gameObject()->GetComponent<Engine::MeshRenderer>();
    if (!renderer) return;
    mtrl = renderer->material();
    if (mtrl) offset = mtrl->GetTextureOffset("_MainTex");
}

void UVanimator::LateUpdate() {
    if (!mtrl) return;
    // A reference, so the step and the reset below both change offset itself.
    float& moving = dir == UV_dir::Horizontal ? offset.x : offset.y;
    const float scale = Engine::Time::timeScale();
    if (scale > 0.0f) {
        // Delta time is already scaled, and dividing undoes that: 0.04 at scale 2 is 0.02 real
        // seconds. At scale 0 the scroll stands still.
        moving += Engine::Time::deltaTime() / scale * speed;
        mtrl->SetTextureOffset("_MainTex", offset);
    }
    if (moving > 1.0f) moving = 0.0f;  // a jump to 0, not a wrap: the overshoot is dropped
}

VESK_REGISTER_ENUM(UVanimator::UV_dir, "UVanimator.UV_dir", {"Horizontal", UVanimator::UV_dir::Horizontal},
                   {"Vertical", UVanimator::UV_dir::Vertical})

VESK_COMPONENT(UVanimator, "UVanimator", Engine::MonoBehaviour) {
    f.Field("speed", &UVanimator::speed);
    f.Field("dir", &UVanimator::dir);
}
