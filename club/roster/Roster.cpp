/*
 * Keeps one roster's slots in step with the cards sitting in them. Lineup changes funnel into the
 * three-argument ApplyLineup, which frees the card's former slot and then lets
 * PlayerLineupInfo::Apply or Clear tell the cards that they left or joined. Reads that hand out
 * cards go through RefreshLineup, because a card stores a single lineup index and position while
 * several rosters may share it. Team buffs, uniform and badge are plain settings here; their
 * effect comes from the ApplyTeamBuff and ApplyTeamUniform calls, which pass them on under the
 * roster number.
 */
#include "club/roster/Roster.h"

#include "base/Format.h"
#include "club/card/PlayerBase.h"
#include "club/roster/UserTeamManager.h"
#include "club/teambuff/TeamBuffUtility.h"
#include "club/uniform/TeamUniformUtility.h"
#include "engine/log/Debug.h"
#include "tables/progression/TeamBadgeTBL.h"
#include "tables/progression/UniformListTBL.h"

#include <algorithm>

namespace {

// The uniform service's lookup: 0 stands for the user club's default uniform.
const UniformListData* FindTeamUniform(int uniformId) {
    // The default is resolved before the range test, so a club whose own uniform id is below 1
    // also ends with no row instead of a table lookup.
    if (uniformId == 0) uniformId = UserTeamManager::Inst().teamUniformID();
    if (uniformId < 1) return nullptr;
    return UniformListTBL::GetData(uniformId);
}

}  // namespace

// An empty slot reads as id 0, so code that searches by id has to test playerBase as well if 0
// must not match.
int Roster::PlayerLineupInfo::uniqueID() const { return playerBase ? playerBase->uniqueID() : 0; }

PlayerLineupUnit* Roster::PlayerLineupInfo::lineupUnit() const { return playerBase ? &playerBase->lineupUnit : nullptr; }

// The old card is told it left before the new one is told it joined. When both are the same card,
// the last call it gets is the joining one, so it ends up as a member; the reverse order would end
// with it removed. A null card is allowed and leaves the slot empty but with the new position and
// number.
void Roster::PlayerLineupInfo::Apply(int number, PlayerPosition pos, std::shared_ptr<PlayerBase> card) {
    if (playerBase) playerBase->OnRemoveRoster(number);
    rosterNo = number;
    position = pos;
    playerBase = std::move(card);
    if (playerBase) playerBase->OnActiveRoster(number);
}

void Roster::PlayerLineupInfo::Clear(int number) {
    // The card has to be notified while the slot still points to it; the pointer is dropped on the
    // next line.
    if (playerBase) playerBase->OnRemoveRoster(number);
    playerBase = nullptr;
    rosterNo = 0;
}

// Const because it writes to the shared card and not to the slot. The card then describes this
// slot until another refresh overwrites it, so a caller that reads the card's lineup values should
// refresh just before.
void Roster::PlayerLineupInfo::RefreshLineup() const {
    if (!playerBase) return;
    playerBase->SetLineupIndex(index);
    playerBase->SetLineupPosition(position);
}

Roster::TeamBuffListInfo::TeamBuffListInfo(int capacity) {
    // The clamp matters because a negative capacity cast to size_t would become a huge number and
    // make reserve throw. The loop below simply does not run for such a value, leaving an empty
    // list.
    teamBuffs.reserve(static_cast<std::size_t>(std::max(0, capacity)));
    for (int i = 0; i < capacity; ++i) teamBuffs.emplace_back(i);
}

int Roster::TeamBuffListInfo::GetOpenCount() const {
    return static_cast<int>(std::count_if(teamBuffs.begin(), teamBuffs.end(), [](const auto& s) { return s.isOpen; }));
}

int Roster::TeamBuffListInfo::GetEquipCount() const {
    return static_cast<int>(std::count_if(teamBuffs.begin(), teamBuffs.end(), [](const auto& s) { return s.isEquip(); }));
}

Roster::TeamBuffSlotInfo* Roster::TeamBuffListInfo::GetTeamBuffByIndex(int index) {
    if (index < 0 || index >= count()) return nullptr;
    return &teamBuffs[static_cast<std::size_t>(index)];
}

const Roster::TeamBuffSlotInfo* Roster::TeamBuffListInfo::GetTeamBuffByIndex(int index) const {
    if (index < 0 || index >= count()) return nullptr;
    return &teamBuffs[static_cast<std::size_t>(index)];
}

// Testing isEquip first means a search for 0 or a negative TID finds nothing, even though empty
// slots store such values.
Roster::TeamBuffSlotInfo* Roster::TeamBuffListInfo::GetTeamBuffByTID(int buffTID) {
    for (TeamBuffSlotInfo& slot : teamBuffs)
        if (slot.isEquip() && slot.teamBuffTID == buffTID) return &slot;
    return nullptr;
}

