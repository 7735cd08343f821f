#pragma once

#include "base/MoneyType.h"
#include "club/goods/GMoneyData.h"

#include <array>

// The account's money slots, one per MoneyType value 0 to 100, each with its amount before the
// last change. Values 2 to 99 are slots too; Max (101) and anything outside is no slot.
class GameMoney {
public:
    static constexpr int SlotCount = static_cast<int>(MoneyType::Max);

    // Null, and the error logged, for a type outside 0..100.
    GMoneyData* GetMoney(MoneyType type);
    const GMoneyData* GetMoney(MoneyType type) const;

    // Invalid types read 0 and are not written.
    int GetValue(MoneyType type) const;
    void SetValue(MoneyType type, int value);
    void AddValue(MoneyType type, int value);
    // Current into previous; false for an invalid type.
    bool InitPrevExchange(MoneyType type);
    int GetPreviousValue(MoneyType type) const;
    int GetChangedValue(MoneyType type) const;
    // Current amounts to 0; previous amounts stay.
    void Reset();

    std::array<GMoneyData, SlotCount> moneys;
};
