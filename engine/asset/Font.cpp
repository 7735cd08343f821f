/*
 * Builds fonts from fixed metrics or a JSON descriptor. FromDescriptor validates the document and
 * passes its numbers to the constructor, which replaces metrics that are not positive; bad input
 * is logged and gives null.
 */
#include "engine/asset/Font.h"

#include "engine/log/Debug.h"
#include "engine/serialize/JsonInt.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Engine {

// fontSize_ is declared first, so it is ready when the others derive from it: size 20 gives line
// height 24 and character width 10.
Font::Font(std::string assetName, int fontSize, float lineHeight, float characterWidth)
    : Asset(Kind, std::move(assetName)),
      fontSize_(fontSize > 0 ? fontSize : 14),
      lineHeight_(lineHeight > 0.0f ? lineHeight : static_cast<float>(fontSize_) * 1.2f),
      characterWidth_(characterWidth > 0.0f ? characterWidth : static_cast<float>(fontSize_) * 0.5f) {}

std::shared_ptr<Font> Font::FromDescriptor(std::string assetName, const nlohmann::json& doc, std::string_view where) {
    try {
        if (!doc.is_object()) {
            Debug::LogError(std::string(where) + ": a font descriptor must be a JSON object");
            return nullptr;
        }
        const int size = JsonInt(doc, "size", 14);
        // Refused here because the constructor would quietly turn it into 14.
        if (size <= 0) {
            Debug::LogError(std::string(where) + ": font \"size\" must be positive");
            return nullptr;
        }
        // A missing metric is passed as 0, which selects the constructor's default.
        auto font = std::make_shared<Font>(std::move(assetName), size, doc.value("lineHeight", 0.0f),
                                           doc.value("characterWidth", 0.0f));
        font->SetDynamic(doc.value("dynamic", false));
        return font;
    } catch (const nlohmann::json::exception& e) {
        Debug::LogError(std::string(where) + ": " + e.what());
        return nullptr;
    }
}

}  // namespace Engine
