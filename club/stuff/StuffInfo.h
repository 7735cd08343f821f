#pragma once

#include "club/stuff/StuffBase.h"
#include "tables/progression/StuffMakingTBL.h"

#include <memory>
#include <vector>

namespace Stuff {

// The inventory screen's filter and selection.
class InvenInfo {
public:
    int haveStuff() const;
    int maxStuffInven() const;
    bool isMaxInven() const { return haveStuff() >= maxStuffInven(); }
    // Inventory entries passing both filters (None passes all), in inventory order.
    std::vector<std::shared_ptr<StuffBase>> GetList() const;
    std::vector<std::shared_ptr<StuffBase>> lstBase() const { return GetList(); }

    StuffGrade gradeFilter = StuffGrade::None;
    StuffKind kindFilter = StuffKind::None;
    std::shared_ptr<StuffBase> selectBase;
};

// The recipe list of the crafting page.
class MakingInfo {
public:
    const std::vector<StuffMakingData>& lstMaking() const { return StuffMakingTBL::GetList(); }
    // The first recipe of that id; null when none.
    const StuffMakingData* FindData(int tID) const;
};

// What the equipment manager screen hands its pages.
class ManagerInfo {
public:
    InvenInfo invenInfo;
    MakingInfo makingInfo;
};

}  // namespace Stuff
