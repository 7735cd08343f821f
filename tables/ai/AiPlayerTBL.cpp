/*
 * Builds a computer player from one line, splitting the packed node list in its fourth cell.
 */
#include "tables/ai/AiPlayerTBL.h"

#include "base/Format.h"
#include "base/TableRow.h"
#include "base/text/NumberParse.h"
#include "tables/TableUtil.h"

#include <algorithm>

bool AiPlayerData::SetTendencyNode(std::string_view text) {
    if (text.empty()) return true;
    std::size_t start = 0;
    // The <= lets a trailing "-" yield an empty last part for the parser. "3-7" gives 3, then 7,
    // and ends with start at 4.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('-', start), text.size());
        const std::optional<int> node = Text::ParseInt(text.substr(start, end - start));
        if (!node) return false;
        AddTendencyNode(*node);
        start = end + 1;
    }
    return true;
}

AiPlayerData AiPlayerTBL::ReadRow(const TableRow& row) const {
    AiPlayerData data;
    data.aiID = row.Int(0);
    data.playerID = row.Int(1);
    data.exp = row.Int(2);
    if (!data.SetTendencyNode(row.Text(3))) row.Fail(3, "is not a list of node numbers");
    data.playerEnchant = row.Int(4);
    // Columns 5 to 8 become skill slots 0 to 3, in that order.
    for (size_t col = 5; col <= 8; ++col) data.AddSkillLevel(row.Int(col));
    data.aiStuffID = row.Int(9);
    return data;
}