void Roster::TeamBuffListInfo::SetTeamBuffOpen(int index, bool isOpen) {
    if (TeamBuffSlotInfo* slot = GetTeamBuffByIndex(index)) slot->SetTeamBuffOpen(isOpen);
}

// Returns the slot so the caller can go on to set its open flag, or null when the index is outside
// the list and nothing was stored.
Roster::TeamBuffSlotInfo* Roster::TeamBuffListInfo::ApplyTeamBuff(int index, int buffID) {
    TeamBuffSlotInfo* slot = GetTeamBuffByIndex(index);
    if (slot) slot->SetTeamBuff(buffID);
    return slot;
}

// Each slot is built with its own position in the vector as its index, and the lookups by index
// rely on the two staying equal. The name starts as the number's text, so roster 2 is called "2"
// until ApplyRosterName.
Roster::Roster(int number) : rosterNo(number), rosterName(Text::Format("{0}", number)) {
    lineupPlayers.reserve(slotCount);
    for (int i = 0; i < slotCount; ++i) lineupPlayers.emplace_back(i);
}

Roster::PlayerLineupInfo* Roster::GetLineupInfoByIndex(int index) {
    if (index < 0 || index >= lineupCount()) return nullptr;
    return &lineupPlayers[static_cast<std::size_t>(index)];
}

const Roster::PlayerLineupInfo* Roster::GetLineupInfoByIndex(int index) const {
    if (index < 0 || index >= lineupCount()) return nullptr;
    return &lineupPlayers[static_cast<std::size_t>(index)];
}

void Roster::RefreshLineup() const {
    for (const PlayerLineupInfo& slot : lineupPlayers) slot.RefreshLineup();
}

void Roster::ApplyLineup(int index, PlayerPosition position, std::shared_ptr<PlayerBase> card) {
    PlayerLineupInfo* target = GetLineupInfoByIndex(index);
    if (!target) {
        Engine::Debug::LogError(Text::Format("[ROSTER({0})] player is error! ( {1}, {2}, {3} )", rosterNo,
                                             card ? card->playerTID() : 0, index, position));
        return;
    }
    // Clearing the former slot first keeps a card in at most one slot. Moving a card from slot 3
    // to slot 7 empties slot 3, then slot 7 drops its old card and takes this one. If the card
    // already sits in the target, it is cleared and put straight back, which also updates its
    // position.
    if (card && card->IsIncludeToRoster(rosterNo)) {
        const int id = card->uniqueID();
        for (PlayerLineupInfo& slot : lineupPlayers)
            if (slot.playerBase && slot.uniqueID() == id) slot.Clear(rosterNo);
    }
    target->Apply(rosterNo, position, std::move(card));
}

void Roster::ApplyLineup(int index, PlayerPosition position, std::shared_ptr<PlayerBase> card, bool isOpen) {
    ApplyLineup(index, position, std::move(card));
    SetLineupOpen(index, isOpen);
}

// The slot may belong to another roster or to this one: its index, position, card pointer and flag
// are all copied into arguments before any slot is cleared.
void Roster::ApplyLineup(const PlayerLineupInfo& slotInfo) {
    ApplyLineup(slotInfo.index, slotInfo.position, slotInfo.playerBase, slotInfo.isOpen);
}

void Roster::ClearLineup() {
    for (PlayerLineupInfo& slot : lineupPlayers) slot.Clear(rosterNo);
}

void Roster::AdjustLineup(int uOrgID, const std::shared_ptr<PlayerBase>& player) {
    for (PlayerLineupInfo& slot : lineupPlayers)
        if (slot.uniqueID() == uOrgID) slot.Apply(rosterNo, player);
}

void Roster::SetLineupOpen(bool isPitcher, int addCount) {
    // Batters fill slots 0 to 13 and pitchers 14 to 25, the same split the header's card lists
    // use. With slots 0 to 8 open, a batter call with addCount 2 opens 9 and 10 and stops; if
    // fewer locked slots remain, it opens what is left.
    const int first = isPitcher ? 14 : 0;
    const int last = isPitcher ? 25 : 13;
    int opened = 0;
    for (int i = first; i <= last; ++i) {
        PlayerLineupInfo* slot = GetLineupInfoByIndex(i);
        if (!slot || slot->isOpen) continue;
        slot->SetSlotOpen(true);
        // Counting before the test is why a count of 0 or less still opens one slot.
        if (++opened >= addCount) break;
    }
}

void Roster::SetLineupOpen(PlayerLineupInfo* slotInfo, bool isOpen) {
    if (slotInfo) slotInfo->SetSlotOpen(isOpen);
}

