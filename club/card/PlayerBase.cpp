/*
 * Joins a player's table rows with everything the card gains in play: level, tendency, skills,
 * equipment, condition and records. Creation binds the rows first and then builds the parts that
 * read them; without a row the parts stay null and the accessors fall back to neutral values.
 * Statistics live in one status object split into categories: the table fills the base, while
 * tendency, equipment and set bonuses each write their own, so one source can be rebuilt without
 * touching the others. Which categories count in a reading is decided by flags.
 */
#include "club/card/PlayerBase.h"

#include "base/Format.h"
#include "club/card/CardRecordFactory.h"
#include "club/card/Condition.h"
#include "club/card/PlayerBaseSkill.h"
#include "club/card/PlayerBaseStatus.h"
#include "club/card/PlayerBaseStuffment.h"
#include "club/records/GameTotalRecord.h"
#include "club/records/RealRecord.h"
#include "club/tendency/PlayerTendencyBase.h"
#include "engine/log/Debug.h"
#include "tables/Utility.h"
#include "tables/card/PlayerBallStatTBL.h"
#include "tables/card/PlayerBaseRecordTBL.h"
#include "tables/card/PlayerPositionTBL.h"
#include "tables/card/PlayerStatTBL.h"
#include "tables/card/PlayerTBL.h"
#include "tables/parts/PlayerPartsTBL.h"
#include "tables/progression/AddStatData.h"
#include "tables/progression/PlayerEnchantTBL.h"
#include "tables/progression/PlayerLevelupExpTBL.h"
#include "tables/progression/TendencyListTBL.h"

#include <algorithm>

namespace {

constexpr int CategoryKey(PlayerBase::StatusCategory category) { return static_cast<int>(category); }

// Categories 1 to 5 are the ones the card's outside sources write.
bool IsAddCategory(PlayerBase::StatusCategory category) {
    // Depends on the category values running without a gap from Tendency to UniformBadgeSet. Base
    // lies outside, so the add methods cannot overwrite the table's statistics.
    const int key = CategoryKey(category);
    return key >= CategoryKey(PlayerBase::StatusCategory::Tendency) &&
           key <= CategoryKey(PlayerBase::StatusCategory::UniformBadgeSet);
}

}  // namespace

void PlayerBase::Stamina::Calc(float pitchLimitStat, float curUseStamina, float fatigue) {
    // Use adds up between calls while fatigue is simply replaced. With a limit of 100, 90 used
    // plus 20 gives 100, and a negative amount gives stamina back down to 0. The limit must not be
    // negative, since clamp needs ordered bounds.
    useStamina = std::clamp(useStamina + curUseStamina, 0.0f, pitchLimitStat);
    accFatigue = fatigue;
}

void PlayerBase::TeamBuff::Add(int buffTID) {
    // Each buff is held once, however often it is added, so a single Remove takes it away
    // completely.
    if (std::find(lstTeamBuff.begin(), lstTeamBuff.end(), buffTID) == lstTeamBuff.end()) lstTeamBuff.push_back(buffTID);
}

void PlayerBase::TeamBuff::Remove(int buffTID) {
    auto it = std::find(lstTeamBuff.begin(), lstTeamBuff.end(), buffTID);
    if (it != lstTeamBuff.end()) lstTeamBuff.erase(it);
}

// The card id serves for both lookups here, so Create finds the same row twice and binds it once.
PlayerBase::PlayerBase(int cardTID) { Create(cardTID, PlayerTBL::GetData(cardTID)); }

PlayerBase::PlayerBase(const PlayerData* row) {
    // A null row leaves the card empty, without status, condition or equipment.
    if (row) Create(row->playerTID, row);
}

PlayerBase::PlayerBase(int uniqueID, int cardTID) { Create(uniqueID, PlayerTBL::GetData(cardTID)); }

PlayerBase::PlayerBase(int uniqueID, const PlayerData* row) { Create(uniqueID, row); }

PlayerBase::~PlayerBase() = default;

// A row found under uID is bound first, and the given row then replaces it if it is a different
// one. Without a given row the method stops before Constructor, so the card may have data but no
// status; this is why the methods below test each part before using it.
void PlayerBase::Create(int uID, const PlayerData* row) {
    const PlayerData* own = PlayerTBL::GetData(uID);
    SetPlayerData(own);
    if (!row) return;
    if (row != own) SetPlayerData(row);
    Constructor();
    SetExp(0);
}

void PlayerBase::SetPlayerData(int cardTID) { SetPlayerData(PlayerTBL::GetData(cardTID)); }

