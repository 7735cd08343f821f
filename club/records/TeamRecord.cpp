/*
 * Keeps a team's player records in lists and looks them up by unique id, card id or both.
 * Templates in the unnamed namespace hold the shared rules for finding, inserting, merging and
 * summing, and the public methods apply them to the batter, pitcher or streak list. Removing,
 * making and merging go through the same search, so they agree on which record belongs to the same
 * player. The streak list is optional, and the methods that use it check for it first.
 */
#include "club/records/TeamRecord.h"

#include <algorithm>
#include <cstdint>

namespace {

// A zero id matches every value; both zero match nothing.
template <class Record>
std::shared_ptr<Record> Find(const std::vector<std::shared_ptr<Record>>& list, int uID, int TID) {
    // Without this test two zero ids would return the first record of the list.
    if (uID == 0 && TID == 0) return nullptr;
    for (const auto& record : list) {
        if (record == nullptr) continue;
        if (uID != 0 && record->uniqueID() != uID) continue;
        if (TID != 0 && record->cardTID() != TID) continue;
        return record;
    }
    return nullptr;
}

// Takes out the first match only; later records with the same ids stay.
template <class Record>
void Remove(std::vector<std::shared_ptr<Record>>& list, int uID, int TID) {
    const auto found = Find(list, uID, TID);
    if (found == nullptr) return;
    list.erase(std::find(list.begin(), list.end(), found));
}

template <class Record>
void Insert(std::vector<std::shared_ptr<Record>>& list, std::shared_ptr<Record> record, bool overlapCheck) {
    if (record == nullptr) return;  // a book never holds an empty slot
    // Without the check a second record with the same ids may enter, and Find then keeps returning
    // the earlier one. The parameter holds its own reference, so re-inserting the stored object
    // does not destroy it on removal.
    if (overlapCheck) Remove(list, record->uniqueID(), record->cardTID());
    list.push_back(std::move(record));
}

// The team id is used for a new record only; a found one keeps its own. With both ids 0 nothing is
// found, so each call appends another record.
template <class Record>
std::shared_ptr<Record> Make(std::vector<std::shared_ptr<Record>>& list, int uID, int TID, int teamTID) {
    if (auto found = Find(list, uID, TID)) return found;
    auto made = std::make_shared<Record>(uID, TID, teamTID);
    list.push_back(made);
    return made;
}

// The returned record is the one in the book, so changes made through it show there. Two zero ids
// match nothing and append a clone at each call.
template <class Record>
std::shared_ptr<Record> Merge(std::vector<std::shared_ptr<Record>>& list, const Record& record) {
    if (auto found = Find(list, record.uniqueID(), record.cardTID())) {
        found->Add(record);
        return found;
    }
    auto clone = record.Clone();
    list.push_back(clone);
    return clone;
}

// Appends to out without clearing it, so several books can be gathered into one list. Without
// clone the records are shared with the book, and changes to them reach it.
template <class Record, class Cloner>
void Gather(const std::vector<std::shared_ptr<Record>>& list, std::vector<std::shared_ptr<Record>>& out, bool clone,
            Cloner cloner) {
    for (const auto& record : list) out.push_back(clone && record ? cloner(*record) : record);
}

template <class Record>
bool GatherLineup(const std::vector<std::shared_ptr<Record>>& list, std::optional<TeamRecord::RecordList>& records) {
    // emplace drops a list the caller already had; the new one points to the same record objects
    // through their base type.
    records.emplace(list.begin(), list.end());
    return !records->empty();
}

template <class Total, class Record>
void SumInto(Total& total, const std::vector<std::shared_ptr<Record>>& list, int count) {
    for (int i = 0; i < count; ++i) {
        // Summed in 64 bits because signed int overflow is undefined; 2147483647 + 1 comes out as
        // -2147483648 after the cast.
        std::int64_t sum = 0;
        for (const auto& record : list) {
            if (record) sum += (*record)[i];
        }
        total[i] = static_cast<int>(sum);  // wraps as 32-bit counters do
    }
}

}  // namespace

TeamRecord::TeamRecord(int _uID, int _teamTID, bool isUser) : userID_(_uID), teamTID_(_teamTID) {
    if (isUser) streakRecords_.emplace();
}

void TeamRecord::Reset() {
    batterRecords_.clear();
    pitcherRecords_.clear();
    // The list is emptied but stays present, so the book can still take streak records.
    if (streakRecords_) streakRecords_->clear();
}

std::shared_ptr<BatterRecord> TeamRecord::FindBatterRecord(int _uID, int _TID) const {
    return Find(batterRecords_, _uID, _TID);
}

std::shared_ptr<PitcherRecord> TeamRecord::FindPitcherRecord(int _uID, int _TID) const {
    return Find(pitcherRecords_, _uID, _TID);
}

std::shared_ptr<StreakRecord> TeamRecord::FindStreakRecord(int _uID, int _TID) const {
    return streakRecords_ ? Find(*streakRecords_, _uID, _TID) : nullptr;
}

