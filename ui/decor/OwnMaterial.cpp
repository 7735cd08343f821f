/*
 * Hands out a graphic's material for writing shader values, or null where such writes would be
 * shared too widely.
 */
#include "ui/decor/OwnMaterial.h"

#include "engine/ui/Graphic.h"

std::shared_ptr<Engine::Material> OwnMaterial(const Engine::Graphic* graphic) {
    if (!graphic) return nullptr;
    std::shared_ptr<Engine::Material> material = graphic->material();
    if (material == Engine::Graphic::defaultGraphicMaterial()) return nullptr;
    return material;
}
