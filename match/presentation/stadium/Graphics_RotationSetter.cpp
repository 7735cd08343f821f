/*
 * Passes the setter's own game object to the table and to Rotation, which apply, read and write
 * its rotation. Nothing is cached, since the target is the object that carries the component.
 */
#include "match/presentation/stadium/Graphics_RotationSetter.h"

#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"

namespace G = Vesk::Models::Graphics;

bool Graphics_RotationSetter::ApplyRow(int key) { return table.Apply(key, gameObject()); }

bool Graphics_RotationSetter::GetTarget(G::Rotation& record) { return G::Rotation::Get(gameObject(), record); }

bool Graphics_RotationSetter::SetTarget(const G::Rotation& record) { return G::Rotation::Set(gameObject(), record); }

VESK_COMPONENT(Graphics_RotationSetter, "Graphics_RotationSetter", G::EnvSetter) {
    f.Field("changeImmediately", &Graphics_RotationSetter::changeImmediately);
    f.Field("table", &Graphics_RotationSetter::table);
}
