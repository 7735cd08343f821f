#pragma once

#include "appearance/RenderTextureBuilder.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Vesk {

// A builder that keeps one texture per text. Long texts render smaller so they fit.
class RenderTextureManager : public RenderTextureBuilder {
public:
    // Renders the text unless it is kept already; a failed render is kept too, as null.
    void AddRenderTexture(std::string_view text, std::shared_ptr<Engine::Font> font);
    // The kept texture, rendered with the default font first when the text is new.
    std::shared_ptr<Engine::RenderTexture> GetTexture(std::string_view text);

    const std::unordered_map<std::string, std::shared_ptr<Engine::RenderTexture>>& table() const { return table_; }

private:
    std::unordered_map<std::string, std::shared_ptr<Engine::RenderTexture>> table_;
};

}  // namespace Vesk
