#pragma once

#include "match/presentation/environment/BloomData.h"
#include "match/presentation/environment/DataLerp.h"

namespace Vesk::Models::Graphics {

// A timed fade between two BloomData values.
class BloomLerp : public DataLerp<BloomData> {
public:
    void xLerp(BloomData& data, const BloomData& a, const BloomData& b, float t) const override { data.LerpBy(a, b, t); }
    void xCopy(BloomData& data, const BloomData& a) const override { data.CopyBy(a); }
};

}  // namespace Vesk::Models::Graphics
