#pragma once

#include "base/KeyedTable.h"
#include "tables/presentation/CommentarySituation.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// One situation's chain: its priority and up to ten groups in play order, 0 in empty slots.
struct CommentatorData {
    static constexpr int commentatorListMax = 10;

    CommentarySituation Type = CommentarySituation::None;
    int Priority = 0;
    std::array<int, commentatorListMax> CommentatorList{};
};

// The design table "Commentator": the chain of groups of each situation, rows in file order.
class CommentatorTBL : public ListTable<CommentatorTBL, CommentatorData> {
public:
    static constexpr std::string_view fileName = "Commentator";
    static constexpr std::string_view description = "CommentatorTBL({0})";

    // The first row of the situation, in file order; null when none.
    const CommentatorData* TryGetValue(CommentarySituation situation) const;
    // As TryGetValue on the table, with the miss logged.
    static const CommentatorData* GetCommentatorData(CommentarySituation situation);

    // A malformed cell throws TableLoadError and ends the load.
    CommentatorData ReadRow(const TableRow& row) const;

protected:
    CommentatorTBL() = default;
};