void PlayerBase::SetPlayerData(const PlayerData* row) {
    // A null row changes nothing, so a failed lookup keeps the rows already bound.
    if (!row) return;
    playerData_ = row;
    playerStat_ = PlayerStatTBL::GetData(row->playerTID);
    playerBallStat_ = PlayerBallStatTBL::GetData(row->playerTID);
    playerBaseRecord_ = PlayerBaseRecordTBL::GetData(row->playerTID);
    positionData_ = PlayerPositionTBL::GetData(row->playerTID);
    // Both records read the card's accessors, so they come after the row pointers. Binding a row
    // again replaces them, and the card no longer holds the earlier game totals.
    realRecord_ = CardRecordFactory::MakeRealRecord(*this);
    gameTotalRecord_ = CardRecordFactory::MakeGameTotalRecord(*this);
    isSpecialMotion = IsSpecialMotion(row->playerTID);
    // The card keeps its own copy of the position values, all zeros without a position row.
    positionStat = positionData_ ? positionData_->position : std::array<int, 14>{};
    // On first creation there is no status yet and Constructor fills the base itself; on a later
    // change of row the base has to be refilled here.
    if (playerStatus_) InitBaseStatus();
}

void PlayerBase::Constructor() {
    // The row must already be bound, because the status, the skills and the level lookup take the
    // card's id or kind from it.
    playerStatus_ = std::make_shared<Status>(playerTID());
    // The Base category has to exist before InitBaseStatus, which writes through it and returns
    // without effect when it is missing.
    playerStatus_->Add(CategoryKey(StatusCategory::Base), true);
    InitBaseStatus();
    for (int key = CategoryKey(StatusCategory::Tendency); key <= CategoryKey(StatusCategory::UniformBadgeSet); ++key) {
        playerStatus_->Add(key, true);
    }
    condition_ = std::make_shared<Condition>();
    playerSkill_ = std::make_unique<SkillBase>(cardKind(), playerTID());
    teamBuff = TeamBuff{};
    playerUpgrade_ = std::make_shared<Upgrade>();
    SetExp(0);
    stuffment_ = std::make_unique<Stuffment>();
}

void PlayerBase::InitBaseStatus() {
    StatUnit* base = baseStatus();
    if (!base) return;
    // Reset comes before the rows are tested, so values from an earlier row do not linger when the
    // new one has no statistics or pitches.
    base->Reset();
    if (playerStat_) {
        for (int i = 0; i < static_cast<int>(PlayerStat::Max); ++i) {
            base->Set(static_cast<PlayerStat>(i), playerStat_->stats[static_cast<std::size_t>(i)]);
        }
    }
    if (playerBallStat_) {
        // The loop is bounded by the status side, so the row must offer at least as many pitch
        // slots as the unit. The slots are cloned and the card's changes stay out of the table.
        for (std::size_t i = 0; i < base->pitchStats.size(); ++i) base->pitchStats[i] = playerBallStat_->ballStat[i].Clone();
    }
}

// Status, condition and upgrade are shared with the original: a later change to one of them
// through either card shows on both. Skills, team buffs and the lineup entry are cloned instead.
std::shared_ptr<PlayerBase> PlayerBase::Clone() const {
    auto card = std::make_shared<PlayerBase>(playerTID());
    // The copy is built from the table by card id, so it has no status if the table has no such
    // row.
    if (!card->playerStatus_) return nullptr;
    card->useStamina = useStamina;
    card->isLock = isLock;
    card->playerStatus_ = playerStatus_;
    card->condition_ = condition_;
    card->playerUpgrade_ = playerUpgrade_;
    if (playerSkill_) card->playerSkill_ = playerSkill_->Clone();
    card->teamBuff = teamBuff.Clone();
    card->lineupUnit = lineupUnit.Clone();
    return card;
}

