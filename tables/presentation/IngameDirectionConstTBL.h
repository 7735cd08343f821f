#pragma once

#include "base/EnumNames.h"
#include "base/ITable.h"
#include "base/Singleton.h"

#include <array>
#include <string>
#include <string_view>

VESK_ENUM(eIngameDirectionConst, int, (CAMEREA_VIEWRATE_STRIKEOUT_BATTER_MYTEAM, 0),
          (CAMEREA_VIEWRATE_STRIKEOUT_PITCHER_MYTEAM, 1), (Max, 2))

// The design table "IngameDirectionConst": two integers from the first line of its file. Loaded
// for flows this client does not have.
class IngameDirectionConstTBL : public Singleton<IngameDirectionConstTBL>, public ITable {
public:
    // "HomerunDefineTBL(2)": the name every log line of this table uses.
    std::string ToString() const override;
    bool Initialize() override;  // false only when the file is missing
    // The constants stay: they are replaced by the next load.
    void Destroy() override {}

    bool LoadData(std::string_view path, std::string_view file);
    // False for an index outside 0 and 1.
    bool AddData(int index, int value);

    // 0, and the miss logged, for a type outside the constants.
    static int GetData(eIngameDirectionConst type);

protected:
    IngameDirectionConstTBL() = default;

private:
    std::array<int, static_cast<std::size_t>(eIngameDirectionConst::Max)> data{};
};
