/*
 * Turns an atlas and a sprite name into the sprite an image shows. The member overloads store what
 * they are given and end in SetSprite(), which loads the atlas by name if none is held and then
 * looks the sprite up. The static overloads first find the UnitImage on their target and pass the
 * call on to it.
 */
#include "ui/widgets/UnitImage.h"

#include "base/assets/AssetSource.h"
#include "engine/asset/SpriteAtlas.h"
#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

VESK_COMPONENT(UnitImage, "UnitImage", Engine::Image) {
    f.Field("mAtlas", &UnitImage::mAtlas);
    f.Field("mAtlasName", &UnitImage::mAtlasName);
    f.Field("mSpriteName", &UnitImage::mSpriteName);
}

void UnitImage::Awake() {
    Engine::Image::Awake();
    SetSprite();
}

void UnitImage::SetSprite() {
    SetAtlas();
    if (!mAtlas) return;
    // An empty name keeps the sprite the template gave.
    if (!mSpriteName.empty() || !sprite()) SetSprite(mAtlas->GetSprite(mSpriteName));
}

void UnitImage::SetAtlas() {
    // A held atlas wins over the name, so changing mAtlasName alone does not switch atlases.
    if (!mAtlas && !mAtlasName.empty()) LoadAtals(mAtlasName);
}

void UnitImage::LoadAtals(std::string_view atlasName) {
    mAtlas = Assets::LoadAsset<Engine::SpriteAtlas>("SpriteAtlas", atlasName);
    OnChangedAtlas();
}

// After a load that gave null the name is cleared too, so SetAtlas does not try that name again.
void UnitImage::OnChangedAtlas() { mAtlasName = mAtlas ? mAtlas->name : std::string(); }

void UnitImage::SetSprite(std::string_view spriteName) {
    // Kept even when there is no atlas to search, so a later SetSprite() can still apply it.
    mSpriteName = spriteName;
    SetSprite();
}

void UnitImage::SetSprite(std::string_view atlasName, std::string_view spriteName) {
    LoadAtals(atlasName);
    SetSprite(spriteName);
}

void UnitImage::SetSprite(std::shared_ptr<Engine::SpriteAtlas> atlas, std::string_view spriteName) {
    mAtlas = std::move(atlas);
    mSpriteName = spriteName;
    // Has to come before SetSprite(): with a null atlas it clears the old name, which SetSprite()
    // would otherwise load again.
    OnChangedAtlas();
    SetSprite();
}

bool UnitImage::SetSprite(Engine::GameObject* go, std::string_view spriteName) {
    UnitImage* image = On(go);
    if (!image) return false;
    image->SetSprite(spriteName);
    return true;
}

bool UnitImage::SetSprite(Engine::Transform* node, std::string_view spriteName) {
    return SetSprite(node ? node->gameObject() : nullptr, spriteName);
}

bool UnitImage::SetSprite(Engine::RectTransform* rect, std::string_view spriteName) {
    // The cast selects the Transform overload; without it this function would call itself without
    // end.
    return SetSprite(static_cast<Engine::Transform*>(rect), spriteName);
}

bool UnitImage::SetSprite(Engine::GameObject* go, std::shared_ptr<Engine::SpriteAtlas> atlas, std::string_view spriteName) {
    UnitImage* image = On(go);
    if (!image) return false;
    image->SetSprite(std::move(atlas), spriteName);
    return true;
}

bool UnitImage::SetSprite(Engine::Transform* node, std::shared_ptr<Engine::SpriteAtlas> atlas, std::string_view spriteName) {
    return SetSprite(node ? node->gameObject() : nullptr, std::move(atlas), spriteName);
}

bool UnitImage::SetSprite(Engine::RectTransform* rect, std::shared_ptr<Engine::SpriteAtlas> atlas,
                          std::string_view spriteName) {
    return SetSprite(static_cast<Engine::Transform*>(rect), std::move(atlas), spriteName);
}
