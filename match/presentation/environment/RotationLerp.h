#pragma once

#include "match/presentation/environment/DataLerp.h"
#include "match/presentation/environment/Rotation.h"

namespace Vesk::Models::Graphics {

// A timed fade between two Rotation values.
class RotationLerp : public DataLerp<Rotation> {
public:
    void xLerp(Rotation& data, const Rotation& a, const Rotation& b, float t) const override { data.LerpBy(a, b, t); }
    void xCopy(Rotation& data, const Rotation& a) const override { data.CopyBy(a); }
};

}  // namespace Vesk::Models::Graphics
