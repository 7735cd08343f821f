/*
 * Decides which data tables are handed to TableManager, and in what order, split into groups that
 * can be registered at different times. A group is a constant array of slots, pairing a table's
 * name with a function that yields the table. An accessor exposes the array as a span, and the
 * matching On...TBLs method passes that span to RegisterSlots, which does the work. The arrays
 * hold function pointers, not tables, so setting them up calls none of those functions. No group
 * triggers another or remembers that it has run, so the caller must pick the groups it needs and
 * call each once.
 */
#include "core/TableRegister.h"

#include "appearance/PartsColorTBL.h"
#include "appearance/PartsItemTBL.h"
#include "appearance/PartsPrefebTBL.h"
#include "appearance/PartsRanderTextureTBL.h"
#include "appearance/PartsSettingTBL.h"
#include "appearance/PlayerPartsTBL.h"
#include "appearance/PlayerScaleTBL.h"
#include "appearance/PlayerSkinResourceTBL.h"
#include "appearance/ShaderPropertyTBL.h"
#include "appearance/ShaderTBL.h"
#include "appearance/StadiumConfigTBL.h"
#include "appearance/StadiumTBL.h"
#include "appearance/TeamPartsTBL.h"
#include "appearance/TeamUniformTBL.h"
#include "core/TableManager.h"
#include "match/camera/CameraDataTBL.h"
#include "match/camera/HitCameraMovementTBL.h"
#include "match/flow/GameSpeedTBL.h"
#include "match/sim/AISimulationDataTBL.h"
#include "net/PacketErrorStringTBL.h"
#include "tables/AIChangeConstTBL.h"
#include "tables/AIDefenseConstTBL.h"
#include "tables/AIRunnerConditionTBL.h"
#include "tables/AISituationTBL.h"
#include "tables/AddBatterTBL.h"
#include "tables/AddDefenderTBL.h"
#include "tables/AddPitcherTBL.h"
#include "tables/AddRunnerConstTBL.h"
#include "tables/AssetBundleLoadTBL.h"
#include "tables/AutoDefenseFormationTBL.h"
#include "tables/BatterConstTBL.h"
#include "tables/ConditionBuffTBL.h"
#include "tables/CorrectionStatVSTBL.h"
#include "tables/CorrectionStatValueTBL.h"
#include "tables/DHitCatchMotionInfoTBL.h"
#include "tables/DHitCatchMotion_Dynamic_GroundTBL.h"
#include "tables/DHitCatchMotion_Easy_GroundTBL.h"
#include "tables/DHitCatchMotion_Easy_HeightTBL.h"
#include "tables/DHitCatchMotion_Easy_High_FlyTBL.h"
#include "tables/DHitCatchMotion_Easy_WaistTBL.h"
#include "tables/DHitCatchMotion_Fence_PlayTBL.h"
#include "tables/DHitCatchMotion_Line_DriveTBL.h"
#include "tables/DHitCatchMotion_SafeFast_GroundTBL.h"
#include "tables/DHitCatchMotion_SafeFast_HeightTBL.h"
#include "tables/DHitCatchMotion_SafeFast_WaistTBL.h"
#include "tables/DHitCatchMotion_Tough_GroundTBL.h"
#include "tables/DHitCatchMotion_Tough_HeightTBL.h"
#include "tables/DHitCatchMotion_Tough_WaistTBL.h"
#include "tables/DTagCastMotionConditionTBL.h"
#include "tables/DTagCastMotionInfoTBL.h"
#include "tables/DThrowCatchMotionConditionTBL.h"
#include "tables/DThrowCatchMotionInfoTBL.h"
#include "tables/DThrowMotionConditionTBL.h"
#include "tables/DThrowMotionInfoTBL.h"
#include "tables/DefaultBatterTBL.h"
#include "tables/DefaultCommonTBL.h"
#include "tables/DefaultDefenderTBL.h"
#include "tables/DefaultPitcherTBL.h"
#include "tables/DefaultRunnerConstTBL.h"
#include "tables/Default_Motion_ReplaceTBL.h"
#include "tables/DefenseFormationTBL.h"
#include "tables/GameConfigTBL.h"
#include "tables/GlobalConstTBL.h"
#include "tables/IngameCommonTBL.h"
#include "tables/OffenseConstTBL.h"
#include "tables/PlayTypeSettingTBL.h"
#include "tables/PlayerBallStatTBL.h"
#include "tables/PlayerBaseRecordTBL.h"
#include "tables/PlayerConditionTBL.h"
#include "tables/PlayerDefineEmblemTBL.h"
#include "tables/PlayerDefineEnchantTBL.h"
#include "tables/PlayerDefineKindTBL.h"
#include "tables/PlayerDefineLevelTBL.h"
#include "tables/PlayerDefineLineupPositionTBL.h"
#include "tables/PlayerDefineMainPositionTBL.h"
#include "tables/PlayerDefineOverallValueTBL.h"
#include "tables/PlayerDefinePitchGradeTBL.h"
#include "tables/PlayerDefinePitchTBL.h"
#include "tables/PlayerDefinePositionGradeTBL.h"
#include "tables/PlayerDefineRatingTBL.h"
#include "tables/PlayerPositionTBL.h"
#include "tables/PlayerReportBatterTBL.h"
#include "tables/PlayerReportPitcherTBL.h"
#include "tables/PlayerSkillTBL.h"
#include "tables/PlayerStatTBL.h"
#include "tables/PlayerTBL.h"
#include "tables/RunPathTBL.h"
#include "tables/RunnerEventMotionTBL.h"
#include "tables/RunnerMotionConstTBL.h"
#include "tables/RunnerReachMotionTBL.h"
#include "tables/SoundGroupTBL.h"
#include "tables/SoundListTBL.h"
#include "tables/StringPlayerTBL.h"
#include "tables/StringTBL.h"
#include "tables/StringTipTBL.h"
#include "tables/TimeSettingTBL.h"
#include "tables/WeatherSettingTBL.h"
#include "tables/ai/AiPlayerTBL.h"
#include "tables/ai/AiStuffSetTBL.h"
#include "tables/ai/AiTeamTBL.h"
#include "tables/ball/BallDataTBL.h"
#include "tables/ball/BallPhysicsConstantsTBL.h"
#include "tables/ball/PatternHitTBL.h"
#include "tables/ball/SliceBattedBallTBL.h"
#include "tables/content/CommonMoneyTypeTBL.h"
#include "tables/content/CommonSlangTBL.h"
#include "tables/content/ContentsColorTBL.h"
#include "tables/content/ContentsGradientTBL.h"
#include "tables/content/ContentsOutLineTBL.h"
#include "tables/content/ContentsShadowTBL.h"
#include "tables/content/GameCommonTBL.h"
#include "tables/content/InGameColorTBL.h"
#include "tables/content/ItemTBL.h"
#include "tables/content/MailBoxTBL.h"
#include "tables/content/PatchListTBL.h"
#include "tables/content/TeamColorTBL.h"
#include "tables/content/TeamCreateLineupTBL.h"
#include "tables/content/TeamCreateListTBL.h"
#include "tables/content/TeamDivisionTBL.h"
#include "tables/content/TeamGroupTBL.h"
#include "tables/content/TeamListTBL.h"
#include "tables/content/TeamResourceTBL.h"
#include "tables/presentation/CommentatorListTBL.h"
#include "tables/presentation/CommentatorTBL.h"
#include "tables/presentation/IngameDirectionConditionTBL.h"
#include "tables/presentation/IngameDirectionConstTBL.h"
#include "tables/presentation/IngameDirectionInfoTBL.h"
#include "tables/progression/CampaignChapterTBL.h"
#include "tables/progression/CampaignStageRewardTBL.h"
#include "tables/progression/CampaignStageSettingTBL.h"
#include "tables/progression/CampaignStageTBL.h"
#include "tables/progression/CampaignStageTypeDefineTBL.h"
#include "tables/progression/PlayerEnchantTBL.h"
#include "tables/progression/PlayerLevelupExpTBL.h"
#include "tables/progression/SkillConditionTBL.h"
#include "tables/progression/SkillEffectTBL.h"
#include "tables/progression/SkillListTBL.h"
#include "tables/progression/StuffListTBL.h"
#include "tables/progression/StuffMakingTBL.h"
#include "tables/progression/StuffRemoveTBL.h"
#include "tables/progression/StuffSetItemTBL.h"
#include "tables/progression/TeamBadgeTBL.h"
#include "tables/progression/TeamBuffCardKindTBL.h"
#include "tables/progression/TeamBuffTBL.h"
#include "tables/progression/TeamDeckTBL.h"
#include "tables/progression/TeamLevelTBL.h"
#include "tables/progression/TeamUpgradeTBL.h"
#include "tables/progression/TendencyDefineTBL.h"
#include "tables/progression/TendencyListTBL.h"
#include "tables/progression/TendencyResetTBL.h"
#include "tables/progression/UniformListTBL.h"

