#include "tables/content/CommonSlangTBL.h"

#include "tables/TableUtil.h"

std::string CommonSlangTBL::ToString() const { return Text::Format("CommonSlangTBL({0})", lst_.size()); }

bool CommonSlangTBL::Initialize() { return LoadData("TBL", "CommonSlang"); }

bool CommonSlangTBL::IsContain(std::string_view text) {
    for (const CommonSlangData& row : Inst().lst_) {
        if (text.find(row.value) != std::string_view::npos) return true;
    }
    return false;
}

bool CommonSlangTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        CommonSlangData data;
        data.TID = row.Int(0);
        data.value = row.Text(1);
        lst_.push_back(std::move(data));
    });
}
