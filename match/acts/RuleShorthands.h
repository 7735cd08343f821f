#pragma once

#include "tables/rules/AddBatterTBL.h"
#include "tables/rules/AddPitcherTBL.h"
#include "tables/rules/DefaultBatterTBL.h"
#include "tables/rules/DefaultCommonTBL.h"
#include "tables/rules/DefaultPitcherTBL.h"
#include "tables/rules/GlobalConstTBL.h"

// One-line reads of the rule tables, short enough to keep the acts' formulas readable.
namespace Match::Rules {

inline float AB(AddBatterData d) { return AddBatterTBL::GetData(d); }
inline float AP(AddPitcherData d) { return AddPitcherTBL::GetData(d); }
inline float DB(DefaultBatterData d) { return DefaultBatterTBL::GetData(d); }
inline float DC(DefaultCommonData d) { return DefaultCommonTBL::GetData(d); }
inline float DP(DefaultPitcherData d) { return DefaultPitcherTBL::GetData(d); }
inline float GC(GlobalConstType t) { return GlobalConstTBL::GetValue(t); }

}  // namespace Match::Rules
