#pragma once

#include "base/ConditionState.h"
#include "base/EnumNames.h"
#include "base/play/PlayerPosition.h"
#include "base/values/Bit32Flag.h"
#include "club/card/PlayerHand.h"
#include "club/card/PlayerLineupUnit.h"
#include "engine/platform/DateTime.h"
#include "tables/card/CardKindType.h"
#include "tables/card/IRating.h"
#include "tables/card/PlayerStat.h"
#include "tables/card/StatUnit.h"
#include "tables/progression/StuffTypes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BatterRecord;
class Condition;
class GameTotalRecord;
class PitcherRecord;
class PlayerTendencyBase;
class PlayerTendencyKindNodeBaseList;
class RealRecord;
class StuffUnit;
struct PlayerBallStatData;
struct PlayerBaseRecordData;
struct PlayerData;
struct PlayerLevelupExpData;
struct PlayerPositionData;
struct PlayerStatData;

// One player card: a card of the user's collection, of a computer team, or one rebuilt for a
// match. Shared (shared_ptr) by the collection, the rosters and a match team. Its table rows
// belong to the design tables; the parts below are its own, except that a clone shares the
// status container, the condition and the upgrade record with its source.
class PlayerBase : public IRating {
public:
    VESK_ENUM_NESTED(StatusCategory, int,
                     (Base, 0), (Tendency, 1), (Stuff, 2), (StuffSet, 3), (TeamBuff, 4), (UniformBadgeSet, 5),
                     (AddInGame, 6), (Skill, 7), (Max, 8))

    class Status;
    class SkillInfo;
    class SkillBase;
    class SlotUnit;
    class Stuffment;

    // The experience record; only exp is read, the level comes from the experience table.
    struct Growth {
        int exp = 0;
        int point = 0;
        int level = 1;

        static Growth init() { return {}; }
        void SetEXP(int value) { exp = value > 0 ? value : 0; }
        void SetPoint(int value) { point = value > 0 ? value : 0; }
        void SetLevel(int value) { level = value > 1 ? value : 1; }
    };

    // Card level and rank bytes, shared by a card and its clones.
    class Upgrade {
    public:
        void SetCardUpgradeData(std::uint8_t level, std::uint8_t rank) {
            cardLevel = level;
            cardRank = rank;
        }
        void SetCardLevel(std::uint8_t level) { cardLevel = level; }
        void SetCardRank(std::uint8_t rank) { cardRank = rank; }

        std::uint8_t cardLevel = 1;
        std::uint8_t cardRank = 1;
    };

    // An enchant step with its progress points; no card holds one.
    struct Enchant {
        static constexpr int enchantMaxPoint = 100000000;

        static Enchant init() { return {}; }
        void SetEnchant(int value) { enchant = value > 1 ? value : 1; }
        bool isSafeness() const { return point > 99999999; }
        float pointPercent() const { return GetPercent(point); }
        // Whole ten-thousandths of the points, as a percentage: 123456 gives 0.12.
        static float GetPercent(int points) { return static_cast<float>(points / 10000) * 0.01f; }

        int enchant = 1;
        int point = 0;
    };

    // Stamina carried through a match; no card holds one.
    struct Stamina {
        void Calc(float pitchLimitStat, float curUseStamina, float fatigue);

        float useStamina = 0;
        float accFatigue = 0;
    };

    // The team-buff TIDs applied to the card, without repeats, in the order added.
    class TeamBuff {
    public:
        int count() const { return static_cast<int>(lstTeamBuff.size()); }
        void Reset() { lstTeamBuff.clear(); }
        void Add(int buffTID);
        void Remove(int buffTID);
        TeamBuff Clone() const { return *this; }

        std::vector<int> lstTeamBuff;
    };

    // Each builds the card from the row of its TID; without a row the card stays empty (no
    // status container) and every identity property answers its default.
    explicit PlayerBase(int cardTID);
    explicit PlayerBase(const PlayerData* row);
    PlayerBase(int uniqueID, int cardTID);
    PlayerBase(int uniqueID, const PlayerData* row);
    ~PlayerBase() override;
    PlayerBase(const PlayerBase&) = delete;
    PlayerBase& operator=(const PlayerBase&) = delete;

    void Create(int uID, const PlayerData* row);
    // Takes the row and its companion rows, remakes the records, and re-initialises the Base
    // category when the card has one. Nothing for a null row.
    void SetPlayerData(const PlayerData* row);
    void SetPlayerData(int cardTID);
    void SetUniqueID(int cardTID) { SetPlayerData(cardTID); }
    void SetPlayerTID(int cardTID) { SetPlayerData(cardTID); }
    // Builds the status container with categories 0 to 5 and the owned parts.
    void Constructor();
    // A fresh card of the same TID sharing this card's status, condition and upgrade record;
    // null when the card cannot be built.
    std::shared_ptr<PlayerBase> Clone() const;

