#pragma once

#include "base/Singleton.h"
#include "club/stuff/StuffBase.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The user's equipment inventory: one entry per unique id, in order of arrival, and its
// capacity. Emptied at every login and refilled by the bulk item load.
class StuffManager : public Singleton<StuffManager> {
public:
    // An empty list; the capacity back to the common rule PlayerStuffInven_Default.
    static void Initialize();
    // Empties the list; the capacity stays.
    static void Destroy();

    int stuffCount() const { return static_cast<int>(lstStuff.size()); }
    void SetStuffInvenMaxCount(int count) { maxStuffInvenCount = count; }
    void AddStuffInvenCount(int count) { maxStuffInvenCount += count; }

    // A held unique id keeps its entry and the new one is dropped; answers the held entry.
    std::shared_ptr<StuffBase> AddStuff(int uID, int stuffID, std::optional<std::vector<AddStatData>> lstData);
    std::shared_ptr<StuffBase> AddStuff(std::shared_ptr<StuffBase> addBase);
    std::shared_ptr<StuffBase> FindStuff(int uID) const;

    // Only the wearer mark; the card side is Manage::StuffUtility's.
    std::shared_ptr<StuffBase> OnStuff(int uID, int playerID);
    std::shared_ptr<StuffBase> OnStuff(const std::shared_ptr<StuffBase>& stuff, int playerID);
    std::shared_ptr<StuffBase> UnStuff(int uID);
    std::shared_ptr<StuffBase> UnStuff(const std::shared_ptr<StuffBase>& stuff);
    // Nothing for 0: unworn entries keep 0.
    void AllUnStuff(int playerID);
    void RemoveStuff(int uID);
    void RemoveStuff(const std::shared_ptr<StuffBase>& stuff);
    bool IsEquip(int uID, int playerID) const;

    // Entries of that slot index and side, in inventory order.
    std::vector<std::shared_ptr<StuffBase>> FindPlayerSlot(int slot, bool isPitcher) const;
    std::vector<std::shared_ptr<StuffBase>> FindPlayerKindSlot(StuffKind kind, int slot) const;

    // Wearer links of the bulk item load whose card was not loaded yet: (uID, playerID).
    std::vector<std::pair<int, int>> pendingWearers;

    std::vector<std::shared_ptr<StuffBase>> lstStuff;
    int maxStuffInvenCount = 0;

protected:
    StuffManager() = default;
};
