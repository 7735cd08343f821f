#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"
#include "tables/presentation/CommentarySituation.h"

#include <string>
#include <string_view>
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
class CommentatorListTBL : public Singleton<CommentatorListTBL>, public ITable {
public:
    std::string ToString() const override;  // "CommentatorListTBL(30)", the number of groups
    bool Initialize() override;             // false when the file is missing
    void Destroy() override { dicData.clear(); }

    // A malformed cell throws TableLoadError and ends the load.
    bool LoadData(std::string_view path, std::string_view file);

    // Null, and the miss logged, for a group without rows.
    static const std::vector<CommentatorListData>* GetCommentatorListData(int groupTID);

protected:
    CommentatorListTBL() = default;

private:
    OrderedMap<int, std::vector<CommentatorListData>> dicData;
};
