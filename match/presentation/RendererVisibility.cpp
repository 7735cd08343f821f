/*
 * Keeps one process-wide set of the instance ids of renderers marked off screen; a renderer absent
 * from it counts as visible, and a null one never does.
 */
#include "match/presentation/RendererVisibility.h"

#include "engine/render/Renderer.h"

#include <unordered_set>

namespace Vesk::Models::Graphics {

namespace {

std::unordered_set<int>& Hidden() {
    static std::unordered_set<int> hidden;
    return hidden;
}

}  // namespace

bool IsVisible(const Engine::Renderer* renderer) {
    return renderer && !Hidden().contains(renderer->GetInstanceID());
}

void SetVisible(const Engine::Renderer* renderer, bool visible) {
    if (!renderer) return;
    if (visible) {
        // Ids are stored, not pointers, so a mark stays until it is erased here or by
        // ResetVisibility.
        Hidden().erase(renderer->GetInstanceID());
    } else {
        Hidden().insert(renderer->GetInstanceID());
    }
}

void ResetVisibility() { Hidden().clear(); }

}  // namespace Vesk::Models::Graphics
