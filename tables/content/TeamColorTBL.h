#pragma once

#include "base/KeyedTable.h"
#include "base/OrderedMap.h"
#include "engine/math/Color.h"

#include <string>
#include <string_view>

// A club colour; its one reader looks it up by team group id.
struct TeamColorData {
    int nColorTID = 0;
    std::string szColorName;
    Engine::Color color = Engine::Color::white;  // alpha always 1
};

// "TeamColor" by colour id, in file order.
class TeamColorTBL : public KeyedTable<TeamColorTBL, int, TeamColorData> {
public:
    static constexpr std::string_view fileName = "TeamColor";
    static constexpr std::string_view description = "TeamColorTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : color({1}) is not exists!";

    // Null without a log for 0; any other miss (negative ids too) after the miss line.
    static const TeamColorData* GetData(int colorTID);

    TeamColorData ReadRow(const TableRow& row) const;
    static int KeyOf(const TeamColorData& data) { return data.nColorTID; }

protected:
    TeamColorTBL() = default;
};