// The accessors from here on answer without a row too: 0 for numbers, an empty text for names, and
// the None, Max or TOTAL member for enums.
int PlayerBase::uniqueID() const { return playerData_ ? playerData_->playerTID : 0; }
int PlayerBase::playerNO() const { return playerData_ ? playerData_->playerNO : 0; }
CardKindType PlayerBase::cardKind() const {
    return playerData_ ? static_cast<CardKindType>(playerData_->cardKind) : CardKindType::None;
}
int PlayerBase::year() const { return playerData_ ? playerData_->year : 0; }
int PlayerBase::teamGroupTID() const { return playerData_ ? playerData_->teamGroupTID : 0; }
PlayerPosition PlayerBase::mainPosition() const {
    return playerData_ ? static_cast<PlayerPosition>(playerData_->mainposition) : PlayerPosition::Max;
}
PlayerHand PlayerBase::playerHand() const {
    return playerData_ ? static_cast<PlayerHand>(playerData_->hithand) : PlayerHand::TOTAL;
}
PlayerPitcherHand PlayerBase::pitcherHand() const {
    return playerData_ ? static_cast<PlayerPitcherHand>(playerData_->throwhand) : PlayerPitcherHand::TOTAL;
}
std::string PlayerBase::name() const { return playerData_ ? playerData_->nameData.GetString() : std::string(); }
std::string PlayerBase::fullName() const {
    return playerData_ ? playerData_->nameData.GetString(StringPlayerType::FullName) : std::string();
}

// The unit still belongs to the status. It is null for a category that was not added or for a card
// that was never fully built.
StatUnit* PlayerBase::GetStatus(StatusCategory category) const {
    return playerStatus_ ? playerStatus_->Item(CategoryKey(category)) : nullptr;
}

int PlayerBase::GetStat(PlayerStat stat) const {
    // The status's current flags choose the categories; the overload below lets the caller name
    // them instead.
    return playerStatus_ ? GetStat(stat, playerStatus_->statusFlag()) : 0;
}

int PlayerBase::GetStat(PlayerStat stat, Bit32Flag flags) const {
    return playerStatus_ ? playerStatus_->GetStat(stat, flags, false) : 0;
}

// The overloads taking a pitch id first turn it into this card's slot. A pitch the card does not
// have becomes PitchType::Max and is passed on as that slot.
int PlayerBase::GetPitchAverage(int pitchTID) const { return GetPitchAverage(GetPitchType(pitchTID)); }

int PlayerBase::GetPitchAverage(PitchType slot) const {
    return playerStatus_ ? GetPitchAverage(slot, playerStatus_->statusFlag()) : 0;
}

int PlayerBase::GetPitchAverage(int pitchTID, Bit32Flag flags) const {
    return GetPitchAverage(GetPitchType(pitchTID), flags);
}

int PlayerBase::GetPitchAverage(PitchType slot, Bit32Flag flags) const {
    return playerStatus_ ? playerStatus_->GetStat(slot, flags, false) : 0;
}

int PlayerBase::GetPitchStat(int pitchTID, PitchStatType type) const { return GetPitchStat(GetPitchType(pitchTID), type); }

int PlayerBase::GetPitchStat(PitchType slot, PitchStatType type) const {
    return playerStatus_ ? GetPitchStat(slot, type, playerStatus_->statusFlag()) : 0;
}

int PlayerBase::GetPitchStat(int pitchTID, PitchStatType type, Bit32Flag flags) const {
    return GetPitchStat(GetPitchType(pitchTID), type, flags);
}

int PlayerBase::GetPitchStat(PitchType slot, PitchStatType type, Bit32Flag flags) const {
    return playerStatus_ ? playerStatus_->GetStat(slot, type, flags, true) : 0;
}

int PlayerBase::overall() const {
    if (!playerStatus_) return 0;
    // Uses the status's overall flags, not the general ones GetStat uses, so the two can count
    // different categories.
    const Bit32Flag flags = playerStatus_->overallFlag();
    return isPitcher() ? playerStatus_->GetPitcherOverall(flags) : playerStatus_->GetBatterOverall(flags);
}

int PlayerBase::GetPower(bool pitcher) const {
    if (!playerStatus_) return 0;
    const Bit32Flag flags = playerStatus_->overallFlag();
    // The caller picks the side here, whereas overall follows the card's own position.
    return pitcher ? playerStatus_->GetPitcherPower(flags) : playerStatus_->GetBatterPower(flags);
}

void PlayerBase::PlayerAddStat(StatusCategory category, const StatUnit* unit) {
    StatUnit* target = IsAddCategory(category) ? GetStatus(category) : nullptr;
    // The unit is const and thus the source; the category's own values are the ones overwritten.
    if (target && unit) target->CopyTo(*unit);
}

void PlayerBase::SetPlayerAddStat(StatusCategory category, PlayerStat stat, int value) {
    // Set replaces the value and Add in the next method accumulates: writing 5 twice leaves 5 here
    // and adds 10 there.
    if (StatUnit* target = IsAddCategory(category) ? GetStatus(category) : nullptr) target->Set(stat, value);
}

