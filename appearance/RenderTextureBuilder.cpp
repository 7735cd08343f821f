/*
 * Draws a text into a texture by switching on a label and a camera, rendering once on demand and
 * switching both off again. Each render draws into a fresh clone of the template texture and then
 * restores the label's font and the camera's target. Text and scale are left as they were, since
 * the next render overwrites them.
 */
#include "appearance/RenderTextureBuilder.h"

#include "base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"

namespace Vesk {

void RenderTextureBuilder::Awake() {
    // A font set on the template wins; the label's own font is only the fallback.
    if (!defaultFont && textObject) defaultFont = textObject->font();
    if (targetCamera && !targetCamera->targetTexture()) targetCamera->SetTargetTexture(nameTexture);
}

std::shared_ptr<Engine::RenderTexture> RenderTextureBuilder::Build(std::string_view text,
                                                                   std::shared_ptr<Engine::Font> font) {
    return Build(text, 1.0f, 1.0f, 1.0f, std::move(font));
}

void RenderTextureBuilder::SetFont(Engine::Text& text, const std::shared_ptr<Engine::Font>& font) const {
    if (!font || font == text.font()) return;  // the element keeps its best-fit setting
    text.SetFont(font);
    text.SetResizeTextForBestFit(font->dynamic());
}

std::shared_ptr<Engine::RenderTexture> RenderTextureBuilder::Build(std::string_view text, float x, float y, float z,
                                                                   std::shared_ptr<Engine::Font> font) {
    Engine::Camera* camera = targetCamera.get();
    Engine::Text* label = textObject.get();
    if (!camera || !nameTexture || !label) {
        Log::Error("[ERROR]", "RenderTexture objects is null pointer.");
        return nullptr;
    }
    // Comes before the font is chosen, so if activation runs Awake now, defaultFont is already
    // filled in when it is read below.
    gameObject()->SetActive(true);
    label->SetText(text);
    label->transform()->SetLocalScale(Engine::Vector3(x, y, z));
    SetFont(*label, font ? font : defaultFont);

    auto texture = std::static_pointer_cast<Engine::RenderTexture>(nameTexture->Clone());
    camera->gameObject()->SetActive(true);
    camera->SetTargetTexture(texture);
    camera->Render();
    Engine::RenderTexture::SetActive(texture);
    // The camera goes back to the template, so that a later render through it cannot draw over the
    // texture the caller now holds.
    camera->SetTargetTexture(nameTexture);
    camera->gameObject()->SetActive(false);

    label->SetFont(defaultFont);
    gameObject()->SetActive(false);
    return texture;
}

}  // namespace Vesk

using Vesk::RenderTextureBuilder;

VESK_COMPONENT_FIELDS(Vesk::RenderTextureBuilder, "Vesk.RenderTextureBuilder", Engine::MonoBehaviour) {
    f.Field("targetCamera", &RenderTextureBuilder::targetCamera);
    // The template texture is written out in the document, so each builder has its own.
    f.Property<Engine::RenderTextureDescriptor>(
        "nameTexture",
        [](const RenderTextureBuilder& b) {
            // A missing template is written out as a default descriptor, because the property
            // needs a value either way.
            return b.nameTexture ? Engine::RenderTextureDescriptor::Of(*b.nameTexture)
                                 : Engine::RenderTextureDescriptor{};
        },
        [](RenderTextureBuilder& b, Engine::RenderTextureDescriptor d) { b.nameTexture = d.Make(); });
    f.Field("textObject", &RenderTextureBuilder::textObject);
    f.Field("defaultFont", &RenderTextureBuilder::defaultFont);
}
