#pragma once

#include "tables/motion/DHitCatchCondition.h"

#include <string_view>

// The catch-motion conditions of the catch case FENCE_PLAY 13 and FENCE_PLAY_LINEAR 14.
class DHitCatchMotion_Fence_PlayTBL : public DHitCatchConditionTBL<DHitCatchMotion_Fence_PlayTBL> {
public:
    static constexpr std::string_view fileName = "DHitCatchMotion_Fence_Play";
    static constexpr std::string_view description = "DHitCatchMotion_Fence_Play({0})";

protected:
    DHitCatchMotion_Fence_PlayTBL() = default;
};
