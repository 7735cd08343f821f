#pragma once

#include <memory>

class IPlayerStuff;
class StuffBase;

namespace PlayerDetail {

// One pending change of one equipment slot for the equipment choice box: the slot, its side,
// the entry now in it and the entry chosen to go in. Made fresh for each change.
class ChangeStuffInfo {
public:
    void SetSlot(int value) { slot = value; }
    void SetIsPitcher(bool value) { isPitcher = value; }
    void SetMaterialStuff(std::shared_ptr<StuffBase> stuff) { materialStuff = std::move(stuff); }
    void ResetMaterialStuff() { materialStuff = nullptr; }
    // The inventory entry of the slot's worn item; an empty slot leaves stuffBase as it was.
    void SetTargetStuff(const IPlayerStuff& slotRecord);

    int stuffUID() const;
    bool isEquip() const;
    bool isMaterailStuff() const { return materialStuff != nullptr; }

    // Higher grades first: -1 when left's grade is higher, 1 when lower, 0 when equal.
    static int CompareByGrade(const StuffBase& left, const StuffBase& right);

    int slot = 0;
    bool isPitcher = false;
    std::shared_ptr<StuffBase> stuffBase;
    std::shared_ptr<StuffBase> materialStuff;
};

}  // namespace PlayerDetail
