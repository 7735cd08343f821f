/*
 * Finds the reflection probe on the setter's own object and hands it to the table for a whole row,
 * or to Reflection for reading and writing one record.
 */
#include "match/presentation/stadium/Graphics_ReflectionSetter.h"

#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"

namespace G = Vesk::Models::Graphics;

void Graphics_ReflectionSetter::FindTarget() {
    // The search is skipped once a probe is held, and repeated on the next call if none was found.
    if (!reflection) reflection = gameObject()->GetComponent<Engine::ReflectionProbe>();
}

bool Graphics_ReflectionSetter::ApplyRow(int key) { return table.Apply(reflection.get(), key); }

bool Graphics_ReflectionSetter::GetTarget(G::Reflection& record) {
    return G::Reflection::Get(reflection.get(), record);
}

bool Graphics_ReflectionSetter::SetTarget(const G::Reflection& record) {
    return G::Reflection::Set(reflection.get(), record);
}

VESK_COMPONENT(Graphics_ReflectionSetter, "Graphics_ReflectionSetter", G::EnvSetter) {
    f.Field("changeImmediately", &Graphics_ReflectionSetter::changeImmediately);
    f.Field("table", &Graphics_ReflectionSetter::table);
}