// Each list is a group in its load order. A later table takes its position by replacing
// `{"NameTBL"}` with `{"NameTBL", &Of<NameTBL>}` and including its header above.

namespace {

using Slot = TableRegister::Slot;

// The largest group, with 105 tables, and wider than its name suggests. Base tables such as
// PlayerTBL, PlayerStatTBL, TeamListTBL and UniformListTBL are registered here and in no other
// group, so code that reads them depends on OnMatchTBLs even outside a match; the uniform screen's
// SetInfo, for one, builds its rows from UniformListTBL. AISimulationDataTBL is the one entry
// whose type sits in a namespace, so its function spells the type in full while the slot's name
// stays bare. The four tables ending in ChangeConstTBL have no include under their own names;
// AIChangeConstTBL.h is the header to look in.
constexpr Slot matchSlots[] = {
    {"BallDataTBL", &TableRegister::Of<BallDataTBL>},
    {"TeamGroupTBL", &TableRegister::Of<TeamGroupTBL>},
    {"TeamResourceTBL", &TableRegister::Of<TeamResourceTBL>},
    {"TeamColorTBL", &TableRegister::Of<TeamColorTBL>},
    {"TeamUniformTBL", &TableRegister::Of<TeamUniformTBL>},
    {"UniformListTBL", &TableRegister::Of<UniformListTBL>},
    {"TeamDivisionTBL", &TableRegister::Of<TeamDivisionTBL>},
    {"TeamListTBL", &TableRegister::Of<TeamListTBL>},
    {"PatchListTBL", &TableRegister::Of<PatchListTBL>},
    {"PlayerTBL", &TableRegister::Of<PlayerTBL>},
    {"PlayerBallStatTBL", &TableRegister::Of<PlayerBallStatTBL>},
    {"PlayerBaseRecordTBL", &TableRegister::Of<PlayerBaseRecordTBL>},
    {"PlayerStatTBL", &TableRegister::Of<PlayerStatTBL>},
    {"PlayerPositionTBL", &TableRegister::Of<PlayerPositionTBL>},
    {"PlayerReportBatterTBL", &TableRegister::Of<PlayerReportBatterTBL>},
    {"PlayerReportPitcherTBL", &TableRegister::Of<PlayerReportPitcherTBL>},
    {"PlayerConditionTBL", &TableRegister::Of<PlayerConditionTBL>},
    {"PlayerDefinePitchTBL", &TableRegister::Of<PlayerDefinePitchTBL>},
    {"PlayerDefinePitchGradeTBL", &TableRegister::Of<PlayerDefinePitchGradeTBL>},
    {"PlayerDefineOverallValueTBL", &TableRegister::Of<PlayerDefineOverallValueTBL>},
    {"PlayerDefineMainPositionTBL", &TableRegister::Of<PlayerDefineMainPositionTBL>},
    {"PlayerDefinePositionGradeTBL", &TableRegister::Of<PlayerDefinePositionGradeTBL>},
    {"PlayerDefineEmblemTBL", &TableRegister::Of<PlayerDefineEmblemTBL>},
    {"PartsItemTBL", &TableRegister::Of<PartsItemTBL>},
    {"DefaultCommonTBL", &TableRegister::Of<DefaultCommonTBL>},
    {"ConditionBuffTBL", &TableRegister::Of<ConditionBuffTBL>},
    {"CorrectionStatValueTBL", &TableRegister::Of<CorrectionStatValueTBL>},
    {"CorrectionStatVSTBL", &TableRegister::Of<CorrectionStatVSTBL>},
    {"DefaultPitcherTBL", &TableRegister::Of<DefaultPitcherTBL>},
    {"AddPitcherTBL", &TableRegister::Of<AddPitcherTBL>},
    {"DefaultBatterTBL", &TableRegister::Of<DefaultBatterTBL>},
    {"AddBatterTBL", &TableRegister::Of<AddBatterTBL>},
    {"DefaultDefenderTBL", &TableRegister::Of<DefaultDefenderTBL>},
    {"AddDefenderTBL", &TableRegister::Of<AddDefenderTBL>},
    {"AISimulationDataTBL", &TableRegister::Of<Vesk::Zorb3::AISimulationDataTBL>},
    {"AIDefenseConstTBL", &TableRegister::Of<AIDefenseConstTBL>},
    {"AIPlayerChangeConstTBL", &TableRegister::Of<AIPlayerChangeConstTBL>},
    {"AIBatterChangeConstTBL", &TableRegister::Of<AIBatterChangeConstTBL>},
    {"AIRunnerChangeConstTBL", &TableRegister::Of<AIRunnerChangeConstTBL>},
    {"AIDefenseChangeConstTBL", &TableRegister::Of<AIDefenseChangeConstTBL>},
    {"DefenseFormationTBL", &TableRegister::Of<DefenseFormationTBL>},
    {"AutoDefenseFormationTBL", &TableRegister::Of<AutoDefenseFormationTBL>},
    {"AIRunnerConditionTBL", &TableRegister::Of<AIRunnerConditionTBL>},
    {"AISituationTBL", &TableRegister::Of<AISituationTBL>},
    {"RunnerMotionConstTBL", &TableRegister::Of<RunnerMotionConstTBL>},
    {"DefaultRunnerConstTBL", &TableRegister::Of<DefaultRunnerConstTBL>},
    {"AddRunnerConstTBL", &TableRegister::Of<AddRunnerConstTBL>},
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
    {"SliceBattedBallTBL", &TableRegister::Of<SliceBattedBallTBL>},
    {"DHitCatchMotion_Easy_GroundTBL", &TableRegister::Of<DHitCatchMotion_Easy_GroundTBL>},
    {"DHitCatchMotion_Easy_High_FlyTBL", &TableRegister::Of<DHitCatchMotion_Easy_High_FlyTBL>},
    {"DHitCatchMotion_Easy_WaistTBL", &TableRegister::Of<DHitCatchMotion_Easy_WaistTBL>},
    {"DHitCatchMotion_Easy_HeightTBL", &TableRegister::Of<DHitCatchMotion_Easy_HeightTBL>},
    {"DHitCatchMotion_SafeFast_GroundTBL", &TableRegister::Of<DHitCatchMotion_SafeFast_GroundTBL>},
    {"DHitCatchMotion_SafeFast_WaistTBL", &TableRegister::Of<DHitCatchMotion_SafeFast_WaistTBL>},
    {"DHitCatchMotion_SafeFast_HeightTBL", &TableRegister::Of<DHitCatchMotion_SafeFast_HeightTBL>},
    {"DHitCatchMotion_Tough_GroundTBL", &TableRegister::Of<DHitCatchMotion_Tough_GroundTBL>},
    {"DHitCatchMotion_Tough_WaistTBL", &TableRegister::Of<DHitCatchMotion_Tough_WaistTBL>},
    {"DHitCatchMotion_Tough_HeightTBL", &TableRegister::Of<DHitCatchMotion_Tough_HeightTBL>},
    {"DHitCatchMotion_Dynamic_GroundTBL", &TableRegister::Of<DHitCatchMotion_Dynamic_GroundTBL>},
    {"DHitCatchMotion_Fence_PlayTBL", &TableRegister::Of<DHitCatchMotion_Fence_PlayTBL>},
    {"DHitCatchMotion_Line_DriveTBL", &TableRegister::Of<DHitCatchMotion_Line_DriveTBL>},
    {"DHitCatchMotionInfoTBL", &TableRegister::Of<DHitCatchMotionInfoTBL>},
    {"DThrowMotionConditionTBL", &TableRegister::Of<DThrowMotionConditionTBL>},
    {"DThrowMotionInfoTBL", &TableRegister::Of<DThrowMotionInfoTBL>},
    {"DThrowCatchMotionConditionTBL", &TableRegister::Of<DThrowCatchMotionConditionTBL>},
    {"DThrowCatchMotionInfoTBL", &TableRegister::Of<DThrowCatchMotionInfoTBL>},
    {"DTagCastMotionConditionTBL", &TableRegister::Of<DTagCastMotionConditionTBL>},
    {"DTagCastMotionInfoTBL", &TableRegister::Of<DTagCastMotionInfoTBL>},
    {"RunPathTBL", &TableRegister::Of<RunPathTBL>},
    {"BallPhysicsConstantsTBL", &TableRegister::Of<BallPhysicsConstantsTBL>},
    {"HitCameraMovementTBL", &TableRegister::Of<HitCameraMovementTBL>},
    {"PartsPrefebTBL", &TableRegister::Of<PartsPrefebTBL>},
    {"PartsRanderTextureTBL", &TableRegister::Of<PartsRanderTextureTBL>},
    {"PartsSettingTBL", &TableRegister::Of<PartsSettingTBL>},
    {"BatterConstTBL", &TableRegister::Of<BatterConstTBL>},
    {"OffenseConstTBL", &TableRegister::Of<OffenseConstTBL>},
    {"RunnerReachMotionTBL", &TableRegister::Of<RunnerReachMotionTBL>},
    {"RunnerEventMotionTBL", &TableRegister::Of<RunnerEventMotionTBL>},
    {"Default_Motion_ReplaceTBL", &TableRegister::Of<Default_Motion_ReplaceTBL>},
};

// Thirteen names but twelve tables. ServerAlertStringTBL is given no function, so its pointer is
// null and RegisterSlots passes over it. The row still marks a place in the order: it is ninth,
// between CommonSlangTBL and PacketErrorStringTBL, and giving it a function would register it
// there without moving any other row. Until then PacketErrorStringTBL, tenth in the list, is the
// ninth table to be registered. Code that walks this list must therefore not take the number of
// rows for the number of tables.
constexpr Slot commonSlots[] = {
    {"ContentsColorTBL", &TableRegister::Of<ContentsColorTBL>},
    {"ContentsShadowTBL", &TableRegister::Of<ContentsShadowTBL>},
    {"ContentsGradientTBL", &TableRegister::Of<ContentsGradientTBL>},
    {"ContentsOutLineTBL", &TableRegister::Of<ContentsOutLineTBL>},
    {"StringTBL", &TableRegister::Of<StringTBL>},
    {"StringPlayerTBL", &TableRegister::Of<StringPlayerTBL>},
    {"StringTipTBL", &TableRegister::Of<StringTipTBL>},
    {"CommonSlangTBL", &TableRegister::Of<CommonSlangTBL>},
    {"ServerAlertStringTBL"},
    {"PacketErrorStringTBL", &TableRegister::Of<PacketErrorStringTBL>},
    {"CommonMoneyTypeTBL", &TableRegister::Of<CommonMoneyTypeTBL>},
    {"GameCommonTBL", &TableRegister::Of<GameCommonTBL>},
    {"AssetBundleLoadTBL", &TableRegister::Of<AssetBundleLoadTBL>},
};

// Even a single table goes through an array and a span. A second account table then needs just its
// header and a row here, because the accessor and OnAccountTBLs take the length from the array.
constexpr Slot accountSlots[] = {
    {"MailBoxTBL", &TableRegister::Of<MailBoxTBL>},
};

// Other tables about teams live elsewhere. TeamListTBL and TeamGroupTBL belong to the match group,
// and TeamCreateLineupTBL to the player group although TeamCreateListTBL is here. Code that uses
// both TeamCreate tables needs both groups registered. The same holds for badges and uniforms:
// TeamBadgeTBL is in this group, UniformListTBL in the match group.
constexpr Slot teamManagementSlots[] = {
    {"TeamLevelTBL", &TableRegister::Of<TeamLevelTBL>},
    {"TeamBadgeTBL", &TableRegister::Of<TeamBadgeTBL>},
    {"TeamUpgradeTBL", &TableRegister::Of<TeamUpgradeTBL>},
    {"TeamCreateListTBL", &TableRegister::Of<TeamCreateListTBL>},
};

// Kept apart from team management, so OnTeamManagementTBLs does not bring these three in. They are
// registered as written: the deck table, then the card kinds, then the buffs.
constexpr Slot teamBuffSlots[] = {
    {"TeamDeckTBL", &TableRegister::Of<TeamDeckTBL>},
    {"TeamBuffCardKindTBL", &TableRegister::Of<TeamBuffCardKindTBL>},
    {"TeamBuffTBL", &TableRegister::Of<TeamBuffTBL>},
};

// Holds ItemTBL alone. The Stuff tables, from StuffListTBL to StuffRemoveTBL, are not treated as
// items here; they are registered with the player group.
constexpr Slot itemSlots[] = {
    {"ItemTBL", &TableRegister::Of<ItemTBL>},
};

// Nineteen tables, but not the basic player rows: PlayerTBL, PlayerStatTBL and PlayerPositionTBL
// are in the match group, so OnPlayerTBLs alone does not make them available. The PlayerDefine
// tables are split as well. Five are here (Kind, LineupPosition, Level, Enchant and Rating) and
// six are in matchSlots (Pitch, PitchGrade, OverallValue, MainPosition, PositionGrade and Emblem).
// A table's prefix therefore does not tell its group; look through both lists before adding a
// PlayerDefine table, or it may end up registered twice.
constexpr Slot playerSlots[] = {
    {"PlayerDefineKindTBL", &TableRegister::Of<PlayerDefineKindTBL>},
    {"PlayerDefineLineupPositionTBL", &TableRegister::Of<PlayerDefineLineupPositionTBL>},
    {"TeamCreateLineupTBL", &TableRegister::Of<TeamCreateLineupTBL>},
    {"PlayerLevelupExpTBL", &TableRegister::Of<PlayerLevelupExpTBL>},
    {"PlayerDefineLevelTBL", &TableRegister::Of<PlayerDefineLevelTBL>},
    {"PlayerSkillTBL", &TableRegister::Of<PlayerSkillTBL>},
    {"PlayerEnchantTBL", &TableRegister::Of<PlayerEnchantTBL>},
    {"PlayerDefineEnchantTBL", &TableRegister::Of<PlayerDefineEnchantTBL>},
    {"TendencyDefineTBL", &TableRegister::Of<TendencyDefineTBL>},
    {"TendencyListTBL", &TableRegister::Of<TendencyListTBL>},
    {"TendencyResetTBL", &TableRegister::Of<TendencyResetTBL>},
    {"StuffListTBL", &TableRegister::Of<StuffListTBL>},
    {"StuffSetItemTBL", &TableRegister::Of<StuffSetItemTBL>},
    {"StuffMakingTBL", &TableRegister::Of<StuffMakingTBL>},
    {"StuffRemoveTBL", &TableRegister::Of<StuffRemoveTBL>},
    {"SkillListTBL", &TableRegister::Of<SkillListTBL>},
    {"SkillConditionTBL", &TableRegister::Of<SkillConditionTBL>},
    {"SkillEffectTBL", &TableRegister::Of<SkillEffectTBL>},
    {"PlayerDefineRatingTBL", &TableRegister::Of<PlayerDefineRatingTBL>},
};

// The capitals matter when searching. The tables spelled Ai are here, while those spelled AI, such
// as AISituationTBL and AIDefenseConstTBL, belong to the match group. Registering one group does
// not bring in the other.
constexpr Slot aiPlayerSlots[] = {
    {"AiPlayerTBL", &TableRegister::Of<AiPlayerTBL>},
    {"AiTeamTBL", &TableRegister::Of<AiTeamTBL>},
    {"AiStuffSetTBL", &TableRegister::Of<AiStuffSetTBL>},
};

// The order runs from chapter to stage, then to the stage's type, setting and reward. Stage
// rewards carry item ids, but ItemTBL is registered by the item group, so code that looks up a
// rewarded item needs both groups.
constexpr Slot campaignSlots[] = {
    {"CampaignChapterTBL", &TableRegister::Of<CampaignChapterTBL>},
    {"CampaignStageTBL", &TableRegister::Of<CampaignStageTBL>},
    {"CampaignStageTypeDefineTBL", &TableRegister::Of<CampaignStageTypeDefineTBL>},
    {"CampaignStageSettingTBL", &TableRegister::Of<CampaignStageSettingTBL>},
    {"CampaignStageRewardTBL", &TableRegister::Of<CampaignStageRewardTBL>},
};

}  // namespace

