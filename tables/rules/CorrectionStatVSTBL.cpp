/*
 * Returns the correction for a gap step by direct index; a step outside the list is not clamped to
 * the nearest one.
 */
#include "tables/rules/CorrectionStatVSTBL.h"

#include "tables/TableUtil.h"

float CorrectionStatVSTBL::GetData(int step) {
    const std::vector<float>& steps = rows();
    if (step >= 0 && static_cast<size_t>(step) < steps.size()) return steps[static_cast<size_t>(step)];
    Engine::Debug::LogError(Text::Format("[TBL] {0} : rule({1}) find failed!", Inst().ToString(), step));
    return 0.0f;
}
