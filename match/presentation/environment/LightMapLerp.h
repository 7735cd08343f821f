#pragma once

#include "match/presentation/environment/DataLerp.h"
#include "match/presentation/environment/LightMap.h"

namespace Vesk::Models::Graphics {

// A timed fade between two LightMap values.
class LightMapLerp : public DataLerp<LightMap> {
public:
    void xLerp(LightMap& data, const LightMap& a, const LightMap& b, float t) const override { data.LerpBy(a, b, t); }
    void xCopy(LightMap& data, const LightMap& a) const override { data.CopyBy(a); }
};

}  // namespace Vesk::Models::Graphics
