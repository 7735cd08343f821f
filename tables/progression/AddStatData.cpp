/*
 * Applies a bonus to a stat unit or to a plain span of values, and merges bonuses of one kind.
 * Each of these operations tests the bonus itself first, then its argument, then the kind, and
 * changes nothing when it returns false.
 */
#include "tables/progression/AddStatData.h"

#include "base/Format.h"
#include "tables/Utility.h"
#include "engine/log/Debug.h"
#include "tables/card/StatUnit.h"

namespace {

constexpr int StatCount = static_cast<int>(PlayerStat::Max);

// The numbers 0 to StatCount - 1 mean the same statistic in both enums, which is what lets callers
// cast the type to PlayerStat or use it as an index.
bool IsOneStat(AddStatType type) { return static_cast<int>(type) >= 0 && static_cast<int>(type) < StatCount; }

}  // namespace

AddStatData::AddStatData(PlayerStat kind, int statValue)
    : statType(Manage::Utility::ConvertToPlayerAddStat(kind)), statValue(statValue) {}

bool AddStatData::AddStatUnit(StatUnit* unit) const { return Apply(unit, false); }

bool AddStatData::SetStatUnit(StatUnit* unit) const { return Apply(unit, true); }

// Shared body of AddStatUnit and SetStatUnit; only the flag tells adding from overwriting.
bool AddStatData::Apply(StatUnit* unit, bool set) const {
    if (!isValid()) {
        LogInvalid();
        return false;
    }
    if (!unit) {
        Engine::Debug::LogError("[AddStat] apply is failed");
        return false;
    }
    const auto apply = [&](PlayerStat stat) { set ? unit->Set(stat, statValue) : unit->Add(stat, statValue); };
    if (IsOneStat(statType)) {
        apply(static_cast<PlayerStat>(statType));
        return true;
    }
    if (statType == AddStatType::AllStat) {
        for (int stat = 0; stat < StatCount; ++stat) apply(static_cast<PlayerStat>(stat));
        return true;
    }
    // Reached by a kind that passes isValid, being 0 or more, yet is neither a single statistic
    // nor AllStat.
    LogKindError();
    return false;
}

bool AddStatData::Add(const AddStatData* other) {
    if (!isValid()) {
        LogInvalid();
        return false;
    }
    if (!other) {
        Engine::Debug::LogError("[AddStat] Add is failed");
        return false;
    }
    // Kinds must match exactly: an AllStat bonus does not merge into a single-statistic one.
    // Values of 3 and 4 of one kind become 7.
    if (other->statType != statType) {
        LogKindError();
        return false;
    }
    statValue += other->statValue;
    return true;
}

bool AddStatData::ApplyToPlayer(std::span<int> stats) const {
    if (!isValid()) {
        LogInvalid();
        return false;
    }
    // An exact size keeps the index below in range and makes the AllStat loop cover the same
    // statistics as Apply does.
    if (stats.size() != static_cast<size_t>(StatCount)) {
        Engine::Debug::LogError("[AddStat] apply is failed");
        return false;
    }
    if (IsOneStat(statType)) {
        stats[static_cast<size_t>(statType)] += statValue;
        return true;
    }
    if (statType == AddStatType::AllStat) {
        for (int& value : stats) value += statValue;
        return true;
    }
    LogKindError();
    return false;
}

std::string AddStatData::ToString() const {
    // The test comes first, so a default-built bonus with value 0 prints as a dash.
    if (!isValid()) return "-";
    return Text::Format("[{0}] +{1}", EnumName(statType), statValue);
}

void AddStatData::LogInvalid() const {
    Engine::Debug::LogError(Text::Format("[AddStat] {0}.{1} isn't valid", EnumName(statType), statValue));
}

void AddStatData::LogKindError() const {
    Engine::Debug::LogError(Text::Format("[AddStat] {0},{1} is error", EnumName(statType), statValue));
}
