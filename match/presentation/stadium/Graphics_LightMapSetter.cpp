/*
 * Collects the materials that the light-map fade writes to, and registers the setter's fields.
 */
#include "match/presentation/stadium/Graphics_LightMapSetter.h"

#include "engine/serialize/ComponentRegistry.h"

namespace G = Vesk::Models::Graphics;

void Graphics_LightMapSetter::SetMtrls(bool force) {
    // An empty list counts as not found, so without force the search is repeated only while the
    // list is empty.
    if (!mtrls.empty() && !force) return;
    G::MaterialList found;
    if (G::LightMap::GetMtrls(gameObject(), found)) {
        mtrls = std::move(found);
    } else {
        mtrls.clear();
        Vesk::Log::Error(G::tag, "LightMapSetter : Material find failed! : {0}", name());
    }
}

VESK_COMPONENT(Graphics_LightMapSetter, "Graphics_LightMapSetter", G::EnvSetter) {
    f.Field("changeImmediately", &Graphics_LightMapSetter::changeImmediately);
    f.Field("table", &Graphics_LightMapSetter::table);
}
