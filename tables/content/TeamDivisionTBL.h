#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"

#include <string>
#include <string_view>

// The team of one division.
struct TeamDivisionData {
    int teamDivision = 0;
    int teamTID = 0;
};

// "TeamDivision" by division, at most one row each.
class TeamDivisionTBL : public Singleton<TeamDivisionTBL>, public ITable {
public:
    std::string ToString() const override;  // "TeamDivisionTBL(2)"
    bool Initialize() override;
    void Destroy() override { dicData_.clear(); }

    // Null without a log below 1, else null after the miss line.
    static const TeamDivisionData* GetData(int division);

protected:
    TeamDivisionTBL() { dicData_.reserve(2); }

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<int, TeamDivisionData> dicData_;
};
