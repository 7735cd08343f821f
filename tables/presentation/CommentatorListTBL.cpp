#include "tables/presentation/CommentatorListTBL.h"

#include "base/Format.h"
#include "tables/TableUtil.h"

std::string CommentatorListTBL::ToString() const { return Text::Format("CommentatorListTBL({0})", dicData.size()); }

bool CommentatorListTBL::Initialize() { return LoadData("TBL", "CommentatorList"); }

bool CommentatorListTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        const int group = row.Int(0);
        CommentatorListData data;
        data.FileName = row.Text(1);
        data.type = row.Enum<CommentarySituation>(2);
        data.Func = row.Enum<CommentatorFuncType>(3);
        data.Param = row.Int(4);
        dicData[group].push_back(std::move(data));
    });
}

const std::vector<CommentatorListData>* CommentatorListTBL::GetCommentatorListData(int groupTID) {
    const auto& self = Inst();
    return FindRowOrLog(self.dicData, groupTID, self, "[TBL] {0} : groupTID({1}) is not exists!");
}
