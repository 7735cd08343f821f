#pragma once

namespace Engine {
class Renderer;
}

namespace Vesk::Models::Graphics {

// Whether a renderer is seen by a camera. The headless engine culls nothing, so every renderer
// counts as visible unless marked off screen here (by tests and by the automation).
bool IsVisible(const Engine::Renderer* renderer);
void SetVisible(const Engine::Renderer* renderer, bool visible);
void ResetVisibility();

}  // namespace Vesk::Models::Graphics
