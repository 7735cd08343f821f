#pragma once

namespace Vesk::Mechanism {

// Fixed tuning values of the defence that other parts of the mechanism read.
struct DDefine {
    // The cap on the horizontal share of a ground bounce's direction after its correction.
    static constexpr float Ball_Bounce_Correction_Max = 0.95f;
    // The long-hit limit, from home for flies and from second base for grounders.
    static constexpr float Long_Hit_Dist_From_Base2 = 55.0f;
};

}  // namespace Vesk::Mechanism
