/*
 * Stores a layer's depth and passes it on as the sorting order of its canvas, if one is set.
 */
#include "ui/framework/DepthUnit.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Canvas.h"

VESK_COMPONENT(DepthUnit, "DepthUnit", Engine::MonoBehaviour) {
    f.Field("canvas", &DepthUnit::canvas);
    f.Field("depth", &DepthUnit::depth);
}

void DepthUnit::SetDepth(int value) {
    depth = value;
    if (Engine::Canvas* c = canvas.get()) {
        // Without the override a nested canvas follows its parent's sorting.
        c->SetOverrideSorting(true);
        c->SetSortingOrder(value);
    }
}
