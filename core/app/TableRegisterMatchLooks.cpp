/*
 * Supplies the middle run of the match group as a constant array of name and function pointer
 * pairs, handed out as a read-only span. The array is built at compile time, so no code runs at
 * start-up and the span can be read at any moment. Order is the content here:
 * TableRegister::MatchSlots puts this run after MatchRules and before MatchFielding, so an entry's
 * place in the array fixes its place in the whole group.
 */
#include "core/app/TableRegisterSlots.h"

#include "appearance/PartsColorTBL.h"
#include "appearance/PlayerScaleTBL.h"
#include "appearance/PlayerSkinResourceTBL.h"
#include "appearance/ShaderPropertyTBL.h"
#include "appearance/ShaderTBL.h"
#include "appearance/TeamPartsTBL.h"
#include "match/camera/CameraDataTBL.h"
#include "match/flow/GameSpeedTBL.h"
#include "tables/ball/PatternHitTBL.h"
#include "tables/content/InGameColorTBL.h"
#include "tables/parts/PlayerPartsTBL.h"
#include "tables/presentation/CommentatorListTBL.h"
#include "tables/presentation/CommentatorTBL.h"
#include "tables/presentation/IngameDirectionConditionTBL.h"
#include "tables/presentation/IngameDirectionConstTBL.h"
#include "tables/presentation/IngameDirectionInfoTBL.h"
#include "tables/presentation/StadiumConfigTBL.h"
#include "tables/presentation/StadiumTBL.h"
#include "tables/rules/GameConfigTBL.h"
#include "tables/rules/GlobalConstTBL.h"
#include "tables/rules/IngameCommonTBL.h"
#include "tables/rules/PlayTypeSettingTBL.h"
#include "tables/rules/TimeSettingTBL.h"
#include "tables/rules/WeatherSettingTBL.h"
#include "tables/sound/SoundGroupTBL.h"
#include "tables/sound/SoundListTBL.h"

// The match group's middle positions: scale, camera, presentation, sound, weather and looks. A later table takes its position by replacing `{"NameTBL"}` with
// `{"NameTBL", &Of<NameTBL>}` and including its header above.

namespace {

using Slot = TableRegister::Slot;

// The string and the template argument of an entry are separate, and the compiler does not compare
// them, so both must be changed together. The place counts from the start of the group: MatchRules
// holds 47 entries, so PlayerScaleTBL, index 0 here, lands at index 47 of the joined list and
// PlayerSkinResourceTBL, index 25, at 72. An entry added or removed here also shifts the fielding
// run behind it.
constexpr Slot matchLooksSlots[] = {
    {"PlayerScaleTBL", &TableRegister::Of<PlayerScaleTBL>},
    {"CameraDataTBL", &TableRegister::Of<CameraDataTBL>},
    {"IngameCommonTBL", &TableRegister::Of<IngameCommonTBL>},
    {"GlobalConstTBL", &TableRegister::Of<GlobalConstTBL>},
    {"GameConfigTBL", &TableRegister::Of<GameConfigTBL>},
    {"PatternHitTBL", &TableRegister::Of<PatternHitTBL>},
    {"GameSpeedTBL", &TableRegister::Of<GameSpeedTBL>},
    {"IngameDirectionInfoTBL", &TableRegister::Of<IngameDirectionInfoTBL>},
    {"SoundGroupTBL", &TableRegister::Of<SoundGroupTBL>},
    {"SoundListTBL", &TableRegister::Of<SoundListTBL>},
    {"CommentatorTBL", &TableRegister::Of<CommentatorTBL>},
    {"CommentatorListTBL", &TableRegister::Of<CommentatorListTBL>},
    {"PlayTypeSettingTBL", &TableRegister::Of<PlayTypeSettingTBL>},
    {"WeatherSettingTBL", &TableRegister::Of<WeatherSettingTBL>},
    {"TimeSettingTBL", &TableRegister::Of<TimeSettingTBL>},
    {"ShaderPropertyTBL", &TableRegister::Of<ShaderPropertyTBL>},
    {"InGameColorTBL", &TableRegister::Of<InGameColorTBL>},
    {"PartsColorTBL", &TableRegister::Of<PartsColorTBL>},
    {"StadiumConfigTBL", &TableRegister::Of<StadiumConfigTBL>},
    {"StadiumTBL", &TableRegister::Of<StadiumTBL>},
    {"IngameDirectionConstTBL", &TableRegister::Of<IngameDirectionConstTBL>},
    {"IngameDirectionConditionTBL", &TableRegister::Of<IngameDirectionConditionTBL>},
    {"ShaderTBL", &TableRegister::Of<ShaderTBL>},
    {"PlayerPartsTBL", &TableRegister::Of<PlayerPartsTBL>},
    {"TeamPartsTBL", &TableRegister::Of<TeamPartsTBL>},
    {"PlayerSkinResourceTBL", &TableRegister::Of<PlayerSkinResourceTBL>},
};

}  // namespace

// The span takes its length from the array, so a new entry needs no count changed elsewhere. It
// refers to static storage and stays valid for the whole program.
std::span<const TableRegister::Slot> TableRegisterSlots::MatchLooks() { return matchLooksSlots; }
