/*
 * Turns a player's card into the numbers the match runs on, along two paths. Queries such as
 * GetStat and GetPitchStat read the card afresh on each call, so a change of condition or stamina
 * shows at once. The actor's table and the cached repertoire instead hold what the last
 * RefreshAttributes wrote. Init picks the report row, SetActorAttribute supplies the table, and
 * RefreshAttributes must then run before the pitch lookups and draws can find a repertoire.
 */
#include "match/state/PlayerAttribute.h"

#include "base/EnumNames.h"
#include "base/Format.h"
#include "base/values/WeightedDraw.h"
#include "club/card/PlayerBase.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/math/Rect.h"
#include "match/hub/MatchUtility.h"
#include "match/state/Player.h"
#include "mechanism/actors/Actor.h"
#include "tables/GameGlobal.h"
#include "tables/card/PlayerReportPitcherTBL.h"
#include "tables/rules/DefaultCommonTBL.h"
#include "tables/rules/DefaultPitcherTBL.h"

#include <ranges>
#include <string>

namespace Match {

using Vesk::Mechanism::ActorAttributeType;
using A = ActorAttributeType;

namespace {

// A report weight as the draws count it: a negative one counts as nothing.
int Weight(int w) { return w > 0 ? w : 0; }

std::size_t Slot(int i) { return static_cast<std::size_t>(i); }

}  // namespace

PlayerAttribute::PlayerAttribute(Player* player) { Init(player); }

// Replaces the player and the report row but leaves the actor's table and the cached repertoire as
// they were, so RefreshAttributes has to follow.
void PlayerAttribute::Init(Player* player) {
    player_ = player;
    const PlayerBase* card = player_ ? player_->playerBase().get() : nullptr;
    // Batters have no report row: a quiet lookup, and the draws fall back without one.
    reportPitcher_ = nullptr;
    if (card) {
        const auto& rows = PlayerReportPitcherTBL::Inst().dicData();
        const auto it = rows.find(card->playerTID());
        if (it != rows.end()) reportPitcher_ = &it->second;
    }
}

// Gives one bonus for the whole card: the same amount goes onto each statistic that GetStat reads
// and, through GetConditionPitchStatValue, onto each pitch statistic.
float PlayerAttribute::GetConditionStatValue() const {
    const PlayerBase* card = player_ ? player_->playerBase().get() : nullptr;
    if (!card) return 0.0f;
    const ConditionState state = card->conditionState();
    switch (state) {
        case ConditionState::Worst: return DefaultCommonTBL::GetData(DefaultCommonData::CONDITION_EFFECT_WORST);
        case ConditionState::Bad: return DefaultCommonTBL::GetData(DefaultCommonData::CONDITION_EFFECT_BAD);
        case ConditionState::Normal: return DefaultCommonTBL::GetData(DefaultCommonData::CONDITION_EFFECT_NORMAL);
        case ConditionState::Good: return DefaultCommonTBL::GetData(DefaultCommonData::CONDITION_EFFECT_GOOD);
        case ConditionState::Best: return DefaultCommonTBL::GetData(DefaultCommonData::CONDITION_EFFECT_BEST);
        default: break;
    }
    Engine::Debug::LogError(Text::Format("{0}. {1}", EnumName(state), 0));
    return 0.0f;
}

float PlayerAttribute::GetConditionPitchStatValue(PitchStatType /*type*/) const { return GetConditionStatValue(); }

float PlayerAttribute::GetStat(PlayerStat stat) const {
    if (stat == PlayerStat::Max) return GameGlobal::Inst().minStatusLimit();
    const PlayerBase* card = player_ ? player_->playerBase().get() : nullptr;
    const float value = card ? static_cast<float>(card->GetStat(stat)) : 0.0f;
    return value + GetConditionStatValue();
}

// Works on the card's own pitch value, not on the copy in pitchValue_. A card value of 70 with a
// bonus of 5 and a stamina loss of 8 gives 67. The result isn't held to the lower limit.
float PlayerAttribute::GetPitchStat(int pitchTID, PitchStatType type) const {
    if (type == PitchStatType::Max) return GameGlobal::Inst().minStatusLimit();
    const PlayerBase* card = player_ ? player_->playerBase().get() : nullptr;
    const float value = card ? static_cast<float>(card->GetPitchStat(pitchTID, type)) : 0.0f;
    return value + GetConditionPitchStatValue(type) - GetReduceStatByStamina(type);
}

float PlayerAttribute::GetReduceStatByStamina(PitchStatType type) const {
    // The role comes from the actor, not from the lineup, so a listed pitcher whose actor has
    // another role loses nothing.
    if (!player_ || !player_->isPitcher()) return 0.0f;
    // Holds the loss row of the first stamina band. The rows of the four later bands must follow
    // it directly in the enum, since the band is added as an offset.
    DefaultPitcherData first;
    switch (type) {
        case PitchStatType::Control: first = DefaultPitcherData::Stamina_Panelty_1_Area_Con; break;
        case PitchStatType::Stuff: first = DefaultPitcherData::Stamina_Panelty_1_Area_Stuff; break;
        case PitchStatType::Movement: first = DefaultPitcherData::Stamina_Panelty_1_Area_Move; break;
        default: return 0.0f;
    }
    const float remain = DefaultPitcherTBL::GetData(DefaultPitcherData::Stamina_MAX_Value) - player_->useStaminaTotal;
    // The areas are scaled by 100 to compare with the remaining stamina. They too must sit in
    // consecutive rows, and their values must fall from band to band for the search below to work.
    auto area = [](int band) {
        const int row = static_cast<int>(DefaultPitcherData::Stamina_Panelty_1_Area) + band;
        return DefaultPitcherTBL::GetData(static_cast<DefaultPitcherData>(row)) * 100.0f;
    };
    if (remain > area(0)) return 0.0f;
    // Finds the band that the remaining stamina has dropped to. If the areas were 50, 40, 30, 20
    // and 10, a remaining 35 is not above 40 but is above 30, so the band is 1. A remaining 10 is
    // above none of them and keeps the preset band 4. An exact hit on a limit counts as the more
    // tired band.
    int band = 4;
    for (int k = 0; k < 4; ++k) {
        if (remain > area(k + 1)) {
            band = k;
            break;
        }
    }
    return DefaultPitcherTBL::GetData(static_cast<DefaultPitcherData>(static_cast<int>(first) + band));
}

float PlayerAttribute::GetAttrib(ActorAttributeType type) const {
    return actorAttrib_ ? actorAttrib_->GetAttrib(type) : 0.0f;
}

float PlayerAttribute::RatioOf(PlayerStat stat) const { return MatchUtility::Ratio_Stat(GetStat(stat)); }

// Uses the table without a check: the test in RefreshAttributes covers the private refresh
// methods, so they should be reached through it.
void PlayerAttribute::Set(ActorAttributeType type, float ratio) { actorAttrib_->SetAttrib(type, ratio, 1.0f); }

void PlayerAttribute::RefreshAttributes() {
    if (!actorAttrib_) return;
    RefreshAttributes_Batter();
    RefreshAttributes_Runner();
    RefreshAttributes_Pitcher();
    RefreshAttributes_Defender();
}

void PlayerAttribute::RefreshAttributes_Batter() { Set(A::B_ChaseAccelRate, RatioOf(PlayerStat::B_Contact)); }

void PlayerAttribute::RefreshAttributes_Runner() {
    const float ratio = RatioOf(PlayerStat::B_Running);
    for (A type : {A::R_Default_Speed, A::R_Default_SlidingJudge, A::R_Default_StealBase_SlidingJudge,
                   A::R_AddRun_Spurt, A::R_AddRun_Normal, A::R_AddRun_Giveup, A::R_AddTime_Groundball,
                   A::R_AddTime_Flyball, A::R_AddDist_Halfway, A::R_AddDist_Lead, A::R_AddRatio_CurvedMove,
                   A::R_AddStat_RunSense, A::R_AddStat_Steal_Judge_Delay, A::R_AddStat_Steal_Return_Protage,
                   A::R_AddStat_Steal_ReverseReturn_Delay, A::R_AddStat_Steal_Return_Delay,
                   A::R_AddStat_Steal_Accel_Length, A::R_AddStat_Steal_DelayTime, A::R_Hold_Out_Protage}) {
        Set(type, ratio);
    }
}

// Rebuilds the slots from the card. Each is blanked first, so a pitch from an earlier card can't
// survive, and without a card the whole repertoire ends up empty.
void PlayerAttribute::RefreshAttributes_Pitcher() {
    const PlayerBase* card = player_ ? player_->playerBase().get() : nullptr;
    for (int i = 0; i < SlotCount; ++i) {
        PlayerPitchStat& slot = pitchValue_[Slot(i)];
        slot = PlayerPitchStat{};
        if (!card) continue;
        slot.pitchTID = card->GetPitchTID(static_cast<PitchType>(i));
        // Zero or less means that the card has no pitch of this type. Storing 0 gives empty slots
        // a single value, which the searches below rely on.
        if (slot.pitchTID <= 0) {
            slot.pitchTID = 0;
            continue;
        }
        for (int t = 0; t <= static_cast<int>(PitchStatType::Velocity_Max); ++t) {
            slot.stats[Slot(t)] = card->GetPitchStat(slot.pitchTID, static_cast<PitchStatType>(t));
        }
    }
}

void PlayerAttribute::RefreshAttributes_Defender() {
    const PlayerBase* card = player_ ? player_->playerBase().get() : nullptr;
    const float fit = card ? static_cast<float>(card->GetPositionStat(player_->position())) : 0.0f;
    const float catcherFit = card ? static_cast<float>(card->GetPositionStat(PlayerPosition::C)) : 0.0f;
    // Position fits are scaled down by 100: a fit of 80 is passed on as 0.8. The catcher fit is
    // set for every player, whatever his position, and must come before RefreshCatcherStat, which
    // reads it back.
    actorAttrib_->SetPositionStat(A::D_Position, fit * 0.01f);
    actorAttrib_->SetPositionStat(A::C_Position, catcherFit * 0.01f);
    RefreshDefenseSpeed();
    RefreshDefenseThrow();
    RefreshDefenseError();
    RefreshCatcherStat();
    // Set last, once the defence values are in the table, so that the flag doesn't announce
    // half-written ones.
    actorAttrib_->SetIsDefenseRefresh(true);
}

void PlayerAttribute::RefreshDefenseSpeed() {
    const float ratio = RatioOf(PlayerStat::B_Defense);
    for (A type : {A::Safe_Zone_Speed, A::Safe_Zone_Start_Speed, A::Tough_Zone_Speed, A::Tough_Zone_Start_Speed,
                   A::Dynamic_Zone_Speed, A::Dynamic_Zone_Start_Speed, A::Full_Speed_Reach_Dist,
                   A::Tough_Zone_Chance, A::Dynamic_Zone_Chance, A::Linedrive_Chance, A::Fence_Play_Delay}) {
        Set(type, ratio);
    }
}

void PlayerAttribute::RefreshDefenseThrow() {
    const float ratio = RatioOf(PlayerStat::B_Throw);
    for (A type : {A::Base_Throw_Speed_KPH, A::Throw_Speed_Deviation, A::Throw_Front_Speed_Rate,
                   A::Throw_Back_Speed_Rate, A::Throw_ForeHand_Speed_Rate, A::Throw_BackHand_Speed_Rate,
                   A::Throw_TwoStep_Motion_Probability, A::Throw_Wide_Probability,
                   A::Throw_CancelDelay_Probability}) {
        Set(type, ratio);
    }
}

void PlayerAttribute::RefreshDefenseError() {
    const float throwRatio = RatioOf(PlayerStat::B_Throw);
    for (A type : {A::Outfielder_Throw_OffTarget_Prob, A::Throw_Juggle_Probability, A::Throw_Wide_Probability}) {
        Set(type, throwRatio);
    }
    const float defenseRatio = RatioOf(PlayerStat::B_Defense);
    for (A type : {A::EasyCatch_Fumble_Probability, A::Outfielder_Diving_Fail_Prob}) Set(type, defenseRatio);
}

void PlayerAttribute::RefreshCatcherStat() {
    Set(A::Catcher_Block_Probability, RatioOf(PlayerStat::B_Defense));
    Set(A::Catcher_Steal_Throw_Delay, actorAttrib_->GetAttrib(A::C_Position));
}

int PlayerAttribute::GetPitchTID(PitchType type) const {
    if (type == PitchType::Max) return 0;
    return pitchValue_[Slot(static_cast<int>(type))].pitchTID;
}

PitchType PlayerAttribute::GetPitchTypeByID(int pitchTID) const {
    // An empty slot holds 0: no id at or below it names a pitch.
    if (pitchTID <= 0) return PitchType::Max;
    for (int i = 0; i < SlotCount; ++i) {
        if (pitchValue_[Slot(i)].pitchTID == pitchTID) return static_cast<PitchType>(i);
    }
    return PitchType::Max;
}

PitchType PlayerAttribute::GetFirstPitchType() const {
    for (int i = 0; i < SlotCount; ++i) {
        if (pitchValue_[Slot(i)].pitchTID > 0) return static_cast<PitchType>(i);
    }
    return PitchType::Max;
}

int PlayerAttribute::GetFirstPitchTID() const { return GetPitchTID(GetFirstPitchType()); }

const PlayerPitchStat* PlayerAttribute::GetPitch(int pitchTID) const {
    const PitchType type = GetPitchTypeByID(pitchTID);
    if (type == PitchType::Max) {
        Engine::Debug::LogError(Text::Format("Not Exist Pitch : {0}", pitchTID));
        return nullptr;
    }
    return GetPitch(type);
}

const PlayerPitchStat* PlayerAttribute::GetPitch(PitchType type) const {
    if (type == PitchType::Max) return nullptr;
    // An empty slot still gives a pointer, to an entry whose pitchTID is 0, so callers must check
    // that id. The pointer leads into the cache, whose entry the next refresh overwrites.
    return &pitchValue_[Slot(static_cast<int>(type))];
}

int PlayerAttribute::GetRandomPitchTID() const {
    if (reportPitcher_) {
        // A slot without a pitch weighs nothing.
        const auto weightOf = [this](int i) {
            return pitchValue_[Slot(i)].pitchTID > 0 ? Weight(reportPitcher_->pitchWeight[Slot(i)]) : 0;
        };
        if (const auto slot = DrawWeighted(std::views::iota(0, SlotCount), weightOf))
            return pitchValue_[*slot].pitchTID;
    }
    return GetFirstPitchTID();
}

PitchType PlayerAttribute::GetRandomPitchType() const { return GetPitchTypeByID(GetRandomPitchTID()); }

int PlayerAttribute::GetRandomPitchCourse() const {
    constexpr int middle = 4;
    if (!reportPitcher_) return middle;
    // Course weights 1..9 are the courses 0..8.
    const auto weightOf = [this](int k) { return Weight(reportPitcher_->courseWeight[Slot(k + 1)]); };
    const auto course = DrawWeighted(std::views::iota(0, 9), weightOf);
    return course ? static_cast<int>(*course) : middle;
}

Engine::Vector2 PlayerAttribute::CoursePoint(int course, float u, float v) {
    const Engine::Rect zone = MatchUtility::strikeZoneSize();
    const float w = zone.width / 3.0f;
    const float h = zone.height / 3.0f;
    const int column = course % 3;
    const int row = course / 3;
    const float x = -zone.width / 2.0f + static_cast<float>(column) * w;
    const float y = zone.y + static_cast<float>(2 - row) * h;
    return {x + w * u, y + h * v};
}

Engine::Vector2 PlayerAttribute::GetRandomPitchPos(bool penalty) const {
    const int course = penalty ? 4 : GetRandomPitchCourse();
    // Drawn in separate statements because C++ doesn't fix the order in which call arguments are
    // evaluated; u thus takes the earlier random number and v the later.
    const float u = Engine::Random::Range(0.0f, 1.0f);
    const float v = Engine::Random::Range(0.0f, 1.0f);
    return CoursePoint(course, u, v);
}

}  // namespace Match
