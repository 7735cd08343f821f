#pragma once

#include "base/values/Bit32Flag.h"
#include "club/roster/UserTeamData.h"

#include <vector>

namespace User {

// Counts per kind with one flag bit per kind (kind modulo 32, so kinds 32 apart share a bit).
class ActiveKind {
public:
    void Add(int kind);
    // Nothing for a kind never added; at 0 or below the count stays 0 and the bit clears.
    void Remove(int kind);
    bool IsActive(int kind) const { return activeKindType.IsActive(kind); }
    // Null when the kind was never added. Valid until the next Add or Clear.
    const ActiveKindData* Get(int kind) const;
    void Clear();

    std::vector<ActiveKindData> list;
    Bit32Flag activeKindType;

private:
    ActiveKindData* Find(int kind);
};

}  // namespace User
