/*
 * Supplies the blend and copy steps for DataLerp's record type by forwarding both to Reflection's
 * own LerpBy and CopyBy, so the arithmetic stays in the record.
 */
#pragma once

#include "match/presentation/environment/DataLerp.h"
#include "match/presentation/environment/Reflection.h"

namespace Vesk::Models::Graphics {

// A timed fade between two Reflection values.
class ReflectionLerp : public DataLerp<Reflection> {
public:
    void xLerp(Reflection& data, const Reflection& a, const Reflection& b, float t) const override { data.LerpBy(a, b, t); }
    void xCopy(Reflection& data, const Reflection& a) const override { data.CopyBy(a); }
};

}  // namespace Vesk::Models::Graphics
