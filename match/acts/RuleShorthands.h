#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "match/hub/MatchUtility.h"
#include "tables/rules/AddBatterTBL.h"
#include "tables/rules/AddPitcherTBL.h"
#include "tables/rules/DefaultBatterTBL.h"
#include "tables/rules/DefaultCommonTBL.h"
#include "tables/rules/DefaultPitcherTBL.h"
#include "tables/rules/GlobalConstTBL.h"

// One-line reads of the rule tables, and the blends the acts' formulas use, short enough to keep
// those formulas readable.
namespace Match::Rules {

inline float AB(AddBatterData d) { return AddBatterTBL::GetData(d); }
inline float AP(AddPitcherData d) { return AddPitcherTBL::GetData(d); }
inline float DB(DefaultBatterData d) { return DefaultBatterTBL::GetData(d); }
inline float DC(DefaultCommonData d) { return DefaultCommonTBL::GetData(d); }
inline float DP(DefaultPitcherData d) { return DefaultPitcherTBL::GetData(d); }
inline float GC(GlobalConstType t) { return GlobalConstTBL::GetValue(t); }

// a at the game's lowest statistic, b at its highest.
inline float L(float a, float b, float stat) { return MatchUtility::LerpByStat(a, b, stat); }
inline float Lerp(float a, float b, float t) { return Engine::Mathf::Lerp(a, b, t); }
inline float Uniform(float a, float b) { return Engine::Random::Range(a, b); }
// A zone of no extent counts as its centre (and gives a range its low end), not a division by zero.
inline float Ratio(float part, float whole) { return whole != 0.0f ? part / whole : 0.0f; }

}  // namespace Match::Rules