void PlayerBase::AddPlayerAddStat(StatusCategory category, PlayerStat stat, int value) {
    if (StatUnit* target = IsAddCategory(category) ? GetStatus(category) : nullptr) target->Add(stat, value);
}

void PlayerBase::ClearPlayerAddStat(StatusCategory category) {
    if (StatUnit* target = IsAddCategory(category) ? GetStatus(category) : nullptr) target->Reset();
}

void PlayerBase::ClearPlayerAddStatAll() {
    // Base is left out, so the table's statistics survive the clearing.
    for (int key = CategoryKey(StatusCategory::Tendency); key <= CategoryKey(StatusCategory::UniformBadgeSet); ++key) {
        ClearPlayerAddStat(static_cast<StatusCategory>(key));
    }
}

int PlayerBase::GetPositionStat(PlayerPosition position) const {
    const int pos = static_cast<int>(position);
    // Slots 1 to 13 are answered and anything else gives 0, which also keeps Max and negative
    // values from indexing the array.
    return pos >= 1 && pos <= 13 ? positionStat[static_cast<std::size_t>(pos)] : 0;
}

bool PlayerBase::IsPanaltyPosition(PlayerPosition position) const {
    if (position == PlayerPosition::DH) return false;
    if (GetPositionStat(position) < 1) return true;
    // Away from DH only the main position is free of the penalty, and only if its value is at
    // least 1. A good value at a secondary position does not help here.
    return !IsMainPos(position);
}

bool PlayerBase::IsPanaltyPositionEx(PlayerPosition position) const {
    if (position == PlayerPosition::DH || position == PlayerPosition::Max) return false;
    // Goes by the value alone, main position or not: 48 is penalised and 49 is not.
    return GetPositionStat(position) < 49;
}

bool PlayerBase::IsPlayerablePosition(PlayerPosition position) const {
    // Tested before Max, so a card without a position row can play nowhere, while one with a row
    // accepts Max. This reads the table row, including slot 0, and not the card's own copy.
    if (!positionData_) return false;
    if (position == PlayerPosition::Max) return true;
    const int pos = static_cast<int>(position);
    return pos >= 0 && pos < 14 && positionData_->position[static_cast<std::size_t>(pos)] > 0;
}

int PlayerBase::GetPitchTID(PitchType slot) const {
    const int i = static_cast<int>(slot);
    if (!playerBallStat_ || i < 0 || i >= static_cast<int>(PitchType::Max)) return 0;
    return playerBallStat_->ballStat[static_cast<std::size_t>(i)].pitchTID;
}

PitchType PlayerBase::GetPitchType(int pitchTID) const {
    if (playerBallStat_) {
        for (std::size_t i = 0; i < playerBallStat_->ballStat.size(); ++i) {
            // If a pitch id appears twice, the first slot wins. Max stands for not found, and
            // GetPitchTID and IsValidPitch both reject it as a slot.
            if (playerBallStat_->ballStat[i].pitchTID == pitchTID) return static_cast<PitchType>(i);
        }
    }
    return PitchType::Max;
}

bool PlayerBase::IsValidPitch(PitchType slot) const {
    const int i = static_cast<int>(slot);
    if (!playerBallStat_ || i < 0 || i >= static_cast<int>(PitchType::Max)) return false;
    return playerBallStat_->ballStat[static_cast<std::size_t>(i)].isValid();
}

bool PlayerBase::isPitcher() const { return playerData_ && Manage::Utility::IsPitcherPosition(mainPosition()); }

bool PlayerBase::IsLeftThrowHand(bool bPitcher) const {
    if (!playerData_) return false;
    if (bPitcher) {
        const PlayerPitcherHand hand = pitcherHand();
        return hand == PlayerPitcherHand::L_Over || hand == PlayerPitcherHand::L_Side || hand == PlayerPitcherHand::L_Under;
    }
    // A batter's throwing side comes from the hitting-hand column, whose values combine both; the
    // separate throwing-hand column serves pitchers.
    const PlayerHand hand = playerHand();
    return hand == PlayerHand::LTRH || hand == PlayerHand::LTLH;
}

bool PlayerBase::isLeftHit() const {
    if (!playerData_) return false;
    const PlayerHand hand = playerHand();
    return hand == PlayerHand::RTRH || hand == PlayerHand::LTRH;
}

bool PlayerBase::IsSpecialMotion(int partsID) const {
    if (partsID <= 0) return false;
    const PlayerPartsData* parts = PlayerPartsTBL::GetData(playerTID());
    return parts && !parts->specialMotion.empty();
}

