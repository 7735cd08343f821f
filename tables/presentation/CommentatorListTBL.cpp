/*
 * Reads one candidate file and returns it paired with its group id, because CommentatorListData
 * has no field for the key that KeyOf needs.
 */
#include "tables/presentation/CommentatorListTBL.h"

std::pair<int, CommentatorListData> CommentatorListTBL::ReadRow(const TableRow& row) const {
    const int group = row.Int(0);
    CommentatorListData data;
    data.FileName = row.Text(1);
    data.type = row.Enum<CommentarySituation>(2);
    data.Func = row.Enum<CommentatorFuncType>(3);
    data.Param = row.Int(4);
    return {group, std::move(data)};
}
