/*
 * Finds the material that the emission fade reads and writes, and registers the setter's fields.
 */
#include "match/presentation/stadium/Graphics_EmissionSetter.h"

#include "engine/serialize/ComponentRegistry.h"

namespace G = Vesk::Models::Graphics;

void Graphics_EmissionSetter::SetMtrl(bool force) {
    // A material already held is kept unless force is set; a failed search leaves null, which
    // makes CanWrite answer false.
    if (mtrl && !force) return;
    std::shared_ptr<Engine::Material> found;
    if (G::Emission::GetMtrl(gameObject(), table.mtrl, found)) {
        mtrl = std::move(found);
    } else {
        mtrl.reset();
        Vesk::Log::Error(G::tag, "EmissionSetter : Material find failed! : {0}, {1}", table.mtrl, name());
    }
}

VESK_COMPONENT(Graphics_EmissionSetter, "Graphics_EmissionSetter", G::EnvSetter) {
    f.Field("changeImmediately", &Graphics_EmissionSetter::changeImmediately);
    f.Field("table", &Graphics_EmissionSetter::table);
}
