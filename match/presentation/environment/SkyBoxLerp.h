#pragma once

#include "match/presentation/environment/DataLerp.h"
#include "match/presentation/environment/SkyBox.h"

namespace Vesk::Models::Graphics {

// A timed fade between two skies; the cube map path changes half way.
class SkyBoxLerp : public DataLerp<SkyBox> {
public:
    void xLerp(SkyBox& data, const SkyBox& a, const SkyBox& b, float t) const override { data.LerpBy(a, b, t, 0.5f); }
    void xCopy(SkyBox& data, const SkyBox& a) const override { data.CopyBy(a); }
};

}  // namespace Vesk::Models::Graphics
