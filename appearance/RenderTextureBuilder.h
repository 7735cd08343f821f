#pragma once

#include "engine/asset/Font.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Serialized.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string_view>

namespace Vesk {

// Renders a text with a font into a new render texture through a small off-screen camera. The
// four fields are set on the object template. The builder's object stays inactive between
// renders; every render makes a new texture that the caller owns.
class RenderTextureBuilder : public Engine::MonoBehaviour {
public:
    std::shared_ptr<Engine::RenderTexture> Build(std::string_view text, std::shared_ptr<Engine::Font> font);
    // Null, with the error logged, when the camera, the template texture or the text is missing.
    std::shared_ptr<Engine::RenderTexture> Build(std::string_view text, float x, float y, float z,
                                                 std::shared_ptr<Engine::Font> font);

    Engine::Ref<Engine::Camera> targetCamera;
    std::shared_ptr<Engine::RenderTexture> nameTexture;  // every render is an instance of it
    Engine::Ref<Engine::Text> textObject;
    std::shared_ptr<Engine::Font> defaultFont;  // the text returns to it after every render

protected:
    void Awake() override;

private:
    VESK_SERIALIZED(RenderTextureBuilder);

    void SetFont(Engine::Text& text, const std::shared_ptr<Engine::Font>& font) const;
};

}  // namespace Vesk
