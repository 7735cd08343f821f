/*
 * Finds a club by its id, draws a random club id and turns a table row into a TeamGroupData.
 * ReadRow takes its cells by fixed column number, 0 to 10, so a column moved in the table has to
 * be moved here too.
 */
#include "tables/content/TeamGroupTBL.h"

#include "base/TableRow.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"

#include <iterator>

const TeamGroupData* TeamGroupTBL::GetData(int teamGroupTID) {
    if (teamGroupTID < 1) return nullptr;
    return KeyedTable::GetData(teamGroupTID);
}

int TeamGroupTBL::GetRandomKey() {
    const RowMap& groups = rows();
    if (groups.empty()) {
        // Drawing from no rows would index past the end.
        Engine::Debug::LogError(Text::Format("[TBL] {0} : team(random) is not exists!", Inst().ToString()));
        return 0;
    }
    // The index must stay below the row count: with 36 rows, 0 to 35 are good, while 36 would make
    // std::next return end(), which must not be dereferenced.
    const int index = Engine::Random::Range(0, static_cast<int>(groups.size()));
    return std::next(groups.begin(), index)->second.teamGroupNo;
}

TeamGroupData TeamGroupTBL::ReadRow(const TableRow& row) {
    TeamGroupData data;
    data.teamGroupNo = row.Int(0);
    data.teamNameFullNo = row.Int(1);
    data.teamNameShortNo = row.Int(2);
    data.teamHometownNo = row.Int(3);
    data.teamTeamNameNo = row.Int(4);
    data.teamMainColorTID = row.Int(5);
    data.teamSubColorTID = row.Int(6);
    data.teamSymbolColorTID = row.Int(7);
    data.needTeamChangeCount = row.Int(8);
    data.largeImgName = row.Text(9);
    data.smallImgName = row.Text(10);
    return data;
}
