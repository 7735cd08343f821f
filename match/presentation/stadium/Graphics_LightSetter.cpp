/*
 * Finds the light on the setter's own object and passes it to LightData for reading and writing; a
 * key's whole row goes through the table instead.
 */
#include "match/presentation/stadium/Graphics_LightSetter.h"

#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"

namespace G = Vesk::Models::Graphics;

void Graphics_LightSetter::FindTarget() {
    if (!setlight) setlight = gameObject()->GetComponent<Engine::Light>();
}

// The table is given the game object, not the cached light.
bool Graphics_LightSetter::ApplyRow(int key) { return table.Apply(key, gameObject()); }

bool Graphics_LightSetter::GetTarget(G::LightData& record) { return G::LightData::Get(setlight.get(), record); }

bool Graphics_LightSetter::SetTarget(const G::LightData& record) { return G::LightData::Set(setlight.get(), record); }

VESK_COMPONENT(Graphics_LightSetter, "Graphics_LightSetter", G::EnvSetter) {
    f.Field("changeImmediately", &Graphics_LightSetter::changeImmediately);
    f.Field("table", &Graphics_LightSetter::table);
}
