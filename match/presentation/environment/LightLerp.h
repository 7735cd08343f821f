#pragma once

#include "match/presentation/environment/DataLerp.h"
#include "match/presentation/environment/LightData.h"

namespace Vesk::Models::Graphics {

// A timed fade between two LightData values.
class LightLerp : public DataLerp<LightData> {
public:
    void xLerp(LightData& data, const LightData& a, const LightData& b, float t) const override { data.LerpBy(a, b, t); }
    void xCopy(LightData& data, const LightData& a) const override { data.CopyBy(a); }
};

}  // namespace Vesk::Models::Graphics
