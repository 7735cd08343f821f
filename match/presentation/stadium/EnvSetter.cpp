/*
 * Registers the setter base class as an abstract component type.
 */
#include "match/presentation/stadium/EnvSetter.h"

#include "engine/serialize/ComponentRegistry.h"

VESK_COMPONENT(Vesk::Models::Graphics::EnvSetter, "Vesk.Models.Graphics.EnvSetter", Engine::MonoBehaviour) {
    f.Abstract();
}
