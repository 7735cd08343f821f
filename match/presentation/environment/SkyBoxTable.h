#pragma once

#include "match/presentation/environment/DataTable.h"
#include "match/presentation/environment/SkyBox.h"

namespace Vesk::Models::Graphics {

// The keyed rows of SkyBox; within a time lookup the current row's cube map stays.
class SkyBoxTable : public DataTable<SkyBox> {
public:
    void xLerp(SkyBox& data, const SkyBox& a, const SkyBox& b, float t) const override { data.LerpBy(a, b, t, 1.0f); }
    void xCopy(SkyBox& data, const SkyBox& a) const override { data.CopyBy(a); }

    // Set of the exact row.
    bool Apply(int setkey) const;
};

}  // namespace Vesk::Models::Graphics
