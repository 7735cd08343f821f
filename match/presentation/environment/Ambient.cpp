/*
 * Carries the ambient light between a keyed row and the engine's global render settings, and
 * registers the row.
 */
#include "match/presentation/environment/Ambient.h"

#include "engine/render/RenderSettings.h"
#include "engine/serialize/ComponentRegistry.h"

namespace Vesk::Models::Graphics {

bool Ambient::Get(Ambient& record) {
    // The row holds byte channels, so Get followed by Set may not restore a float colour exactly.
    record.ambientColor = ToColor32(Engine::RenderSettings::ambientLight());
    return true;
}

bool Ambient::Set(const Ambient& record) {
    Engine::RenderSettings::SetAmbientLight(ToColor(record.ambientColor));
    return true;
}

}  // namespace Vesk::Models::Graphics

namespace GR = Vesk::Models::Graphics;

VESK_TYPE(GR::Ambient, "Vesk.Models.Graphics.Ambient", GR::EnvKey) {
    f.Field("ambientColor", &GR::Ambient::ambientColor);
}
