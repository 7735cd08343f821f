/*
 * Adds a rate to a running offset after each frame's updates and writes the result to scroll
 * properties of a material. Awake finds the graphic and then the material, and sets mInit only
 * when it has both; LateUpdate and ResetData do nothing until then.
 */
#include "ui/decor/ScrollingUV.h"

#include "base/Format.h"
#include "engine/asset/Material.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "ui/decor/OwnMaterial.h"

// mInit and mUVOffset are left out, so a copy does not scroll until its own Awake has run.
ScrollingUV::ScrollingUV(const ScrollingUV& other)
    : Engine::MonoBehaviour(other),
      graphic(other.graphic),
      offset(other.offset),
      uvAnimationRate(other.uvAnimationRate),
      mtrl(other.mtrl),
      mTiling(other.mTiling) {}

void ScrollingUV::Awake() {
    mInit = false;
    if (!graphic) graphic = Engine::Ref<Engine::MaskableGraphic>(GetComponent<Engine::MaskableGraphic>());
    if (!graphic) {
        Engine::Debug::LogError(Text::Format("[ScrollingUV] {0} : Not found Graphic", gameObject()->name()));
        return;
    }
    // A material set in the template is used as it is; OwnMaterial, which refuses the shared
    // default, is asked only when there is none.
    if (!mtrl) mtrl = OwnMaterial(graphic.get());
    if (!mtrl) {
        Engine::Debug::LogError(Text::Format("[ScrollingUV] {0} : Not found Material", gameObject()->name()));
        return;
    }
    mInit = true;
    mUVOffset = offset;
    UpdateMaterial();
}

void ScrollingUV::ResetData() {
    if (!mInit) return;
    mUVOffset = offset;
    UpdateMaterial();
}

void ScrollingUV::OnDisable() { ResetData(); }

void ScrollingUV::LateUpdate() {
    if (!mInit) return;
    // Scaling by the frame time keeps the speed independent of the frame rate: a rate of 1 and a
    // 0.02 second frame add 0.02.
    mUVOffset += uvAnimationRate * Engine::Time::deltaTime();
    UpdateMaterial();
}

void ScrollingUV::UpdateMaterial() {
    if (!mtrl) return;
    mtrl->SetFloat("_TexScrollX", mUVOffset.x);
    mtrl->SetFloat("_TexScrollY", mUVOffset.y);
    mtrl->SetVector("_Tiling", mTiling);
}

VESK_COMPONENT(ScrollingUV, "ScrollingUV", Engine::MonoBehaviour) {
    f.Field("graphic", &ScrollingUV::graphic);
    f.Field("offset", &ScrollingUV::offset);
    f.Field("uvAnimationRate", &ScrollingUV::uvAnimationRate);
    f.Field("mtrl", &ScrollingUV::mtrl);
}
