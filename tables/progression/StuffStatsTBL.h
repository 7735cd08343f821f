#pragma once

#include "base/ITable.h"
#include "base/Singleton.h"
#include "tables/progression/StuffTypes.h"

#include <string>

struct StuffStatsData {
    StuffGrade grade = StuffGrade::None;
    StuffKind kind = StuffKind::None;
};

// A table with no file and no rows: it is not registered and never holds anything.
class StuffStatsTBL : public Singleton<StuffStatsTBL>, public ITable {
public:
    std::string ToString() const override { return "StuffStatsTBL"; }
    bool Initialize() override { return false; }
    void Destroy() override {}

protected:
    StuffStatsTBL() = default;
};
