/*
 * Keeps an atlas, its name and a sprite name beside an image, filled from serialized fields or
 * from code. Awake applies the serialized values, so a template needs no code to get its sprite.
 * The SetSprite calls look the sprite up at once, whereas SetSpriteAtlas and SetSpriteName only
 * store a value for the next SetSprite() to use.
 */
#pragma once

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class RectTransform;
class SpriteAtlas;
class Transform;
}  // namespace Engine

// An image that shows a sprite of an atlas named by atlas name and sprite name, so templates
// and code name sprites instead of holding them.
class UnitImage : public Engine::Image {
public:
    using Engine::Image::SetSprite;

    void Awake() override;
    void SetSprite();
    void SetAtlas();
    // Loads even when an atlas is already held; the shown sprite stays until a SetSprite call
    // follows.
    void LoadAtals(std::string_view atlasName);
    void OnChangedAtlas();
    void SetSprite(std::string_view spriteName);
    void SetSprite(std::string_view atlasName, std::string_view spriteName);
    void SetSprite(std::shared_ptr<Engine::SpriteAtlas> atlas, std::string_view spriteName);

    // False when the target or its UnitImage is missing.
    static bool SetSprite(Engine::GameObject* go, std::string_view spriteName);
    static bool SetSprite(Engine::Transform* node, std::string_view spriteName);
    static bool SetSprite(Engine::RectTransform* rect, std::string_view spriteName);
    static bool SetSprite(Engine::GameObject* go, std::shared_ptr<Engine::SpriteAtlas> atlas, std::string_view spriteName);
    static bool SetSprite(Engine::Transform* node, std::shared_ptr<Engine::SpriteAtlas> atlas,
                          std::string_view spriteName);
    static bool SetSprite(Engine::RectTransform* rect, std::shared_ptr<Engine::SpriteAtlas> atlas,
                          std::string_view spriteName);

    const std::shared_ptr<Engine::SpriteAtlas>& spriteAtlas() const { return mAtlas; }
    // Leaves mAtlasName as it was, so after a null atlas here the next SetSprite() loads by that
    // name, if there is one.
    void SetSpriteAtlas(std::shared_ptr<Engine::SpriteAtlas> atlas) { mAtlas = std::move(atlas); }
    const std::string& spriteName() const { return mSpriteName; }
    void SetSpriteName(std::string_view name) { mSpriteName = name; }

    // While this is set, mAtlasName is not used for loading.
    std::shared_ptr<Engine::SpriteAtlas> mAtlas;
    std::string mAtlasName;
    std::string mSpriteName;

private:
    // Null for a null object as well as for one without a UnitImage; the static calls turn both
    // into false.
    static UnitImage* On(Engine::GameObject* go) { return go ? go->GetComponent<UnitImage>() : nullptr; }
};
