#include "core/TableRegister.h"

#include "core/TableManager.h"
#include "tables/AssetBundleLoadTBL.h"

// Each list is a group in its load order. A later table takes its position by replacing
// `{"NameTBL"}` with `{"NameTBL", &Of<NameTBL>}` and including its header above.

namespace {

using Slot = TableRegister::Slot;

constexpr Slot matchSlots[] = {
    {"BallDataTBL"},
    {"TeamGroupTBL"},
    {"TeamResourceTBL"},
    {"TeamColorTBL"},
    {"TeamUniformTBL"},
    {"UniformListTBL"},
    {"TeamDivisionTBL"},
    {"TeamListTBL"},
    {"PatchListTBL"},
    {"PlayerTBL"},
    {"PlayerBallStatTBL"},
    {"PlayerBaseRecordTBL"},
    {"PlayerStatTBL"},
    {"PlayerPositionTBL"},
    {"PlayerReportBatterTBL"},
    {"PlayerReportPitcherTBL"},
    {"PlayerConditionTBL"},
    {"PlayerDefinePitchTBL"},
    {"PlayerDefinePitchGradeTBL"},
    {"PlayerDefineOverallValueTBL"},
    {"PlayerDefineMainPositionTBL"},
    {"PlayerDefinePositionGradeTBL"},
    {"PlayerDefineEmblemTBL"},
    {"PartsItemTBL"},
    {"DefaultCommonTBL"},
    {"ConditionBuffTBL"},
    {"CorrectionStatValueTBL"},
    {"CorrectionStatVSTBL"},
    {"DefaultPitcherTBL"},
    {"AddPitcherTBL"},
    {"DefaultBatterTBL"},
    {"AddBatterTBL"},
    {"DefaultDefenderTBL"},
    {"AddDefenderTBL"},
    {"AISimulationDataTBL"},
    {"AIDefenseConstTBL"},
    {"AIPlayerChangeConstTBL"},
    {"AIBatterChangeConstTBL"},
    {"AIRunnerChangeConstTBL"},
    {"AIDefenseChangeConstTBL"},
    {"DefenseFormationTBL"},
    {"AutoDefenseFormationTBL"},
    {"AIRunnerConditionTBL"},
    {"AISituationTBL"},
    {"RunnerMotionConstTBL"},
    {"DefaultRunnerConstTBL"},
    {"AddRunnerConstTBL"},
    {"PlayerScaleTBL"},
    {"CameraDataTBL"},
    {"IngameCommonTBL"},
    {"GlobalConstTBL"},
    {"GameConfigTBL"},
    {"PatternHitTBL"},
    {"GameSpeedTBL"},
    {"IngameDirectionInfoTBL"},
    {"SoundGroupTBL"},
    {"SoundListTBL"},
    {"CommentatorTBL"},
    {"CommentatorListTBL"},
    {"PlayTypeSettingTBL"},
    {"WeatherSettingTBL"},
    {"TimeSettingTBL"},
    {"ShaderPropertyTBL"},
    {"InGameColorTBL"},
    {"PartsColorTBL"},
    {"StadiumConfigTBL"},
    {"StadiumTBL"},
    {"IngameDirectionConstTBL"},
    {"IngameDirectionConditionTBL"},
    {"ShaderTBL"},
    {"PlayerPartsTBL"},
    {"TeamPartsTBL"},
    {"PlayerSkinResourceTBL"},
    {"SliceBattedBallTBL"},
    {"DHitCatchMotion_Easy_GroundTBL"},
    {"DHitCatchMotion_Easy_High_FlyTBL"},
    {"DHitCatchMotion_Easy_WaistTBL"},
    {"DHitCatchMotion_Easy_HeightTBL"},
    {"DHitCatchMotion_SafeFast_GroundTBL"},
    {"DHitCatchMotion_SafeFast_WaistTBL"},
    {"DHitCatchMotion_SafeFast_HeightTBL"},
    {"DHitCatchMotion_Tough_GroundTBL"},
    {"DHitCatchMotion_Tough_WaistTBL"},
    {"DHitCatchMotion_Tough_HeightTBL"},
    {"DHitCatchMotion_Dynamic_GroundTBL"},
    {"DHitCatchMotion_Fence_PlayTBL"},
    {"DHitCatchMotion_Line_DriveTBL"},
    {"DHitCatchMotionInfoTBL"},
    {"DThrowMotionConditionTBL"},
    {"DThrowMotionInfoTBL"},
    {"DThrowCatchMotionConditionTBL"},
    {"DThrowCatchMotionInfoTBL"},
    {"DTagCastMotionConditionTBL"},
    {"DTagCastMotionInfoTBL"},
    {"RunPathTBL"},
    {"BallPhysicsConstantsTBL"},
    {"HitCameraMovementTBL"},
    {"PartsPrefebTBL"},
    {"PartsRanderTextureTBL"},
    {"PartsSettingTBL"},
    {"BatterConstTBL"},
    {"OffenseConstTBL"},
    {"RunnerReachMotionTBL"},
    {"RunnerEventMotionTBL"},
    {"Default_Motion_ReplaceTBL"},
};

constexpr Slot commonSlots[] = {
    {"ContentsColorTBL"},
    {"ContentsShadowTBL"},
    {"ContentsGradientTBL"},
    {"ContentsOutLineTBL"},
    {"StringTBL"},
    {"StringPlayerTBL"},
    {"StringTipTBL"},
    {"CommonSlangTBL"},
    {"ServerAlertStringTBL"},
    {"PacketErrorStringTBL"},
    {"CommonMoneyTypeTBL"},
    {"GameCommonTBL"},
    {"AssetBundleLoadTBL", &TableRegister::Of<AssetBundleLoadTBL>},
};

constexpr Slot accountSlots[] = {
    {"MailBoxTBL"},
};

constexpr Slot teamManagementSlots[] = {
    {"TeamLevelTBL"},
    {"TeamBadgeTBL"},
    {"TeamUpgradeTBL"},
    {"TeamCreateListTBL"},
};

constexpr Slot teamBuffSlots[] = {
    {"TeamDeckTBL"},
    {"TeamBuffCardKindTBL"},
    {"TeamBuffTBL"},
};

constexpr Slot itemSlots[] = {
    {"ItemTBL"},
};

constexpr Slot playerSlots[] = {
    {"PlayerDefineKindTBL"},
    {"PlayerDefineLineupPositionTBL"},
    {"TeamCreateLineupTBL"},
    {"PlayerLevelupExpTBL"},
    {"PlayerDefineLevelTBL"},
    {"PlayerSkillTBL"},
    {"PlayerEnchantTBL"},
    {"PlayerDefineEnchantTBL"},
    {"TendencyDefineTBL"},
    {"TendencyListTBL"},
    {"TendencyResetTBL"},
    {"StuffListTBL"},
    {"StuffSetItemTBL"},
    {"StuffMakingTBL"},
    {"StuffRemoveTBL"},
    {"SkillListTBL"},
    {"SkillConditionTBL"},
    {"SkillEffectTBL"},
    {"PlayerDefineRatingTBL"},
};

constexpr Slot aiPlayerSlots[] = {
    {"AiPlayerTBL"},
    {"AiTeamTBL"},
    {"AiStuffSetTBL"},
};

constexpr Slot campaignSlots[] = {
    {"CampaignChapterTBL"},
    {"CampaignStageTBL"},
    {"CampaignStageTypeDefineTBL"},
    {"CampaignStageSettingTBL"},
    {"CampaignStageRewardTBL"},
};

}  // namespace