void Roster::SetLineupOpen(int index, bool isOpen) { SetLineupOpen(GetLineupInfoByIndex(index), isOpen); }

void Roster::SetTeamBuffOpen(int addCount) {
    // With 2 slots open and addCount 1, n is 3 and slots 0 to 2 are set open; 3 open plus 4 is
    // capped at 4. The loop only opens, so a smaller n closes nothing.
    const int n = std::min(maxTeamBuffCount, teamBuffs.GetOpenCount() + addCount);
    for (int i = 0; i < n; ++i) teamBuffs.SetTeamBuffOpen(i, true);
}

// The TID doubles as the lock state: -1 is stored and locks the slot, while 0 or a real TID opens
// it.
void Roster::SetTeamBuff(int index, int teamBuffTID) { SetTeamBuff(index, teamBuffTID, teamBuffTID >= 0); }

void Roster::SetTeamBuff(int index, int teamBuffTID, bool isOpen) {
    if (TeamBuffSlotInfo* slot = teamBuffs.ApplyTeamBuff(index, teamBuffTID)) slot->SetTeamBuffOpen(isOpen);
}

void Roster::SetTeamUniform(int uniformId) { uniData = FindTeamUniform(uniformId); }

int Roster::uniformID() const { return uniData ? uniData->tID : 0; }

// The refresh comes first because another roster sharing these cards may have left its own index
// and position on them, and the buff rules should see this lineup.
bool Roster::ApplyTeamBuff() const {
    RefreshLineup();
    return TeamBuff::Utility::ApplyTeamBuff(&teamBuffs.teamBuffs, rosterNo);
}

bool Roster::ApplyTeamUniform() const { return TeamUniform::Utility::ApplyUniform(uniformID(), rosterNo); }

void Roster::SetBadge(int badgeId) { badgeData = TeamBadgeTBL::GetData(badgeId); }

int Roster::badgeID() const { return badgeData ? badgeData->badgeID : 0; }

// The test for 1 or more stops a uniform without a badge from matching a roster without one, since
// both would read 0.
bool Roster::IsSetUniformBadge() const { return uniData && uniData->badgeID >= 1 && uniData->badgeID == badgeID(); }

std::shared_ptr<PlayerBase> Roster::GetLineupPlayerByIndex(int index) const {
    const PlayerLineupInfo* slot = GetLineupInfoByIndex(index);
    return GetLineupPlayer(slot);
}

std::shared_ptr<PlayerBase> Roster::GetLineupPlayer(int uID) const {
    for (const PlayerLineupInfo& slot : lineupPlayers)
        if (slot.playerBase && slot.uniqueID() == uID) return GetLineupPlayer(&slot);
    return nullptr;
}

// The lookups by index and by card id both end here, so a single refresh covers them.
std::shared_ptr<PlayerBase> Roster::GetLineupPlayer(const PlayerLineupInfo* slotInfo) const {
    if (!slotInfo) return nullptr;
    slotInfo->RefreshLineup();
    return slotInfo->playerBase;
}

// Slots are copied in index order, and empty source slots are applied too, which clears whatever
// this roster had there. If card A sits in slot 5 here but in slot 3 of the source, step 3 moves
// it and step 5 then fills or empties slot 5. Cards are shared with the source, not duplicated.
void Roster::Clone(const Roster& roster) {
    uniData = FindTeamUniform(roster.uniformID());
    for (const TeamBuffSlotInfo& slot : roster.teamBuffs.teamBuffs) SetTeamBuff(slot.index, slot.teamBuffTID, slot.isOpen);
    for (const PlayerLineupInfo& slot : roster.lineupPlayers) ApplyLineup(slot);
}

std::vector<std::shared_ptr<PlayerBase>> Roster::CardsOf(int first, int last) const {
    std::vector<std::shared_ptr<PlayerBase>> cards;
    for (int i = first; i <= last; ++i) {
        const PlayerLineupInfo* slot = GetLineupInfoByIndex(i);
        if (!slot || !slot->playerBase) continue;
        slot->RefreshLineup();
        cards.push_back(slot->playerBase);
    }
    return cards;
}

// The pointers lead into lineupPlayers, so they hold only while this roster lives and that vector
// is not resized.
std::vector<const Roster::PlayerLineupInfo*> Roster::InfosOf(int first, int last) const {
    std::vector<const PlayerLineupInfo*> infos;
    for (int i = first; i <= last; ++i) {
        const PlayerLineupInfo* slot = GetLineupInfoByIndex(i);
        if (!slot) continue;
        slot->RefreshLineup();
        infos.push_back(slot);
    }
    return infos;
}
