/*
 * Reads one number per row into a vector whose index is the step, so the order of the lines is the
 * key.
 */
#include "tables/CorrectionStatVSTBL.h"

#include "tables/TableUtil.h"

std::string CorrectionStatVSTBL::ToString() const { return Text::Format("CorrectionStatVSTBL({0})", data_.size()); }

// The file's name ends in a small s, unlike the class.
bool CorrectionStatVSTBL::Initialize() { return LoadData("TBL", "CorrectionStatVs"); }

float CorrectionStatVSTBL::GetData(int step) {
    const CorrectionStatVSTBL& self = Inst();
    // With 101 rows, steps 0 to 100 are found and 101 is logged.
    if (step >= 0 && static_cast<size_t>(step) < self.data_.size()) return self.data_[static_cast<size_t>(step)];
    Engine::Debug::LogError(Text::Format("[TBL] {0} : rule({1}) find failed!", self.ToString(), step));
    return 0.0f;
}

bool CorrectionStatVSTBL::LoadData(std::string_view path, std::string_view file) {
    // Rows go behind those already held, so Destroy must come before a reload to keep steps
    // aligned.
    return ReadTableRows(path, file, [this](const TableRow& row) { data_.push_back(row.Float(0)); });
}
