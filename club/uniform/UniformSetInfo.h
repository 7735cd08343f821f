#pragma once

#include "club/uniform/UniformInfo.h"

#include <vector>

namespace TeamUniform {

// The state of the uniform screen: one row per uniform of the table, the team's default
// uniform first, then by ascending id, and the selected row. Empty when the table is.
class SetInfo {
public:
    SetInfo();
    // The selection points into the list.
    SetInfo(const SetInfo&) = delete;
    SetInfo& operator=(const SetInfo&) = delete;

    // Rows whose uniform is not owned keep the owned record they had.
    void RefreshUniformBase();
    void SortUniformInfo();
    static int CompareByUniform(const UniformInfo& left, const UniformInfo& right);
    // False, keeping the selection, when the row is the one already selected.
    bool SetUniformInfo(const UniformInfo* uniInfo);

    int selUniformID() const { return selUniInfo ? selUniInfo->tID() : 0; }

    std::vector<UniformInfo> lstData;
    const UniformInfo* selUniInfo = nullptr;  // into lstData
};

}  // namespace TeamUniform
