#pragma once

#include "base/MoneyType.h"
#include "base/SpriteAtlasType.h"
#include "engine/math/Color.h"
#include "tables/Utility.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Engine {
class Image;
class SpriteAtlas;
class Text;
}  // namespace Engine

// Manage::Utility's helpers that fill widgets, load atlases and read the registered colours.
namespace Manage::Utility {

void SetMoneyValue(Engine::Text* label, MoneyType type, std::int64_t value, bool grouping, bool name);
void SetMoneyValue(Engine::Text* label, int type, std::int64_t value, bool grouping, bool name);
void SetMoneyIcon(Engine::Image* image, MoneyType type, bool nativeSize);
void SetMoneyIcon(Engine::Image* image, int type, bool nativeSize);
// The atlas of that name in the folder "SpriteAtlas"; null when absent.
std::shared_ptr<Engine::SpriteAtlas> GetSpriteAtlas(SpriteAtlasType type);
std::shared_ptr<Engine::SpriteAtlas> GetSpriteAtlas(std::string_view name);

Engine::Color GetTeamSubColor(int teamGroupTID);
Engine::Color GetTeamSymbolColor(int teamGroupTID);

}  // namespace Manage::Utility
