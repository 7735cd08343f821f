#pragma once

#include "base/GroupedTable.h"
#include "tables/presentation/CommentarySituation.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One candidate file of a commentary group and the condition that guards it.
struct CommentatorListData {
    std::string FileName;  // a clip under "Sound/commentary"
    CommentarySituation type = CommentarySituation::None;
    CommentatorFuncType Func = CommentatorFuncType::Random;
    int Param = 0;
};

// The design table "CommentatorList": the candidates of each group in file order. Rows of one
// group need not be adjacent.
class CommentatorListTBL
    : public GroupedTable<CommentatorListTBL, int, std::vector<CommentatorListData>> {
public:
    static constexpr std::string_view fileName = "CommentatorList";
    static constexpr std::string_view description = "CommentatorListTBL({0})";  // the number of groups
    static constexpr std::string_view missFormat = "[TBL] {0} : groupTID({1}) is not exists!";

    // Null, and the miss logged, for a group without rows.
    static const std::vector<CommentatorListData>* GetCommentatorListData(int groupTID) { return GetData(groupTID); }

    // The group and its row; a malformed cell throws TableLoadError and ends the load.
    std::pair<int, CommentatorListData> ReadRow(const TableRow& row) const;
    static int KeyOf(const std::pair<int, CommentatorListData>& item) { return item.first; }
    static void Join(std::vector<CommentatorListData>& group, std::pair<int, CommentatorListData>&& item) {
        group.push_back(std::move(item.second));
    }

protected:
    CommentatorListTBL() = default;
};
