#include "ui/toolkit/UISpriteAtlas.h"

#include "engine/asset/SpriteAtlas.h"
#include "engine/serialize/ComponentRegistry.h"

#include <utility>

VESK_COMPONENT(UISpriteAtlas, "UISpriteAtlas", Engine::Image) {}

void UISpriteAtlas::SetSpriteAtlas(std::shared_ptr<Engine::SpriteAtlas> atlas) { spriteAtlas_ = std::move(atlas); }

void UISpriteAtlas::SetSpriteName(std::string_view name) {
    spriteName_ = std::string(name);
    SetSprite(spriteAtlas_ ? spriteAtlas_->GetSprite(name) : nullptr);
}