// Calls the slots' functions from first to last and passes each result straight to the manager, so
// the order of rows in an array is the order of registration. This is also the moment when a
// slot's function first runs for its group. An empty span does nothing, and nothing is returned,
// so a caller cannot learn from here how many tables were registered.
void TableRegister::RegisterSlots(std::span<const Slot> slots) {
    for (const Slot& slot : slots) {
        // A slot may have a name and no function, and calling through a null pointer would be
        // undefined behaviour. Such a slot is skipped without a message: the common group's
        // thirteen slots lead to twelve Register calls.
        if (slot.table) TableManager::Inst().Register(slot.table());
    }
}

// The arrays have internal linkage, so code elsewhere reaches them through these accessors. A span
// is just a pointer and a length; the length comes from the array's type, so a new row is included
// without a count to update. Nothing is copied, and the span stays valid for the whole run because
// the arrays are static. The slots are const, so callers can read them but not change them. Anyone
// who calls a slot's function directly must test it for null first, as RegisterSlots does.
std::span<const TableRegister::Slot> TableRegister::MatchSlots() { return matchSlots; }
std::span<const TableRegister::Slot> TableRegister::CommonSlots() { return commonSlots; }
std::span<const TableRegister::Slot> TableRegister::AccountSlots() { return accountSlots; }
std::span<const TableRegister::Slot> TableRegister::TeamManagementSlots() { return teamManagementSlots; }
std::span<const TableRegister::Slot> TableRegister::TeamBuffSlots() { return teamBuffSlots; }
std::span<const TableRegister::Slot> TableRegister::ItemSlots() { return itemSlots; }
std::span<const TableRegister::Slot> TableRegister::PlayerSlots() { return playerSlots; }
std::span<const TableRegister::Slot> TableRegister::AiPlayerSlots() { return aiPlayerSlots; }
std::span<const TableRegister::Slot> TableRegister::CampaignSlots() { return campaignSlots; }

