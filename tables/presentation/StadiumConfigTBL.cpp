/*
 * Reads the configuration list by position, with the inning lookup reduced to a position first.
 */
#include "tables/presentation/StadiumConfigTBL.h"

#include "base/Format.h"
#include "engine/log/Debug.h"

float StadiumConfigTBL::GetData(int index) {
    const StadiumConfigTBL& self = Inst();
    // The sign is tested before the cast, which would turn -1 into a huge size_t.
    if (index < 0 || static_cast<size_t>(index) >= self.lstData.size()) {
        Engine::Debug::LogError(Text::Format("[TBL] {0} : config({1}) is not exists!", self.ToString(), index));
        return 0.0f;
    }
    return self.lstData[static_cast<size_t>(index)];
}

float StadiumConfigTBL::GetBlendingInningData(int inning, int half) {
    // Top of inning 1 gives 2 + 4 = 6, Blend_Top_1; bottom of inning 9 gives 18 + 5 = 23,
    // Blend_Bottom_9.
    return GetData(2 * inning + (half == 0 ? 4 : 5));
}
