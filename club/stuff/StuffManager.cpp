/*
 * Holds the equipment inventory as a plain list searched by unique id. The overloads taking an id
 * look the entry up and pass it on, so a missing id becomes a null entry that the other overload
 * ignores. Wearing is only a number on the entry here; nothing in this code touches a card.
 */
#include "club/stuff/StuffManager.h"

#include "tables/content/GameCommonTBL.h"

#include <algorithm>

void StuffManager::Initialize() {
    StuffManager& self = Inst();
    self.lstStuff.clear();
    // Links waiting from an earlier load go too, or they would be replayed against the new
    // inventory.
    self.pendingWearers.clear();
    self.maxStuffInvenCount = GameCommonTBL::GetData(GameCommonType::PlayerStuffInven_Default);
}

void StuffManager::Destroy() {
    Inst().lstStuff.clear();
    Inst().pendingWearers.clear();
}

std::shared_ptr<StuffBase> StuffManager::AddStuff(int uID, int stuffID,
                                                  std::optional<std::vector<AddStatData>> lstData) {
    return AddStuff(std::make_shared<StuffBase>(uID, stuffID, std::move(lstData)));
}

std::shared_ptr<StuffBase> StuffManager::AddStuff(std::shared_ptr<StuffBase> addBase) {
    if (!addBase) return nullptr;
    // With uID 7 already held, a second 7 leaves the list as it was, and the caller gets the first
    // entry to work on.
    if (std::shared_ptr<StuffBase> held = FindStuff(addBase->uID())) return held;
    lstStuff.push_back(addBase);
    return addBase;
}

std::shared_ptr<StuffBase> StuffManager::FindStuff(int uID) const {
    for (const auto& stuff : lstStuff) {
        if (stuff->uID() == uID) return stuff;
    }
    return nullptr;
}

std::shared_ptr<StuffBase> StuffManager::OnStuff(int uID, int playerID) { return OnStuff(FindStuff(uID), playerID); }

std::shared_ptr<StuffBase> StuffManager::OnStuff(const std::shared_ptr<StuffBase>& stuff, int playerID) {
    // Null passes through, so callers can tell from the answer whether the entry was found.
    if (stuff) stuff->playerID = playerID;
    return stuff;
}

std::shared_ptr<StuffBase> StuffManager::UnStuff(int uID) { return OnStuff(FindStuff(uID), 0); }

std::shared_ptr<StuffBase> StuffManager::UnStuff(const std::shared_ptr<StuffBase>& stuff) { return OnStuff(stuff, 0); }

void StuffManager::AllUnStuff(int playerID) {
    if (playerID <= 0) return;
    for (const auto& stuff : lstStuff) {
        if (stuff->playerID == playerID) stuff->playerID = 0;
    }
}

void StuffManager::RemoveStuff(int uID) { RemoveStuff(FindStuff(uID)); }

void StuffManager::RemoveStuff(const std::shared_ptr<StuffBase>& stuff) {
    // Compares pointers, not ids: another StuffBase object with the same uID removes nothing.
    const auto it = std::find(lstStuff.begin(), lstStuff.end(), stuff);
    if (stuff && it != lstStuff.end()) lstStuff.erase(it);
}

bool StuffManager::IsEquip(int uID, int playerID) const {
    const std::shared_ptr<StuffBase> stuff = FindStuff(uID);
    return stuff && stuff->playerID == playerID;
}

std::vector<std::shared_ptr<StuffBase>> StuffManager::FindPlayerSlot(int slot, bool isPitcher) const {
    std::vector<std::shared_ptr<StuffBase>> list;
    for (const auto& stuff : lstStuff) {
        if (stuff->index() == slot && stuff->isPitcher() == isPitcher) list.push_back(stuff);
    }
    return list;
}

std::vector<std::shared_ptr<StuffBase>> StuffManager::FindPlayerKindSlot(StuffKind kind, int slot) const {
    std::vector<std::shared_ptr<StuffBase>> list;
    for (const auto& stuff : lstStuff) {
        // The kind takes the place of the pitcher flag, which is not looked at here.
        if (stuff->index() == slot && stuff->stuffKind() == kind) list.push_back(stuff);
    }
    return list;
}
