/*
 * Keeps the two sides of wearing in step: the card's slot, which shares the StuffUnit, and the
 * inventory entry, which stores the wearer's id. The overloads taking ids resolve them to an entry
 * and a card, and the last one does the work or returns on null. During loading, a link whose card
 * is absent waits in the inventory's pendingWearers until OnCardCollectionLoaded replays it.
 */
#include "club/stuff/StuffUtility.h"

#include "base/Format.h"
#include "club/card/PlayerBase.h"
#include "club/card/PlayerBaseStuffment.h"
#include "club/collection/CardManager.h"
#include "club/stuff/StuffManager.h"
#include "tables/Utility.h"
#include "tables/progression/StuffSetItemTBL.h"

#include <algorithm>

namespace Manage {

namespace {

// Ids of 0 or below mean no card, so the collection is not asked.
std::shared_ptr<PlayerBase> FindCard(int playerID) {
    return playerID > 0 ? CardManager::Inst().FindCard(playerID) : nullptr;
}

StuffManager& Inven() { return StuffManager::Inst(); }

}  // namespace

void StuffUtility::OnEquipStuff(int uID, int playerID) { OnEquipStuff(Inven().FindStuff(uID), FindCard(playerID)); }

void StuffUtility::OnEquipStuff(int uID, const std::shared_ptr<PlayerBase>& player) {
    OnEquipStuff(Inven().FindStuff(uID), player);
}

void StuffUtility::OnEquipStuff(const std::shared_ptr<StuffBase>& stBase, const std::shared_ptr<PlayerBase>& player) {
    if (!stBase || !player || !player->stuffment()) return;
    // The card takes the old piece off itself; its inventory entry must lose the wearer too.
    const PlayerBase::SlotUnit* slot = player->stuffment()->GetStuffUnitBySlot(stBase->index());
    // Read before the card changes, while the slot still shows the old piece. With 7 worn and 9
    // coming in, entry 7 loses its wearer first; putting 9 on again skips this.
    if (slot && slot->stuffUnit && slot->stuffUnit != stBase->stuffUnit) {
        const std::shared_ptr<StuffBase> old = Inven().FindStuff(slot->stuffUnit->uID());
        // An old entry that already names another card keeps that wearer.
        if (old && old->playerID == player->uniqueID()) Inven().UnStuff(old);
    }
    player->OnEquipStuff(stBase->stuffUnit);
    stBase->playerID = player->uniqueID();
}

void StuffUtility::UnEquipStuff(int uID, int playerID) { UnEquipStuff(uID, FindCard(playerID)); }

void StuffUtility::UnEquipStuff(int uID, const std::shared_ptr<PlayerBase>& player) {
    UnEquipStuff(Inven().FindStuff(uID), player);
}

void StuffUtility::UnEquipStuff(const std::shared_ptr<StuffBase>& stBase, const std::shared_ptr<PlayerBase>& player) {
    if (!stBase || !player) return;
    // The card is told the slot index, not the item, so what comes off is whatever that slot
    // holds.
    player->UnEquipStuff(stBase->index());
    stBase->playerID = 0;
}

void StuffUtility::AllUnStuff(int playerID) {
    const std::shared_ptr<PlayerBase> player = FindCard(playerID);
    if (!player) return;
    // Card first, then every inventory entry marked with this id, including one that no slot
    // shows.
    player->AllUnEquip();
    Inven().AllUnStuff(playerID);
}

void StuffUtility::ResetStuffLock(int playerID) { ResetStuffLock(FindCard(playerID)); }

void StuffUtility::ResetStuffLock(const std::shared_ptr<PlayerBase>& player) {
    if (!player || !player->stuffment()) return;
    PlayerBase::Stuffment& stuffment = *player->stuffment();
    // The ids are gathered first so that the slot list is not being walked while UnEquipStuff
    // works on the card.
    std::vector<int> worn;
    for (const PlayerBase::SlotUnit& slot : stuffment.lstStuffSlots) {
        if (slot.stuffUnit) worn.push_back(slot.uID());
    }
    for (int uID : worn) UnEquipStuff(Inven().FindStuff(uID), player);
    // Runs after the pieces are off and their entries are free.
    stuffment.ResetLockAll();
}

std::shared_ptr<StuffBase> StuffUtility::AddStuff(int uID, int tID) { return Inven().AddStuff(uID, tID, std::nullopt); }

bool StuffUtility::IsEquip(int uID, int playerID) { return Inven().IsEquip(uID, playerID); }

void StuffUtility::RemoveStuff(int uID) {
    const std::shared_ptr<StuffBase> stuff = Inven().FindStuff(uID);
    if (!stuff) return;
    // The card shares the unit, so erasing the entry alone would leave the piece in its slot. The
    // local pointer keeps the entry alive throughout.
    if (stuff->isEquip()) {
        if (const std::shared_ptr<PlayerBase> player = FindCard(stuff->playerID)) player->UnEquipStuff(stuff->index());
    }
    Inven().RemoveStuff(stuff);
}

bool StuffUtility::IsStuffSet(int playerID, int setID) {
    const StuffSetData* row = StuffSetItemTBL::GetData(setID);
    const std::shared_ptr<PlayerBase> player = FindCard(playerID);
    if (!row || !player || !player->stuffment()) return false;
    int count = 0;
    for (const PlayerBase::SlotUnit& slot : player->stuffment()->lstStuffSlots) {
        const std::shared_ptr<StuffBase> stuff = Inven().FindStuff(slot.uID());
        // An empty slot has uID 0 and does not count, nor does a piece without an inventory entry.
        if (slot.uID() != 0 && stuff && stuff->setID() == row->setID) ++count;
    }
    // Slots are counted, not distinct designs: for a row count of 3, two matching slots answer
    // false.
    return count == row->count;
}

StuffSetUnit* StuffUtility::GetStuffSetUnitList(int playerID, int setID) {
    const std::shared_ptr<PlayerBase> player = FindCard(playerID);
    // A plain pointer that does not keep the card alive; null when the card or its equipment
    // record is absent.
    return player && player->stuffment() ? player->stuffment()->GetStuffSetUnit(setID) : nullptr;
}

std::vector<std::shared_ptr<StuffBase>> StuffUtility::GetUnEquipList(bool isPitcher, int slot) {
    std::vector<std::shared_ptr<StuffBase>> list = Inven().FindPlayerSlot(slot, isPitcher);
    // Works on the copied list, so the inventory keeps its worn entries.
    std::erase_if(list, [](const auto& stuff) { return stuff->isEquip(); });
    return list;
}

std::string StuffUtility::GetStuffGradeString(StuffGrade grade) {
    switch (grade) {
        case StuffGrade::Normal: return Utility::GetString(1050305);
        case StuffGrade::Rare: return Utility::GetString(1050306);
        case StuffGrade::Epic: return Utility::GetString(1050307);
        case StuffGrade::Legend: return Utility::GetString(1050308);
        default: return std::string();
    }
}

std::string StuffUtility::GetStuffGradeByName(StuffGrade grade, int name) {
    const std::string word = GetStuffGradeString(grade);
    // A grade without a word, such as None, gives an empty text instead of the name behind a lone
    // space.
    if (word.empty()) return std::string();
    return Text::Format("{0} {1}", word, Utility::GetString(name));
}

std::string StuffUtility::GetStuffAddStat(const std::vector<AddStatData>& lstAddStat) {
    std::string text;
    for (std::size_t i = 0; i < lstAddStat.size(); ++i) {
        // The separator goes before every bonus but the first, so one bonus has no comma and an
        // empty list gives an empty text.
        if (i > 0) text += ", ";
        text += Utility::GetStringFormat(StatLineString, Utility::GetPlayerStatName(lstAddStat[i].statType),
                                         Text::Format("{0}", lstAddStat[i].statValue));
    }
    return text;
}

void StuffUtility::OnLoadEquipStuff(int uID, int playerID) {
    if (uID <= 0 || playerID <= 0) return;
    const std::shared_ptr<PlayerBase> player = FindCard(playerID);
    if (player) {
        OnEquipStuff(Inven().FindStuff(uID), player);
    } else {
        // Only the ids are kept; the item is looked up at replay, and a link whose item is not
        // held then does nothing.
        Inven().pendingWearers.emplace_back(uID, playerID);
    }
}

void StuffUtility::OnCardCollectionLoaded() {
    // Takes the whole list and leaves it empty, so a second call replays nothing.
    const std::vector<std::pair<int, int>> pending = std::exchange(Inven().pendingWearers, {});
    for (const auto& [uID, playerID] : pending) {
        // A link whose card is still absent is dropped, not queued again.
        if (const std::shared_ptr<PlayerBase> player = FindCard(playerID)) OnEquipStuff(Inven().FindStuff(uID), player);
    }
}

}  // namespace Manage
