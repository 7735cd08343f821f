#pragma once

#include "club/roster/TeamUnit.h"
#include "ui/framework/UIBase.h"
#include "ui/units/UnitS.h"

#include <optional>
#include <string_view>

namespace Unit {

// A team's name (full or short, with its season when it has one) and its season year.
class UnitTeamUI : public UIBase {
public:
    void Apply(int teamTID);
    void ApplyByGroupTID(int teamGroupTID);
    // Nothing for a missing unit or team id 0.
    void Apply(const std::optional<TeamUnit>& unit);
    void SetTeamNameByTeamGroupTID(int teamGroupTID, int year, bool isShort, bool withYear);
    void SetTeamNameByTeamTID(int teamTID, int year);
    void SetTeamNameByTeamTID(int teamTID, int year, bool isShort, bool withYear);
    void SetTeamYear(int year, bool full);
    void SetTeamNameByUserName(std::string_view name);
    void SetTeamInformationByTeamTID(int teamTID) { (void)teamTID; }

    UnitS::TeamBase team;

private:
    void WriteName(const std::string& name, int year, bool withYear);
};

}  // namespace Unit
