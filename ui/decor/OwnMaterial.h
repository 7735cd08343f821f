#pragma once

#include <memory>

namespace Engine {
class Graphic;
class Material;
}  // namespace Engine

// The material a graphic holds itself; none without a graphic, or when the graphic only falls
// back on the shared default UI material, whose values every plain graphic would take.
std::shared_ptr<Engine::Material> OwnMaterial(const Engine::Graphic* graphic);
