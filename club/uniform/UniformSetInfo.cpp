/*
 * Builds the uniform screen's rows from the uniform table, attaches the owned records, sorts the
 * rows and selects the first. The selection is a raw pointer into the row list, so whatever moves
 * rows must set it again.
 */
#include "club/uniform/UniformSetInfo.h"

#include "club/roster/UserTeamManager.h"
#include "club/uniform/TeamUniformManager.h"
#include "tables/progression/UniformListTBL.h"

#include <algorithm>

namespace TeamUniform {

SetInfo::SetInfo() {
    const int defaultID = UserTeamManager::Inst().teamUniformID();
    if (const auto rows = UniformListTBL::GetDataList()) {
        for (const UniformListData* row : *rows) {
            // The reference is good only until the next emplace_back, which may move the rows; it
            // is used at once.
            UniformInfo& info = lstData.emplace_back(row);
            info.SetDefaultUniform(defaultID);
        }
    }
    RefreshUniformBase();
    SortUniformInfo();
    // Comes after the sort, so the front row is the default uniform if the table has it, else the
    // lowest id.
    if (!lstData.empty()) SetUniformInfo(&lstData.front());
}

void SetInfo::RefreshUniformBase() {
    for (UniformInfo& info : lstData)
        if (auto owned = TeamUniformManager::Inst().GetUniform(info.tID())) info.SetUniformBase(std::move(owned));
}

void SetInfo::SortUniformInfo() {
    // The id is read before sorting, because afterwards the pointer would show whichever row
    // landed in that place. If uniform 7 moves from index 2 to 0, the search by id finds it there.
    const int selected = selUniformID();
    std::stable_sort(lstData.begin(), lstData.end(),
                     [](const UniformInfo& l, const UniformInfo& r) { return CompareByUniform(l, r) < 0; });
    // The selection points into the list, so it follows its row.
    if (selUniInfo) {
        const auto it = std::find_if(lstData.begin(), lstData.end(), [selected](const UniformInfo& i) { return i.tID() == selected; });
        selUniInfo = it != lstData.end() ? &*it : nullptr;
    }
}

int SetInfo::CompareByUniform(const UniformInfo& left, const UniformInfo& right) {
    const int byDefault = UniformInfo::CompareByDefaultUniform(left, right);
    return byDefault != 0 ? byDefault : UniformInfo::CompareByUniformID(left, right);
}

bool SetInfo::SetUniformInfo(const UniformInfo* uniInfo) {
    const int id = uniInfo ? uniInfo->tID() : 0;
    // Null has id 0, so passing null while nothing is selected also returns false.
    if (id == selUniformID()) return false;
    selUniInfo = uniInfo;
    return true;
}

}  // namespace TeamUniform
