/*
 * Keeps rendered textures by text alone, so the font of the first render stays with that text.
 */
#include "appearance/RenderTextureManager.h"

#include "base/text/Utf16.h"
#include "engine/serialize/ComponentRegistry.h"

namespace Vesk {

void RenderTextureManager::AddRenderTexture(std::string_view text, std::shared_ptr<Engine::Font> font) {
    std::string key(text);
    if (table_.contains(key)) return;
    // Length is counted in UTF-16 units: six units render at 1.0, seven at 0.8.
    const float scale = Text::Utf16Length(text) >= 7 ? 0.8f : 1.0f;
    table_.emplace(std::move(key), Build(text, scale, scale, scale, std::move(font)));
}

std::shared_ptr<Engine::RenderTexture> RenderTextureManager::GetTexture(std::string_view text) {
    const auto it = table_.find(std::string(text));
    if (it != table_.end()) return it->second;
    AddRenderTexture(text, nullptr);
    // This lookup finds an entry even after a failed render, because null is stored too.
    return table_.find(std::string(text))->second;
}

}  // namespace Vesk

VESK_COMPONENT(Vesk::RenderTextureManager, "Vesk.RenderTextureManager", Vesk::RenderTextureBuilder) {}
