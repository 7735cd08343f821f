/*
 * Registers the plain structs of Unit::UnitS with the component registry, pairing each field name
 * string with a member pointer so that template data can be matched to the widgets and settings.
 * The code holds registration alone and runs no logic on the widgets. Unit::UnitS::String belongs
 * to the same namespace but is registered beside UnitStringUI, its user. The name strings are
 * separate from the C++ identifiers, so renaming a member does not change its string, and the two
 * have to be kept in step by hand.
 */
#include "ui/units/UnitS.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/UISpriteAtlas.h"
#include "ui/units/UnitPlayerEnchantUI.h"

VESK_TYPE(Unit::UnitS::PlayerYear, "Unit.UnitS.PlayerYear", void) {
    f.Field("txt_Year", &Unit::UnitS::PlayerYear::txt_Year);
    f.Field("img_Year", &Unit::UnitS::PlayerYear::img_Year);
}

// enum_Language starts as Korean in the struct, so a freshly built PlayerName is Korean until
// something sets it otherwise.
VESK_TYPE(Unit::UnitS::PlayerName, "Unit.UnitS.PlayerName", void) {
    f.Field("text_Name", &Unit::UnitS::PlayerName::text_Name);
    f.Field("enum_Language", &Unit::UnitS::PlayerName::enum_Language);
}

VESK_TYPE(Unit::UnitS::PlayerCard, "Unit.UnitS.PlayerCard", void) {
    f.Field("texture_Picture", &Unit::UnitS::PlayerCard::texture_Picture);
    f.Field("img_Special", &Unit::UnitS::PlayerCard::img_Special);
    f.Field("text_Rating", &Unit::UnitS::PlayerCard::text_Rating);
    f.Field("text_AddRating", &Unit::UnitS::PlayerCard::text_AddRating);
    f.Field("text_Hands", &Unit::UnitS::PlayerCard::text_Hands);
    f.Field("text_Level", &Unit::UnitS::PlayerCard::text_Level);
}

VESK_TYPE(Unit::UnitS::PlayerCardKind, "Unit.UnitS.PlayerCardKind", void) {
    f.Field("img_KindBG", &Unit::UnitS::PlayerCardKind::img_KindBG);
    f.Field("img_KindEmblem", &Unit::UnitS::PlayerCardKind::img_KindEmblem);
    f.Field("img_KindFrame", &Unit::UnitS::PlayerCardKind::img_KindFrame);
}

// enum_Length is the setting behind isShort(), which UnitTeamUI reads to choose between the short
// and the full team name. It starts as Full.
VESK_TYPE(Unit::UnitS::TeamBase, "Unit.UnitS.TeamBase", void) {
    f.Field("enum_Length", &Unit::UnitS::TeamBase::enum_Length);
    f.Field("enum_Language", &Unit::UnitS::TeamBase::enum_Language);
    f.Field("text_TeamName", &Unit::UnitS::TeamBase::text_TeamName);
    f.Field("text_Year", &Unit::UnitS::TeamBase::text_Year);
    f.Field("texture_Badge", &Unit::UnitS::TeamBase::texture_Badge);
}

VESK_TYPE(Unit::UnitS::PlayerPositionBase, "Unit.UnitS.PlayerPositionBase", void) {
    f.Field("enum_Language", &Unit::UnitS::PlayerPositionBase::enum_Language);
    f.Field("enum_PosType", &Unit::UnitS::PlayerPositionBase::enum_PosType);
    f.Field("text_Position", &Unit::UnitS::PlayerPositionBase::text_Position);
    f.Field("text_LineupPosition", &Unit::UnitS::PlayerPositionBase::text_LineupPosition);
    f.Field("text_BattingNo", &Unit::UnitS::PlayerPositionBase::text_BattingNo);
}

VESK_TYPE(Unit::UnitS::PlayerEnchant, "Unit.UnitS.PlayerEnchant", void) { f.Field("uiEnchant", &Unit::UnitS::PlayerEnchant::uiEnchant); }

// Language is a plain bool here, not the UnitEnum::Language of the other groups, and isEnglish
// starts true where those start as Korean. The other two flags start false.
VESK_TYPE(Unit::UnitS::Lineup, "Unit.UnitS.Lineup", void) {
    f.Field("txtRosterNo", &Unit::UnitS::Lineup::txtRosterNo);
    f.Field("txtPosition", &Unit::UnitS::Lineup::txtPosition);
    f.Field("txtBattingNo", &Unit::UnitS::Lineup::txtBattingNo);
    f.Field("imgPosition", &Unit::UnitS::Lineup::imgPosition);
    f.Field("isEnglish", &Unit::UnitS::Lineup::isEnglish);
    f.Field("isPitcherPosName", &Unit::UnitS::Lineup::isPitcherPosName);
    f.Field("isP", &Unit::UnitS::Lineup::isP);
}