// These methods register a whole group at a time and keep no record of it. A second call runs the
// group's functions again and hands the same tables to Register once more, so the rule of one call
// per group lies with the caller.
void TableRegister::OnMatchTBLs() { RegisterSlots(MatchSlots()); }
void TableRegister::OnCommonTBLs() { RegisterSlots(CommonSlots()); }
void TableRegister::OnAccountTBLs() { RegisterSlots(AccountSlots()); }
void TableRegister::OnTeamManagementTBLs() { RegisterSlots(TeamManagementSlots()); }
void TableRegister::OnTeamBuffTBLs() { RegisterSlots(TeamBuffSlots()); }
void TableRegister::OnItemTBLs() { RegisterSlots(ItemSlots()); }
// Covers the player group alone; a caller that also needs PlayerTBL must call OnMatchTBLs as well.
void TableRegister::OnPlayerTBLs() { RegisterSlots(PlayerSlots()); }
void TableRegister::OnAiPlayerTBLs() { RegisterSlots(AiPlayerSlots()); }

// Both groups register nothing.
void TableRegister::OnMainMenuTBLs() {}
void TableRegister::OnSeasonTBLs() {}

// Makes five Register calls, from CampaignChapterTBL to CampaignStageRewardTBL. Item and player
// tables are not pulled in along with them.
void TableRegister::OnCampaignTBLs() { RegisterSlots(CampaignSlots()); }
