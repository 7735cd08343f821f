/*
 * Gives DataLerp its two steps for shadow colours, blend and copy, by forwarding them to the
 * record, which does the byte conversion itself.
 */
#pragma once

#include "match/presentation/environment/DataLerp.h"
#include "match/presentation/environment/ShadowData.h"

namespace Vesk::Models::Graphics {

// A timed fade between two ShadowData values.
class ShadowLerp : public DataLerp<ShadowData> {
public:
    void xLerp(ShadowData& data, const ShadowData& a, const ShadowData& b, float t) const override { data.LerpBy(a, b, t); }
    void xCopy(ShadowData& data, const ShadowData& a) const override { data.CopyBy(a); }
};

}  // namespace Vesk::Models::Graphics