    // Rows (null when missing) and owned parts (null on a card without a row).
    const PlayerData* playerData() const { return playerData_; }
    const PlayerStatData* playerStat() const { return playerStat_; }
    const PlayerBallStatData* playerBallStat() const { return playerBallStat_; }
    const PlayerBaseRecordData* playerBaseRecord() const { return playerBaseRecord_; }
    const PlayerPositionData* positionData() const { return positionData_; }
    const PlayerLevelupExpData* expData() const { return expData_; }
    const std::shared_ptr<RealRecord>& realRecord() const { return realRecord_; }
    const std::shared_ptr<GameTotalRecord>& gameTotalRecord() const { return gameTotalRecord_; }
    Status* playerStatus() const { return playerStatus_.get(); }
    Condition* condition() const { return condition_.get(); }
    SkillBase* playerSkill() const { return playerSkill_.get(); }
    Upgrade* playerUpgrade() const { return playerUpgrade_.get(); }
    Stuffment* stuffment() const { return stuffment_.get(); }
    PlayerTendencyBase* tendencyBase() const { return tendencyBase_.get(); }

    // Identity; the card TID is also the card's unique id.
    int uniqueID() const;
    int playerTID() const { return uniqueID(); }
    int playerNO() const;
    CardKindType cardKind() const;
    int year() const;
    int teamGroupTID() const;
    PlayerPosition mainPosition() const;  // Max without a row
    PlayerHand playerHand() const;        // TOTAL without a row
    PlayerPitcherHand pitcherHand() const;
    std::string name() const;
    std::string fullName() const;
    bool isNew() const { return btNew != 0; }
    void SetNewCard(bool value) { isNewCard = value; }

    // The units of categories 0 to 7; null when the category does not exist.
    StatUnit* GetStatus(StatusCategory category) const;
    StatUnit* baseStatus() const { return GetStatus(StatusCategory::Base); }
    StatUnit* tendencyStatus() const { return GetStatus(StatusCategory::Tendency); }
    StatUnit* stuffStatus() const { return GetStatus(StatusCategory::Stuff); }
    StatUnit* stuffSetStatus() const { return GetStatus(StatusCategory::StuffSet); }
    StatUnit* teamBuffStatus() const { return GetStatus(StatusCategory::TeamBuff); }
    StatUnit* uniformBadgeStatus() const { return GetStatus(StatusCategory::UniformBadgeSet); }
    StatUnit* addStatus() const { return GetStatus(StatusCategory::AddInGame); }
    StatUnit* skillStatus() const { return GetStatus(StatusCategory::Skill); }

    // Sums over the statistic categories (or the given ones), without a limit.
    int GetStat(PlayerStat stat) const;
    int GetStat(PlayerStat stat, Bit32Flag flags) const;
    // Sum of each category's own slot average, without a limit.
    int GetPitchAverage(int pitchTID) const;
    int GetPitchAverage(PitchType slot) const;
    int GetPitchAverage(int pitchTID, Bit32Flag flags) const;
    int GetPitchAverage(PitchType slot, Bit32Flag flags) const;
    // Sum of one pitch value, limited below.
    int GetPitchStat(int pitchTID, PitchStatType type) const;
    int GetPitchStat(PitchType slot, PitchStatType type) const;
    int GetPitchStat(int pitchTID, PitchStatType type, Bit32Flag flags) const;
    int GetPitchStat(PitchType slot, PitchStatType type, Bit32Flag flags) const;
    // The pitcher or batter overall by the main position, over the overall categories; cached.
    int overall() const;
    int GetPower(bool isPitcher) const;

    // Only categories 1 to 5 are written; any other category or a null unit is ignored.
    void PlayerAddStat(StatusCategory category, const StatUnit* unit);
    void SetPlayerAddStat(StatusCategory category, PlayerStat stat, int value);
    void AddPlayerAddStat(StatusCategory category, PlayerStat stat, int value);
    void ClearPlayerAddStat(StatusCategory category);
    void ClearPlayerAddStatAll();

