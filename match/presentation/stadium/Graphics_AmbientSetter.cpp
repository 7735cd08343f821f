/*
 * Registers the ambient setter as a component, with its immediate switch and its table as
 * serialized fields.
 */
#include "match/presentation/stadium/Graphics_AmbientSetter.h"

#include "engine/serialize/ComponentRegistry.h"

VESK_COMPONENT(Graphics_AmbientSetter, "Graphics_AmbientSetter", Vesk::Models::Graphics::EnvSetter) {
    f.Field("changeImmediately", &Graphics_AmbientSetter::changeImmediately);
    f.Field("table", &Graphics_AmbientSetter::table);
}
