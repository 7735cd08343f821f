#pragma once

#include "base/EnumNames.h"
#include "engine/object/Ref.h"
#include "base/UnitEnum.h"

namespace Engine {
class Image;
class RawImage;
class Text;
}  // namespace Engine
namespace Vesk::UI {
class UISpriteAtlas;
}

namespace UnitEnum {

VESK_ENUM(Language, int, (English, 0), (Korean, 1), (Max, 2))
VESK_ENUM(PositionType, int, (LineupPos, 0), (MainPos, 1))

}  // namespace UnitEnum

namespace Unit {
class UnitPlayerEnchantUI;
}

// The widget groups that card templates fill in and the unit views read. A widget a template
// leaves empty shows nothing. The language and position-type settings are template data.
namespace Unit::UnitS {

struct PlayerYear {
    Engine::Ref<Engine::Text> txt_Year;
    Engine::Ref<Engine::Image> img_Year;
};

struct PlayerName {
    Engine::Ref<Engine::Text> text_Name;
    UnitEnum::Language enum_Language = UnitEnum::Language::Korean;
};

struct PlayerCard {
    Engine::Ref<Engine::RawImage> texture_Picture;
    Engine::Ref<Vesk::UI::UISpriteAtlas> img_Special;
    Engine::Ref<Engine::Text> text_Rating;
    Engine::Ref<Engine::Text> text_AddRating;
    Engine::Ref<Engine::Text> text_Hands;
    Engine::Ref<Engine::Text> text_Level;
};

struct PlayerCardKind {
    Engine::Ref<Vesk::UI::UISpriteAtlas> img_KindBG;
    Engine::Ref<Vesk::UI::UISpriteAtlas> img_KindEmblem;
    Engine::Ref<Vesk::UI::UISpriteAtlas> img_KindFrame;
};

struct TeamBase {
    bool isShort() const { return enum_Length == UnitEnum::Length::Short; }

    UnitEnum::Length enum_Length = UnitEnum::Length::Full;
    UnitEnum::Language enum_Language = UnitEnum::Language::Korean;
    Engine::Ref<Engine::Text> text_TeamName;
    Engine::Ref<Engine::Text> text_Year;
    Engine::Ref<Engine::RawImage> texture_Badge;
};

struct PlayerPositionBase {
    UnitEnum::Language enum_Language = UnitEnum::Language::Korean;
    UnitEnum::PositionType enum_PosType = UnitEnum::PositionType::LineupPos;
    Engine::Ref<Engine::Text> text_Position;
    Engine::Ref<Engine::Text> text_LineupPosition;
    Engine::Ref<Engine::Text> text_BattingNo;
};

struct PlayerEnchant {
    Engine::Text* text_EnchantValue() const;
    Engine::Image* img_Enchant() const;

    Engine::Ref<UnitPlayerEnchantUI> uiEnchant;
};

// One caption of a list: its widget and string id, both from the template.
struct String {
    Engine::Ref<Engine::Text> txtStrings;
    int stringID = 0;
};

struct Lineup {
    Engine::Ref<Engine::Text> txtRosterNo;
    Engine::Ref<Engine::Text> txtPosition;
    Engine::Ref<Engine::Text> txtBattingNo;
    Engine::Ref<Engine::Image> imgPosition;
    bool isEnglish = true;
    bool isPitcherPosName = false;
    bool isP = false;
};

}  // namespace Unit::UnitS