    // Positions, pitches and hands.
    int GetPositionStat(PlayerPosition position) const;
    bool IsPanaltyPosition(PlayerPosition position) const;
    bool IsPanaltyPositionEx(PlayerPosition position) const;
    bool IsPlayerablePosition(PlayerPosition position) const;
    bool IsMainPos(PlayerPosition position) const { return position == mainPosition(); }
    int GetPitchTID(PitchType slot) const;
    PitchType GetPitchType(int pitchTID) const;  // Max when the card lacks the pitch
    bool IsValidPitch(PitchType slot) const;
    bool isPitcher() const;
    bool IsPitcher() const { return isPitcher(); }
    bool isLeftThrowHand() const { return IsLeftThrowHand(isPitcher()); }
    bool IsLeftThrowHand(bool bPitcher) const;
    // True for RTRH and LTRH: the appearance and the left-batter skill rules read it so.
    bool isLeftHit() const;
    bool IsLeftHit() const { return isLeftHit(); }
    bool IsSpecialMotion(int partsID) const;

    // Lineup and rosters.
    int lineupPosition() const { return lineupUnit.lineupPosition; }
    int lineupIndex() const { return lineupUnit.lineupIndex; }
    int batterIndex() const { return lineupUnit.batterIndex(); }
    int pitcherIndex() const { return lineupUnit.pitcherIndex(); }
    int slotIndex() const { return isPitcher() ? pitcherIndex() : batterIndex(); }
    void SetLineupIndex(int index) { lineupUnit.SetLineupIndex(index); }
    void SetLineupPosition(PlayerPosition position) { lineupUnit.SetLineupPosition(static_cast<int>(position)); }
    bool IsStarter() const;
    void OnActiveRoster(int n) { rosterFlag.Active(n); }
    void OnRemoveRoster(int n) { rosterFlag.Remove(n); }
    void OnClearRoster() { rosterFlag.Clear(); }
    bool IsIncludeToRoster() const { return rosterFlag.isActive(); }
    bool IsIncludeToRoster(int n) const { return rosterFlag.IsActive(n); }
    BatterRecord* batterRec() const;
    PitcherRecord* pitcherRec() const;

    // Condition.
    ConditionState conditionState() const;
    void SetCondition(ConditionState state);
    void ApplyCondition(int conditionTID, int addCount, int today);

    // Growth.
    int playerExp() const { return playerGrowth.exp; }
    // Stores max(0, exp) and takes the level row and tendency points of the stored value.
    void SetExp(int exp);
    int playerLevel() const;
    int prevTotalExp() const;
    int nextTotalExp() const;
    bool isMaxLevel() const;
    int playerEnchant() const { return playerEnchant_; }
    // Stores at most the card kind's highest step (0 for a kind without an enchant list).
    void SetPlayerEnchant(int value);
    int nextEnchant() const;
    int GetMaxLevel() const;
    int playerRank() const;

    // Equipment. Wearing into a slot that already holds an item takes that item off first.
    bool OnEquipStuff(const std::shared_ptr<StuffUnit>& unit);
    bool UnEquipStuff(int slot);
    bool UnEquipStuff(const StuffUnit& unit);
    void AllUnEquip();
    SlotUnit* GetStuffSlotByKind(StuffKind kind) const;
    StatUnit GetStuffSetStatUnit() const;

    // Tendency.
    void SetTendencyNodeBase(int nodeNo, int point);
    void ApplyTendency();
    void ApplyTendency(const PlayerTendencyKindNodeBaseList& kindList);

    // Table rating + tendency tree + skills + equipment.
    int GetRating() const override;

    int playerCount = 0;
    Growth playerGrowth;
    std::uint8_t btNew = 0;
    bool isNewCard = false;
    int useStamina = 0;
    bool isLock = false;
    bool isSpecialMotion = false;
    Engine::DateTime createData;
    std::array<int, 14> positionStat{};
    TeamBuff teamBuff;
    PlayerLineupUnit lineupUnit;
    Bit32Flag rosterFlag;

private:
    void InitBaseStatus();
    void RefreshStuffSetStatus();
    PlayerTendencyBase& EnsureTendency();

    const PlayerLevelupExpData* expData_ = nullptr;
    int playerEnchant_ = 1;
    const PlayerData* playerData_ = nullptr;
    const PlayerStatData* playerStat_ = nullptr;
    const PlayerBallStatData* playerBallStat_ = nullptr;
    const PlayerBaseRecordData* playerBaseRecord_ = nullptr;
    const PlayerPositionData* positionData_ = nullptr;
    std::shared_ptr<RealRecord> realRecord_;
    std::shared_ptr<GameTotalRecord> gameTotalRecord_;
    std::shared_ptr<Status> playerStatus_;
    std::shared_ptr<Condition> condition_;
    std::unique_ptr<SkillBase> playerSkill_;
    std::shared_ptr<Upgrade> playerUpgrade_;
    std::unique_ptr<Stuffment> stuffment_;
    std::unique_ptr<PlayerTendencyBase> tendencyBase_;
};
