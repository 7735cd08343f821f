#pragma once

#include "club/stuff/StuffBase.h"
#include "club/stuff/StuffSetUnit.h"

#include <memory>
#include <string>
#include <vector>

class PlayerBase;

namespace Manage {

// The equipment functions over the inventory and the cards: each keeps the wearer mark of the
// inventory entry and the card's slot in step. Cards are the user's collection's
// (`CardManager.FindCard`); a card that is not held changes nothing (for the bulk load, the
// link waits for the card load).
class StuffUtility {
public:
    static void OnEquipStuff(int uID, int playerID);
    static void OnEquipStuff(int uID, const std::shared_ptr<PlayerBase>& player);
    // A piece already in the slot is taken off first, its stats leaving the card and its
    // entry's wearer cleared.
    static void OnEquipStuff(const std::shared_ptr<StuffBase>& stBase, const std::shared_ptr<PlayerBase>& player);
    static void UnEquipStuff(int uID, int playerID);
    static void UnEquipStuff(int uID, const std::shared_ptr<PlayerBase>& player);
    static void UnEquipStuff(const std::shared_ptr<StuffBase>& stBase, const std::shared_ptr<PlayerBase>& player);
    static void AllUnStuff(int playerID);
    static void ResetStuffLock(int playerID);
    static void ResetStuffLock(const std::shared_ptr<PlayerBase>& player);
    static std::shared_ptr<StuffBase> AddStuff(int uID, int tID);
    static bool IsEquip(int uID, int playerID);
    static void RemoveStuff(int uID);
    // The slots' pieces of the set must number the set row's count exactly.
    static bool IsStuffSet(int playerID, int setID);
    static StuffSetUnit* GetStuffSetUnitList(int playerID, int setID);
    static std::vector<std::shared_ptr<StuffBase>> GetUnEquipList(bool isPitcher, int slot);

    static std::string GetStuffGradeString(StuffGrade grade);
    static std::string GetStuffGradeByName(StuffGrade grade, int name);
    static std::string GetStuffAddStat(const std::vector<AddStatData>& lstAddStat);
    // The text of one stat line of an item, "<stat> +<value>": its own text, not the skill's
    // "<name> Lv.<level>" it once shared an id with.
    static constexpr int StatLineString = 1050123;

    // The bulk item load's wearer link: equipped at once when the card is loaded, else kept
    // until `OnCardCollectionLoaded`, so either load order gives the same worn state.
    static void OnLoadEquipStuff(int uID, int playerID);
    // Applies the waiting links; pieces whose card is still missing stay unworn.
    static void OnCardCollectionLoaded();
};

}  // namespace Manage
