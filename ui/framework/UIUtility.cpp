// Manage::Utility: money shown in widgets, atlases and the registered team colours.
#include "ui/framework/UIUtility.h"

#include "base/EnumNames.h"
#include "engine/asset/SpriteAtlas.h"
#include "tables/content/TeamGroupTBL.h"
#include "ui/framework/UIUtil.h"
#include "ui/toolkit/ColorRegister.h"

namespace Manage {

// The name flag is accepted but not read, so it does not change the text. The formatted amount
// still passes through the text rule of UIUtil::SetText.
void Utility::SetMoneyValue(Engine::Text* label, MoneyType type, std::int64_t value, bool grouping, bool /*name*/) {
    UIUtil::SetText(label, GetMoneyValue(type, value, grouping));
}

void Utility::SetMoneyValue(Engine::Text* label, int type, std::int64_t value, bool grouping, bool name) {
    SetMoneyValue(label, ConvertMoneyType(type), value, grouping, name);
}

// The icon is looked up by name in the Common_New atlas. The result of SetSpriteImage is dropped,
// so a caller is not told when the widget or atlas was missing and the image stayed as it was.
void Utility::SetMoneyIcon(Engine::Image* image, MoneyType type, bool nativeSize) {
    UIUtil::SetSpriteImage(image, GetSpriteAtlas(SpriteAtlasType::Common_New), GetMoneyIconName(type, true),
                           nativeSize);
}

void Utility::SetMoneyIcon(Engine::Image* image, int type, bool nativeSize) {
    SetMoneyIcon(image, ConvertMoneyType(type), nativeSize);
}

// The enumerator's name doubles as the atlas name, so renaming one changes which atlas is loaded.
std::shared_ptr<Engine::SpriteAtlas> Utility::GetSpriteAtlas(SpriteAtlasType type) {
    return GetSpriteAtlas(EnumName(type));
}

std::shared_ptr<Engine::SpriteAtlas> Utility::GetSpriteAtlas(std::string_view name) { return UIUtil::GetAtlas(name); }

Engine::Color Utility::GetTeamSubColor(int teamGroupTID) { return ColorRegister::GetColor(GetTeamSubColorTID(teamGroupTID)); }

Engine::Color Utility::GetTeamSymbolColor(int teamGroupTID) {
    const TeamGroupData* group = GetTeamGroupData(teamGroupTID);
    // An unknown team group gives white.
    return group ? ColorRegister::GetColor(group->teamSymbolColorTID) : Engine::Color::white;
}

}  // namespace Manage
