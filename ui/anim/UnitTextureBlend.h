#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Image;
class Material;
class Sprite;
class SpriteAtlas;
}  // namespace Engine

namespace Unit {

// Cross-fades an image through a list of sprites with a two-texture UI shader: each step
// blends the current sprite into the next, once or on through the list to a chosen sprite.
// Every blend shares one material for the whole run, so two blends at once write the same
// properties.
class UnitTextureBlend : public UIBase {
public:
    static constexpr const char* ShaderName = "Vesk Shader/UIFX/Blend_Comp";

    struct Setting {
        bool isPlaying = false;
        float timeScale = 0.0f;   // blend progress per second of fixed step
        float blendValue = 0.0f;  // 0..1 through the current step
        int index = 0;            // the sprite blended from
        int finishIndex = 0;      // the sprite at which playing stops

        // Advances by one frame's worth; true when the step is over.
        bool Blending(float fixedStep);
    };

    UnitTextureBlend() = default;
    // A copy takes the image and the sprites, and sets itself up again when it starts.
    UnitTextureBlend(const UnitTextureBlend& other) : UIBase(other), target(other.target), sprites(other.sprites) {}
    UnitTextureBlend& operator=(const UnitTextureBlend&) = delete;

    void Init() override;
    void Start() override { Init(); }
    void Update() override;

    void AddSprite(std::shared_ptr<Engine::Sprite> sprite);
    void AddSprite(const Engine::SpriteAtlas* atlas, const std::string& spriteName);
    void AddSprite(const std::string& atlasName, const std::string& spriteName);
    void ChangeTexture(int index, std::shared_ptr<Engine::Sprite> sprite);
    void SetTexture(int index);
    void Play(float timeScale);
    void PlayTo(int startIndex, int nextIndex, float timeScale);
    int NextIndex(int index) const;

    const Setting& setting() const { return setting_; }
    bool isInit() const { return isInit_; }
    static const std::shared_ptr<Engine::Material>& targetMtrl() { return SharedMaterial(); }
    // Forgets the shared material (tests, and a reload of the shader).
    static void ResetSharedMaterial() { SharedMaterial().reset(); }

    // Configuration of the asset.
    Engine::Ref<Engine::Image> target;
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;

private:
    static std::shared_ptr<Engine::Material>& SharedMaterial();
    bool InRange(int index) const { return index >= 0 && index < static_cast<int>(sprites.size()); }
    void SetBlend(float value);

    bool isInit_ = false;
    Setting setting_;
};

}  // namespace Unit