void TeamRecord::InsertBatterRecord(std::shared_ptr<BatterRecord> record, bool overlapCheck) {
    Insert(batterRecords_, std::move(record), overlapCheck);
}

void TeamRecord::InsertPitcherRecord(std::shared_ptr<PitcherRecord> record, bool overlapCheck) {
    Insert(pitcherRecords_, std::move(record), overlapCheck);
}

void TeamRecord::InsertStreakRecord(std::shared_ptr<StreakRecord> record, bool overlapCheck) {
    if (streakRecords_) Insert(*streakRecords_, std::move(record), overlapCheck);
}

void TeamRecord::RemoveBatterRecord(int _uID, int _TID) { Remove(batterRecords_, _uID, _TID); }

void TeamRecord::RemovePitcherRecord(int _uID, int _TID) { Remove(pitcherRecords_, _uID, _TID); }

void TeamRecord::RemoveStreakRecord(int _uID, int _TID) {
    if (streakRecords_) Remove(*streakRecords_, _uID, _TID);
}

std::shared_ptr<BatterRecord> TeamRecord::MakeBatterRecord(int _uID, int _TID, int _teamTID) {
    return Make(batterRecords_, _uID, _TID, _teamTID);
}

std::shared_ptr<PitcherRecord> TeamRecord::MakePitcherRecord(int _uID, int _TID, int _teamTID) {
    return Make(pitcherRecords_, _uID, _TID, _teamTID);
}

std::shared_ptr<StreakRecord> TeamRecord::MakeStreakRecord(int _uID, int _TID, int _teamTID) {
    return streakRecords_ ? Make(*streakRecords_, _uID, _TID, _teamTID) : nullptr;
}

std::shared_ptr<BatterRecord> TeamRecord::AddBatterRecord(const BatterRecord& record) {
    return Merge(batterRecords_, record);
}

std::shared_ptr<PitcherRecord> TeamRecord::AddPitcherRecord(const PitcherRecord& record) {
    return Merge(pitcherRecords_, record);
}

// Unlike the batter and pitcher merges this overwrites the found record, since a streak's current
// and best lengths cannot be added up.
std::shared_ptr<StreakRecord> TeamRecord::CopyStreakRecord(const StreakRecord& record, bool isLastValue) {
    if (!streakRecords_) return nullptr;
    if (auto found = Find(*streakRecords_, record.uniqueID(), record.cardTID())) {
        record.CopyTo(*found, isLastValue);
        return found;
    }
    auto clone = record.Clone(isLastValue);
    streakRecords_->push_back(clone);
    return clone;
}

void TeamRecord::GatherBatterRecord(BatterList& outRecord, bool clone) const {
    Gather(batterRecords_, outRecord, clone, [](const BatterRecord& r) { return r.Clone(); });
}

void TeamRecord::GatherPitcherRecord(PitcherList& outRecord, bool clone) const {
    Gather(pitcherRecords_, outRecord, clone, [](const PitcherRecord& r) { return r.Clone(); });
}

void TeamRecord::GatherStreakRecord(StreakList& outRecord, bool clone) const {
    if (streakRecords_) Gather(*streakRecords_, outRecord, clone, [](const StreakRecord& r) { return r.Clone(false); });
}

bool TeamRecord::GatherBatterLineupRecord(std::optional<RecordList>& records) const {
    return GatherLineup(batterRecords_, records);
}

bool TeamRecord::GatherPitcherLineupRecord(std::optional<RecordList>& records) const {
    return GatherLineup(pitcherRecords_, records);
}

bool TeamRecord::GatherStreakLineupRecord(std::optional<RecordList>& records) const {
    if (!streakRecords_) {
        // No value tells the caller that the book keeps no streaks, while an empty list means it
        // has none yet. Both return false.
        records.reset();
        return false;
    }
    return GatherLineup(*streakRecords_, records);
}

BatterRecord TeamRecord::GetTeamBatterRecord() const {
    BatterRecord total(userID_, 0, teamTID_);
    SumInto(total, batterRecords_, static_cast<int>(BatterRecord::Type::RecordMax));
    return total;
}

PitcherRecord TeamRecord::GetTeamPitcherRecord() const {
    PitcherRecord total(userID_, 0, teamTID_);
    SumInto(total, pitcherRecords_, static_cast<int>(PitcherRecord::Type::RecordMax));
    return total;
}

// Returns card ids in list order; a card with two matching records appears twice.
std::vector<int> TeamRecord::GatherHoldPitcherIDs() const {
    std::vector<int> ids;
    for (const auto& record : pitcherRecords_) {
        if (record && record->GetRecord(PitcherRecord::Type::Hold) > 0) ids.push_back(record->cardTID());
    }
    return ids;
}

void TeamRecord::GatherHoldPitcherIDs(std::optional<std::vector<int>>& pIDs) const {
    // Makes the list when the caller has none, so it is present afterwards even with no ids.
    // Existing ids are kept and the new ones go behind them.
    if (!pIDs) pIDs.emplace();
    const std::vector<int> ids = GatherHoldPitcherIDs();
    pIDs->insert(pIDs->end(), ids.begin(), ids.end());
}
