#pragma once

#include "engine/math/Vector2.h"
#include "mechanism/actors/ActorAttribute.h"
#include "tables/card/PlayerPitchStat.h"
#include "tables/card/PlayerStat.h"

#include <array>

struct PlayerReportPitcherData;

namespace Match {

class Player;

// The numbers a match plays a card with: its statistics with the day's condition and the
// pitcher's fatigue, its repertoire (cached without condition or fatigue) with the scouting
// draws of pitch and course, and the play values written into the actor's attribute table.
// Owned by its player; the report row belongs to its table, the attribute table to the actor.
class PlayerAttribute {
public:
    static constexpr int SlotCount = static_cast<int>(PitchType::Max);

    explicit PlayerAttribute(Player* player);

    void Init(Player* player);
    void SetActorAttribute(Vesk::Mechanism::ActorAttribute* attrib) { actorAttrib_ = attrib; }
    // Batter, runner, pitcher (the repertoire), then defender values; nothing without a table.
    void RefreshAttributes();

    // For PlayerStat::Max the lower statistic limit; otherwise card + condition, not clamped.
    float GetStat(PlayerStat stat) const;
    // For PitchStatType::Max the lower limit; otherwise card + condition - fatigue.
    float GetPitchStat(int pitchTID, PitchStatType type) const;
    float GetConditionStatValue() const;
    float GetConditionPitchStatValue(PitchStatType type) const;
    // Control, stuff and movement lose by the stamina left, only while the actor pitches.
    float GetReduceStatByStamina(PitchStatType type) const;
    // 0 without an attribute table.
    float GetAttrib(Vesk::Mechanism::ActorAttributeType type) const;

    int GetPitchTID(PitchType type) const;
    // Max when no slot holds the pitch.
    PitchType GetPitchTypeByID(int pitchTID) const;
    PitchType GetFirstPitchType() const;
    int GetFirstPitchTID() const;
    // Null (and logged) when the repertoire lacks the pitch.
    const PlayerPitchStat* GetPitch(int pitchTID) const;
    const PlayerPitchStat* GetPitch(PitchType type) const;

    // Draws by the scouting report; missing weights count 0, a zero total gives the first
    // pitch and the middle course.
    int GetRandomPitchTID() const;
    PitchType GetRandomPitchType() const;
    int GetRandomPitchCourse() const;
    // Uniform in the drawn ninth of the strike zone; the middle ninth with a penalty.
    Engine::Vector2 GetRandomPitchPos(bool penalty) const;
    // The point in `course`'s ninth for the draws u, v in 0..1.
    static Engine::Vector2 CoursePoint(int course, float u, float v);

    const std::array<PlayerPitchStat, SlotCount>& PitchStat() const { return pitchValue_; }
    const PlayerReportPitcherData* reportPitcher() const { return reportPitcher_; }
    Vesk::Mechanism::ActorAttribute* actorAttrib() const { return actorAttrib_; }

private:
    void RefreshAttributes_Batter();
    void RefreshAttributes_Runner();
    void RefreshAttributes_Pitcher();
    void RefreshAttributes_Defender();
    void RefreshDefenseSpeed();
    void RefreshDefenseThrow();
    void RefreshDefenseError();
    void RefreshCatcherStat();
    void Set(Vesk::Mechanism::ActorAttributeType type, float ratio);
    float RatioOf(PlayerStat stat) const;

    Player* player_ = nullptr;
    std::array<PlayerPitchStat, SlotCount> pitchValue_{};
    const PlayerReportPitcherData* reportPitcher_ = nullptr;
    Vesk::Mechanism::ActorAttribute* actorAttrib_ = nullptr;
};

}  // namespace Match