bool PlayerBase::IsStarter() const {
    if (isPitcher()) return pitcherIndex() >= 0;
    // Batters start at indexes 0 to 8, so 9 is already off the starting nine. For pitchers any
    // index from 0 up counts.
    return batterIndex() >= 0 && batterIndex() <= 8;
}

// The pointer is borrowed from the game total record. Do not keep it across SetPlayerData, which
// replaces that record.
BatterRecord* PlayerBase::batterRec() const { return gameTotalRecord_ ? gameTotalRecord_->batterRecord().get() : nullptr; }

PitcherRecord* PlayerBase::pitcherRec() const {
    return gameTotalRecord_ ? gameTotalRecord_->pitcherRecord().get() : nullptr;
}

ConditionState PlayerBase::conditionState() const { return condition_ ? condition_->state : ConditionState::Normal; }

void PlayerBase::SetCondition(ConditionState state) {
    // Changes the state alone; the bound row, the day and the count stay as they were.
    if (condition_) condition_->SetState(state);
}

void PlayerBase::ApplyCondition(int conditionTID, int addCount, int today) {
    // The bad id is only reported. The condition is still applied, which drops its row but
    // refreshes the state and the day.
    if (conditionTID < 1) {
        Engine::Debug::LogError(Text::Format("Condition Setting Error!! CarUID : {0} / CardTID : {1} / conditionTID {2}",
                                             uniqueID(), playerTID(), conditionTID));
    }
    if (condition_) condition_->Apply(conditionTID, addCount, today);
}

// Experience selects the level row, and the row sets the tendency points, so the three are updated
// together here. The tendency tree is created even when no level row is found.
void PlayerBase::SetExp(int exp) {
    playerGrowth.SetEXP(exp);
    // The stored value, not the given one: the level table answers its top row for any
    // experience below its first level, which would make -5 the highest level.
    expData_ = PlayerLevelupExpTBL::GetDataByExp(static_cast<int>(cardKind()), playerGrowth.exp);
    PlayerTendencyBase& tree = EnsureTendency();
    // Without a level row the tree keeps the points it had.
    if (expData_) tree.SetTendencyPoint(expData_->totalTendencyPoint);
}

int PlayerBase::playerLevel() const { return expData_ ? expData_->level : 1; }
// Without a level row both ends equal the current experience, so the span from previous to next is
// 0; test for that before dividing by it.
int PlayerBase::prevTotalExp() const { return expData_ ? expData_->prevExp : playerGrowth.exp; }
int PlayerBase::nextTotalExp() const { return expData_ ? expData_->nextExp : playerGrowth.exp; }
bool PlayerBase::isMaxLevel() const { return expData_ && expData_->isMax; }

void PlayerBase::SetPlayerEnchant(int value) {
    // Capped only from above: with a maximum of 5, a value of 7 is stored as 5. The maximum
    // depends on the card's kind, so the row has to be bound first.
    playerEnchant_ = std::min(value, PlayerEnchantTBL::GetMaxEnchant(static_cast<int>(cardKind())));
}

int PlayerBase::nextEnchant() const {
    // At the maximum this answers the current enchant: with a maximum of 5, 4 gives 5 and 5 gives
    // 5.
    return std::min(playerEnchant_ + 1, PlayerEnchantTBL::GetMaxEnchant(static_cast<int>(cardKind())));
}

int PlayerBase::GetMaxLevel() const {
    const PlayerEnchantData* row = PlayerEnchantTBL::GetData(static_cast<int>(cardKind()), playerEnchant_);
    return row ? row->maxLevel : 0;
}

int PlayerBase::playerRank() const { return playerUpgrade_ ? playerUpgrade_->cardRank : 0; }

bool PlayerBase::OnEquipStuff(const std::shared_ptr<StuffUnit>& unit) {
    if (!stuffment_ || !unit) return false;
    // The worn item leaves first, so Stuff never counts two items in one slot.
    const SlotUnit* slot = stuffment_->GetStuffUnitBySlot(unit->index());
    if (slot && slot->stuffUnit) UnEquipStuff(slot->slot);
    if (!stuffment_->OnEquip(unit)) return false;
    const StatUnit bonus = unit->GetStatUnit();
    // The same amount must come off in UnEquipStuff, which asks the item again. An item's bonus
    // should therefore not change while it is worn: putting on 5 and taking off 7 would leave -2
    // behind.
    if (StatUnit* stuff = stuffStatus()) stuff->AddTo(&bonus);
    // A set bonus depends on the worn items together, so it is rebuilt after each change instead
    // of adjusted by one item.
    RefreshStuffSetStatus();
    return true;
}

