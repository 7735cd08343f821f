#include "ui/units/UnitS.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/UISpriteAtlas.h"
#include "ui/units/UnitPlayerEnchantUI.h"

using namespace Unit::UnitS;

VESK_TYPE(PlayerYear, "Unit.UnitS.PlayerYear", void) {
    f.Field("txt_Year", &PlayerYear::txt_Year);
    f.Field("img_Year", &PlayerYear::img_Year);
}

VESK_TYPE(PlayerName, "Unit.UnitS.PlayerName", void) {
    f.Field("text_Name", &PlayerName::text_Name);
    f.Field("enum_Language", &PlayerName::enum_Language);
}

VESK_TYPE(PlayerCard, "Unit.UnitS.PlayerCard", void) {
    f.Field("texture_Picture", &PlayerCard::texture_Picture);
    f.Field("img_Special", &PlayerCard::img_Special);
    f.Field("text_Rating", &PlayerCard::text_Rating);
    f.Field("text_AddRating", &PlayerCard::text_AddRating);
    f.Field("text_Hands", &PlayerCard::text_Hands);
    f.Field("text_Level", &PlayerCard::text_Level);
}

VESK_TYPE(PlayerCardKind, "Unit.UnitS.PlayerCardKind", void) {
    f.Field("img_KindBG", &PlayerCardKind::img_KindBG);
    f.Field("img_KindEmblem", &PlayerCardKind::img_KindEmblem);
    f.Field("img_KindFrame", &PlayerCardKind::img_KindFrame);
}

VESK_TYPE(TeamBase, "Unit.UnitS.TeamBase", void) {
    f.Field("enum_Length", &TeamBase::enum_Length);
    f.Field("enum_Language", &TeamBase::enum_Language);
    f.Field("text_TeamName", &TeamBase::text_TeamName);
    f.Field("text_Year", &TeamBase::text_Year);
    f.Field("texture_Badge", &TeamBase::texture_Badge);
}

VESK_TYPE(PlayerPositionBase, "Unit.UnitS.PlayerPositionBase", void) {
    f.Field("enum_Language", &PlayerPositionBase::enum_Language);
    f.Field("enum_PosType", &PlayerPositionBase::enum_PosType);
    f.Field("text_Position", &PlayerPositionBase::text_Position);
    f.Field("text_LineupPosition", &PlayerPositionBase::text_LineupPosition);
    f.Field("text_BattingNo", &PlayerPositionBase::text_BattingNo);
}

VESK_TYPE(PlayerEnchant, "Unit.UnitS.PlayerEnchant", void) { f.Field("uiEnchant", &PlayerEnchant::uiEnchant); }

VESK_TYPE(Lineup, "Unit.UnitS.Lineup", void) {
    f.Field("txtRosterNo", &Lineup::txtRosterNo);
    f.Field("txtPosition", &Lineup::txtPosition);
    f.Field("txtBattingNo", &Lineup::txtBattingNo);
    f.Field("imgPosition", &Lineup::imgPosition);
    f.Field("isEnglish", &Lineup::isEnglish);
    f.Field("isPitcherPosName", &Lineup::isPitcherPosName);
    f.Field("isP", &Lineup::isP);
}
