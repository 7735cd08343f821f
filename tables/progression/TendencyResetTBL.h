#pragma once

#include "base/TableRow.h"
#include "base/ITable.h"
#include "base/MoneyType.h"
#include "base/Singleton.h"
#include "tables/progression/ItemUnit.h"

#include <string>
#include <string_view>

// The price of resetting a card's tendency tree: money, or items instead.
struct PlayerTendencyResetData {
    MoneyType costType = MoneyType::Gold;
    int costValue = 0;
    ItemUnit itemUnit;
};

// "TendencyReset": the first line only. The row always exists and survives Destroy, so it
// keeps the last values read until the next load overwrites it. Written by hand: one row of
// named fields, neither a keyed list nor a line of like slots.
class TendencyResetTBL : public Singleton<TendencyResetTBL>, public ITable {
public:
    std::string ToString() const override { return "TendencyResetTBL(1)"; }
    bool Initialize() override;
    // One line's cells by position, as every reader of the file takes them (the local server too).
    static PlayerTendencyResetData ReadRow(const TableRow& row);
    void Destroy() override {}

    static const PlayerTendencyResetData& GetData() { return Inst().resetData_; }

protected:
    TendencyResetTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    PlayerTendencyResetData resetData_;
};
