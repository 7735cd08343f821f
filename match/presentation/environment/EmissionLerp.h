#pragma once

#include "match/presentation/environment/DataLerp.h"
#include "match/presentation/environment/Emission.h"

namespace Vesk::Models::Graphics {

// A timed fade between two Emission values.
class EmissionLerp : public DataLerp<Emission> {
public:
    void xLerp(Emission& data, const Emission& a, const Emission& b, float t) const override { data.LerpBy(a, b, t); }
    void xCopy(Emission& data, const Emission& a) const override { data.CopyBy(a); }
};

}  // namespace Vesk::Models::Graphics
