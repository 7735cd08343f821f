/*
 * Reads each situation's chain of group ids and finds a chain by scanning the rows in file order.
 * The static lookup wraps the silent one and adds only the log line.
 */
#include "tables/presentation/CommentatorTBL.h"

#include "base/Format.h"
#include "tables/TableUtil.h"

CommentatorData CommentatorTBL::ReadRow(const TableRow& row) const {
    CommentatorData data;
    data.Type = row.Enum<CommentarySituation>(0);
    // Cell 1 is not read; the group ids start at cell 3.
    data.Priority = row.Int(2);
    // The group ids end at the first empty or missing column.
    for (std::size_t i = 0; i < data.CommentatorList.size(); ++i) {
        const std::size_t col = 3 + i;
        // The size test must come first, so a short row is not asked for a cell it lacks. Cells 5,
        // 7, empty, 9 leave 5, 7 and eight zeros.
        if (col >= row.size() || row.Text(col).empty()) break;
        data.CommentatorList[i] = row.Int(col);
    }
    return data;
}

const CommentatorData* CommentatorTBL::TryGetValue(CommentarySituation situation) const {
    return FirstRow(std::span<const CommentatorData>(lstData),
                    [situation](const CommentatorData& row) { return row.Type == situation; });
}

const CommentatorData* CommentatorTBL::GetCommentatorData(CommentarySituation situation) {
    const auto& self = Inst();
    const CommentatorData* row = self.TryGetValue(situation);
    if (!row) {
        Engine::Debug::LogError(Text::Format("[TBL] {0} : type({1}) is not exists!", self.ToString(), situation));
    }
    return row;
}
