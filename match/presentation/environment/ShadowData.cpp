/*
 * Reads and writes the main colour of a shadow material through a record, and blends two such
 * colours. The record keeps bytes while the material takes an engine colour, so both transfers
 * convert.
 */
#include "match/presentation/environment/ShadowData.h"

#include "base/EnumNames.h"
#include "engine/asset/Material.h"
#include "engine/serialize/ComponentRegistry.h"
#include "match/presentation/environment/EnvColor.h"
#include "match/presentation/stadium/ShaderConvert.h"

namespace Vesk::Models::Graphics {

namespace {

const std::string& MainColName() {
    // The name is built on the first call and kept for the program's life, so the returned
    // reference stays valid.
    static const std::string name = EnumName(shaderColor::_MainCol);
    return name;
}

}  // namespace

void ShadowData::LerpBy(const ShadowData& a, const ShadowData& b, float t) { color = LerpBytes(a.color, b.color, t); }

bool ShadowData::Get(const Engine::Material* material, ShadowData& record) {
    if (!material) return false;
    record.color = ToColor32(material->GetColor(MainColName()));
    return true;
}

bool ShadowData::Set(Engine::Material* material, const ShadowData& record) {
    if (!material) return false;
    material->SetColor(MainColName(), ToColor(record.color));
    return true;
}

}  // namespace Vesk::Models::Graphics

namespace GR = Vesk::Models::Graphics;

VESK_TYPE(GR::ShadowData, "Vesk.Models.Graphics.ShadowData", GR::EnvKey) { f.Field("color", &GR::ShadowData::color); }
