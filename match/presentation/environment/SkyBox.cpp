/*
 * Applies sky records to the render settings' skybox material and reads them back. The turning
 * speed and angle are static, so they belong to the scene's sky and not to a record: SetRotForce
 * stores them and SetRotation, called with each time step, advances the angle. A cross-fade starts
 * with the texture form of SetBlend, which fills both cube map slots, and goes on with the record
 * form, which changes only rotation, tint and blend.
 */
#include "match/presentation/environment/SkyBox.h"

#include "base/assets/Resource.h"
#include "engine/asset/Cubemap.h"
#include "engine/asset/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/serialize/ComponentRegistry.h"
#include "match/presentation/environment/EnvColor.h"

#include <cmath>

namespace Vesk::Models::Graphics {

namespace {

constexpr float StillForce = 0.00001f;

// One wrap only: the rows keep their angles within a turn of the range.
float WrapOnce(float angle) {
    // 370 becomes 10 and -370 becomes -10; exactly 360 stays 360, and 725 comes out as 365 because
    // only one turn is removed.
    if (angle > 360.0f) return angle - 360.0f;
    if (angle < -360.0f) return angle + 360.0f;
    return angle;
}

Engine::Material* Sky() { return Engine::RenderSettings::skybox().get(); }

}  // namespace

void SkyBox::CopyBy(const SkyBox& other) {
    force = other.force;
    rotation = other.rotation;
    tintColor = other.tintColor;
    cubemapPath = other.cubemapPath;
}

void SkyBox::LerpBy(const SkyBox& a, const SkyBox& b, float t, float line) {
    force = LerpValue(a.force, b.force, t);
    rotation = LerpValue(a.rotation, b.rotation, t);
    tintColor = LerpBytes(a.tintColor, b.tintColor, t);
    // At t equal to line the path is already b's, so a line of 1 keeps a's path for every t below
    // 1.
    cubemapPath = t < line ? a.cubemapPath : b.cubemapPath;
}

std::string SkyBox::cubemapDir() const {
    // Either kind of slash ends the directory: "env/day/sky.png" gives "env/day" here and "sky"
    // from cubemapFile.
    const size_t slash = cubemapPath.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : cubemapPath.substr(0, slash);
}

std::string SkyBox::cubemapFile() const {
    const size_t slash = cubemapPath.find_last_of("/\\");
    std::string file = slash == std::string::npos ? cubemapPath : cubemapPath.substr(slash + 1);
    const size_t dot = file.rfind('.');
    // Only the last extension goes, and a leading dot is kept: "sky.day.png" gives "sky.day",
    // while ".sky" stays whole.
    if (dot != std::string::npos && dot > 0) file.resize(dot);
    return file;
}

std::shared_ptr<Engine::Cubemap> SkyBox::cubemap() const {
    if (cubemapPath.empty()) return nullptr;
    auto found = Resource::TextureTable().Load<Engine::Cubemap>(cubemapDir(), cubemapFile(), true);
    if (!found) cubemapPath.clear();
    return found;
}

void SkyBox::setCubemap(const std::shared_ptr<Engine::Cubemap>& value) {
    if (!value) {
        cubemapPath.clear();
        return;
    }
    // The path must be set before Add, because cubemapFile derives the cache name from it.
    cubemapPath = value->name;
    Resource::TextureTable().Add(cubemapFile(), value, true);
}

void SkyBox::SetRotForce(float force, float rotation) {
    _force = force;
    // A still sky takes the given angle at once. For a turning one the angle is ignored, so the
    // turn carries on from where it is without a jump.
    if (std::fabs(_force) < StillForce) {
        _rotation = WrapOnce(rotation);
        if (Engine::Material* sky = Sky()) sky->SetFloat("_Rotation", _rotation);
    }
}

bool SkyBox::SetRotation(float deltaTime) {
    Engine::Material* sky = Sky();
    if (!sky) return false;
    // Nothing needs writing here, since SetRotForce already wrote the still angle; true only says
    // that a sky exists.
    if (std::fabs(_force) < StillForce) return true;
    // With an angle of 350 and a speed of 20, one second gives 370, which wraps to 10.
    _rotation = WrapOnce(_rotation + _force * deltaTime);
    sky->SetFloat("_Rotation", _rotation);
    return true;
}

bool SkyBox::Set(const SkyBox* record) {
    Engine::Material* sky = Sky();
    if (!record || !sky) return false;
    SetRotForce(record->force, record->rotation);
    sky->SetColor("_Tint", ToColor(record->tintColor));
    sky->SetTexture("_Tex", record->cubemap());
    // Emptying the second slot and zeroing the blend ends a cross-fade that may still be set on
    // the material.
    sky->SetTexture("_SubTex1", nullptr);
    sky->SetFloat("_Blend", 0.0f);
    return true;
}

bool SkyBox::Get(SkyBox* record) {
    Engine::Material* sky = Sky();
    if (!record || !sky) return false;
    // The shared angle is taken from the material, so later turning continues from what the sky
    // really shows.
    _rotation = sky->GetFloat("_Rotation");
    record->force = _force;
    record->rotation = _rotation;
    record->tintColor = ToColor32(sky->GetColor("_Tint"));
    // A texture that is not a cube map casts to null, which clears the record's path.
    record->setCubemap(std::dynamic_pointer_cast<Engine::Cubemap>(sky->GetTexture("_Tex")));
    return true;
}

bool SkyBox::SetBlend(const std::shared_ptr<Engine::Texture>& newCube, const std::shared_ptr<Engine::Texture>& oldCube) {
    Engine::Material* sky = Sky();
    if (!sky) return false;
    // With the same texture on both sides there is nothing to fade, so the blend is reset and
    // false is returned, as it is without a sky.
    if (newCube == oldCube) {
        sky->SetFloat("_Blend", 0.0f);
        return false;
    }
    sky->SetTexture("_Tex", newCube);
    sky->SetTexture("_SubTex1", oldCube);
    sky->SetFloat("_Blend", 1.0f);
    return true;
}

bool SkyBox::SetBlend(const SkyBox* record, float blend) {
    Engine::Material* sky = Sky();
    if (!record || !sky) return false;
    SetRotForce(record->force, record->rotation);
    sky->SetColor("_Tint", ToColor(record->tintColor));
    sky->SetFloat("_Blend", blend);
    return true;
}

}  // namespace Vesk::Models::Graphics

namespace GR = Vesk::Models::Graphics;

VESK_TYPE(GR::SkyBox, "Vesk.Models.Graphics.SkyBox", GR::EnvKey) {
    f.Field("force", &GR::SkyBox::force);
    f.Field("rotation", &GR::SkyBox::rotation);
    f.Field("tintColor", &GR::SkyBox::tintColor);
    f.Field("cubemapPath", &GR::SkyBox::cubemapPath);
}
