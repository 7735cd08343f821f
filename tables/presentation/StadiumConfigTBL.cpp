#include "tables/presentation/StadiumConfigTBL.h"

#include "tables/TableUtil.h"

std::string StadiumConfigTBL::ToString() const { return Text::Format("StadiumConfigTBL({0})", listConfig_.size()); }

bool StadiumConfigTBL::Initialize() { return LoadData("TBL", "StadiumConfig"); }

void StadiumConfigTBL::Destroy() { listConfig_.clear(); }

const std::vector<float>& StadiumConfigTBL::GetData() { return Inst().listConfig_; }

float StadiumConfigTBL::GetData(int index) {
    const StadiumConfigTBL& self = Inst();
    if (index < 0 || static_cast<size_t>(index) >= self.listConfig_.size()) {
        Engine::Debug::LogError(Text::Format("[TBL] {0} : config({1}) is not exists!", self.ToString(), index));
        return 0.0f;
    }
    return self.listConfig_[static_cast<size_t>(index)];
}

float StadiumConfigTBL::GetBlendingInningData(int inning, int half) {
    return GetData(2 * inning + (half == 0 ? 4 : 5));
}

bool StadiumConfigTBL::LoadData(std::string_view path, std::string_view file) {
    listConfig_.clear();
    return ReadTableRows(path, file, [this](const TableRow& row) { listConfig_.push_back(row.Float(0)); });
}