void TableRegister::RegisterSlots(std::span<const Slot> slots) {
    for (const Slot& slot : slots) {
        if (slot.table) TableManager::Inst().Register(slot.table());
    }
}

std::span<const TableRegister::Slot> TableRegister::MatchSlots() { return matchSlots; }
std::span<const TableRegister::Slot> TableRegister::CommonSlots() { return commonSlots; }
std::span<const TableRegister::Slot> TableRegister::AccountSlots() { return accountSlots; }
std::span<const TableRegister::Slot> TableRegister::TeamManagementSlots() { return teamManagementSlots; }
std::span<const TableRegister::Slot> TableRegister::TeamBuffSlots() { return teamBuffSlots; }
std::span<const TableRegister::Slot> TableRegister::ItemSlots() { return itemSlots; }
std::span<const TableRegister::Slot> TableRegister::PlayerSlots() { return playerSlots; }
std::span<const TableRegister::Slot> TableRegister::AiPlayerSlots() { return aiPlayerSlots; }
std::span<const TableRegister::Slot> TableRegister::CampaignSlots() { return campaignSlots; }

void TableRegister::OnMatchTBLs() { RegisterSlots(MatchSlots()); }
void TableRegister::OnCommonTBLs() { RegisterSlots(CommonSlots()); }
void TableRegister::OnAccountTBLs() { RegisterSlots(AccountSlots()); }
void TableRegister::OnTeamManagementTBLs() { RegisterSlots(TeamManagementSlots()); }
void TableRegister::OnTeamBuffTBLs() { RegisterSlots(TeamBuffSlots()); }
void TableRegister::OnItemTBLs() { RegisterSlots(ItemSlots()); }
void TableRegister::OnPlayerTBLs() { RegisterSlots(PlayerSlots()); }
void TableRegister::OnAiPlayerTBLs() { RegisterSlots(AiPlayerSlots()); }

// Both groups register nothing.
void TableRegister::OnMainMenuTBLs() {}
void TableRegister::OnSeasonTBLs() {}

void TableRegister::OnCampaignTBLs() { RegisterSlots(CampaignSlots()); }
