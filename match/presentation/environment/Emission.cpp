/*
 * Moves two floats and two colours between a material and an Emission record, and copies or blends
 * such records. The object overloads pick one material by part of its name through GetMtrl, then
 * hand it to the material overloads. A missing object, renderer or material gives false, and a
 * failed Get leaves the record as it was. Colours are bytes in the record and floats in the
 * material, so each transfer converts them.
 */
#include "match/presentation/environment/Emission.h"

#include "base/EnumNames.h"
#include "engine/asset/Material.h"
#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"
#include "match/presentation/environment/EnvColor.h"
#include "match/presentation/stadium/RendererMaterials.h"
#include "match/presentation/stadium/ShaderConvert.h"

namespace Vesk::Models::Graphics {

namespace {

// Looked up on the first call and kept in a static, so the returned reference stays valid and
// later calls skip the lookup.
const std::string& IntensityName() {
    static const std::string name = EnumName(shaderValue::_VarCont2);
    return name;
}
const std::string& UseColorName() {
    static const std::string name = EnumName(shaderValue::_SubCont1);
    return name;
}
const std::string& Color1Name() {
    static const std::string name = EnumName(shaderColor::_VarCol2);
    return name;
}
const std::string& Color2Name() {
    static const std::string name = EnumName(shaderColor::_VarCol1);
    return name;
}

}  // namespace

// key is not copied: DataTable::Build sets a row's key before it copies the default row in, and
// that key must survive.
void Emission::CopyBy(const Emission& other) {
    intensity = other.intensity;
    useColor = other.useColor;
    color1 = other.color1;
    color2 = other.color2;
}

void Emission::LerpBy(const Emission& a, const Emission& b, float t) {
    intensity = LerpValue(a.intensity, b.intensity, t);
    useColor = LerpValue(a.useColor, b.useColor, t);
    // Blended bytes are truncated: 10 toward 13 at 0.5 gives 11.5, stored as 11.
    color1 = LerpBytes(a.color1, b.color1, t);
    color2 = LerpBytes(a.color2, b.color2, t);
}

bool Emission::Get(const Engine::Material* material, Emission& record) {
    if (!material) return false;
    record.intensity = material->GetFloat(IntensityName());
    record.useColor = material->GetFloat(UseColorName());
    // A channel of 0.5 is stored as 127, and one above 1 as 255, so a Get followed by a Set does
    // not restore brighter colours.
    record.color1 = ToColor32(material->GetColor(Color1Name()));
    record.color2 = ToColor32(material->GetColor(Color2Name()));
    return true;
}

bool Emission::Set(Engine::Material* material, const Emission& record) {
    if (!material) return false;
    material->SetFloat(IntensityName(), record.intensity);
    material->SetFloat(UseColorName(), record.useColor);
    material->SetColor(Color1Name(), ToColor(record.color1));
    material->SetColor(Color2Name(), ToColor(record.color2));
    return true;
}

bool Emission::GetMtrl(Engine::GameObject* object, std::string_view namePart,
                       std::shared_ptr<Engine::Material>& material) {
    auto* renderer = object ? object->GetComponent<Engine::Renderer>() : nullptr;
    if (!renderer) return false;
    for (const auto& m : RendererMaterials(*renderer)) {
        // Null entries are skipped before the name is read. The match is case-sensitive and the
        // first hit wins, so the list order decides between similar names.
        if (m && m->name.find(namePart) != std::string::npos) {
            material = m;
            return true;
        }
    }
    return false;
}

bool Emission::Get(Engine::GameObject* object, std::string_view namePart, Emission& record) {
    std::shared_ptr<Engine::Material> material;
    return GetMtrl(object, namePart, material) && Get(material.get(), record);
}

bool Emission::Set(Engine::GameObject* object, std::string_view namePart, const Emission& record) {
    std::shared_ptr<Engine::Material> material;
    return GetMtrl(object, namePart, material) && Set(material.get(), record);
}

}  // namespace Vesk::Models::Graphics

namespace GR = Vesk::Models::Graphics;

VESK_TYPE(GR::Emission, "Vesk.Models.Graphics.Emission", GR::EnvKey) {
    f.Field("intensity", &GR::Emission::intensity);
    f.Field("useColor", &GR::Emission::useColor);
    f.Field("color1", &GR::Emission::color1);
    f.Field("color2", &GR::Emission::color2);
}
