/*
 * Fades the material's colour between the shared shadow colour and white, and ties that fade to
 * the object's on flag. SetShadow and SetActive only set up the fade; Refresh has to be called
 * regularly to carry it out.
 */
#include "match/presentation/stadium/ShadowObject.h"

#include "engine/asset/Material.h"
#include "engine/render/Renderer.h"

namespace Vesk::Models::Graphics {

namespace {
constexpr Engine::Color32 White{255, 255, 255, 255};
}

ShadowObject::ShadowObject(Engine::GameObject* object, bool shared) : go(object) {
    if (!object) return;
    if (auto* renderer = object->GetComponent<Engine::Renderer>(); renderer && renderer->sharedMaterial()) {
        mtrl = shared ? renderer->sharedMaterial() : renderer->material();
    }
    active = object->activeSelf();
}

void ShadowObject::SetShadow(float chgTime) {
    if (!isValid() || !go->activeSelf()) return;
    if (chgTime <= 0.0f) {
        ShadowData::Set(mtrl.get(), tblData);
        return;
    }
    setData.CopyBy(tblData);
    if (ShadowData::Get(mtrl.get(), getData)) lerp.Active(getData, setData, chgTime);
}

void ShadowObject::SetActive(bool value, float chgTime) {
    // Kept even for an invalid object; Refresh reads it to tell a fade-out from a colour change.
    active = value;
    if (!isValid()) return;
    const bool on = go->activeSelf();
    if (!value && !on) return;
    if (chgTime <= 0.0f) {
        lerp.ing = 0.0f;  // a fade still running would undo the switch
        if (value) ShadowData::Set(mtrl.get(), tblData);
        go->SetActive(value);
        return;
    }
    if (value) {
        // An object still on may be halfway through a fade-out, so it starts from its present
        // colour and does not jump.
        if (on) {
            ShadowData::Get(mtrl.get(), getData);
        } else {
            getData.color = White;
        }
        setData.CopyBy(tblData);
        // It must be on before the fade starts, because Refresh skips objects that are off.
        go->SetActive(true);
    } else {
        ShadowData::Get(mtrl.get(), getData);
        setData.color = White;
    }
    lerp.Active(getData, setData, chgTime);
}

void ShadowObject::Refresh(float deltaTime) {
    if (!isValid() || !go->activeSelf()) return;
    if (lerp.isActive()) {
        lerp.Update(deltaTime, tmpData);
        ShadowData::Set(mtrl.get(), tmpData);
    }
    // Asked again because the update above may have ended the fade.
    if (!lerp.isActive() && !active) go->SetActive(false);
}

}  // namespace Vesk::Models::Graphics