bool PlayerBase::UnEquipStuff(int slot) {
    if (!stuffment_) return false;
    const std::shared_ptr<StuffUnit> taken = stuffment_->UnEquip(slot);
    // An empty slot gives nothing back, so nothing is subtracted and the set bonus stays as it is.
    if (!taken) return false;
    const StatUnit bonus = taken->GetStatUnit();
    if (StatUnit* stuff = stuffStatus()) stuff->SubTo(&bonus);
    RefreshStuffSetStatus();
    return true;
}

bool PlayerBase::UnEquipStuff(const StuffUnit& unit) { return UnEquipStuff(unit.index()); }

void PlayerBase::AllUnEquip() {
    if (stuffment_) {
        stuffment_->AllUnEquip();
        // The set counts go as well, because the next refresh adds up whatever set data is still
        // held.
        stuffment_->ClearSetCounts();
    }
    // With nothing worn the two equipment categories are simply emptied, so no item has to be
    // subtracted one by one.
    if (StatUnit* stuff = stuffStatus()) stuff->Reset();
    if (StatUnit* sets = stuffSetStatus()) sets->Reset();
}

PlayerBase::SlotUnit* PlayerBase::GetStuffSlotByKind(StuffKind kind) const {
    return stuffment_ ? stuffment_->GetStuffUnitByKind(kind) : nullptr;
}

StatUnit PlayerBase::GetStuffSetStatUnit() const {
    StatUnit unit;
    if (stuffment_) {
        // Adds every set entry into one unit and returns it by value; without equipment the unit
        // is returned as constructed.
        for (const auto& [setID, entry] : stuffment_->dicSetData) entry.AddStatUnit(&unit);
    }
    return unit;
}

void PlayerBase::RefreshStuffSetStatus() {
    StatUnit* sets = stuffSetStatus();
    if (!sets) return;
    // Emptying the category first keeps repeated refreshes from adding the same bonus again.
    sets->Reset();
    const StatUnit bonus = GetStuffSetStatUnit();
    sets->AddTo(&bonus);
}

PlayerTendencyBase& PlayerBase::EnsureTendency() {
    // Built on first use with the tendency id of the row bound at that moment; once the tree
    // exists, this method does not rebuild it for another row.
    if (!tendencyBase_) tendencyBase_ = std::make_unique<PlayerTendencyBase>(playerData_ ? playerData_->tendencyID : 0);
    return *tendencyBase_;
}

void PlayerBase::SetTendencyNodeBase(int nodeNo, int point) {
    EnsureTendency().SetNodeBase(nodeNo, point);
    // Node points alone do not reach the statistics; this step carries the new totals into the
    // tendency category and the equipment slots.
    ApplyTendency();
}

void PlayerBase::ApplyTendency() {
    if (!tendencyBase_) return;
    for (const auto& [kind, list] : tendencyBase_->dicKindNodes) ApplyTendency(list);
}

void PlayerBase::ApplyTendency(const PlayerTendencyKindNodeBaseList& kindList) {
    const int kind = kindList.kind;
    const int total = kindList.totalValue();
    // The kind decides where the total goes. Kinds 0 to 9 and AllStat become statistics: kind 3
    // with a total of 4 hands 4 to that statistic in the tendency category. Kinds 81 to 90 act on
    // equipment, and there the total itself is the first argument of SetLock: kind 85 with a total
    // of 2 calls SetLock(2, false). Other kinds have no effect here.
    if ((kind >= 0 && kind <= 9) || kind == static_cast<int>(AddStatType::AllStat)) {
        if (StatUnit* tendency = tendencyStatus()) AddStatData(static_cast<AddStatType>(kind), total).SetStatUnit(tendency);
    } else if (kind >= 81 && kind <= 90) {
        if (stuffment_) stuffment_->SetLock(total, false);
    }
}

int PlayerBase::GetRating() const {
    // Each part is optional and adds nothing when absent: 70 from the table, 5 from tendency, 8
    // from skills and 12 from equipment make 95. Condition and team buffs are not added here.
    int rating = playerStat_ ? playerStat_->rating : 0;
    if (tendencyBase_) rating += tendencyBase_->GetRating();
    if (playerSkill_) rating += playerSkill_->GetRating();
    if (stuffment_) rating += stuffment_->GetRating();
    return rating;
}
