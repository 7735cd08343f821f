#pragma once

#include "match/presentation/environment/Ambient.h"
#include "match/presentation/environment/DataLerp.h"

namespace Vesk::Models::Graphics {

// A timed fade between two Ambient values.
class AmbientLerp : public DataLerp<Ambient> {
public:
    void xLerp(Ambient& data, const Ambient& a, const Ambient& b, float t) const override { data.LerpBy(a, b, t); }
    void xCopy(Ambient& data, const Ambient& a) const override { data.CopyBy(a); }
};

}  // namespace Vesk::Models::Graphics
