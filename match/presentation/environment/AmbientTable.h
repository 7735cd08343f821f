/*
 * Gives DataTable the blend and copy steps for keyed ambient colours, and can put one row into the
 * scene.
 */
#pragma once

#include "match/presentation/environment/Ambient.h"
#include "match/presentation/environment/DataTable.h"

namespace Vesk::Models::Graphics {

// The keyed rows of Ambient.
class AmbientTable : public DataTable<Ambient> {
public:
    void xLerp(Ambient& data, const Ambient& a, const Ambient& b, float t) const override { data.LerpBy(a, b, t); }
    void xCopy(Ambient& data, const Ambient& a) const override { data.CopyBy(a); }

    // False when there is no row for setkey.
    bool Apply(int setkey) const;
};

}  // namespace Vesk::Models::Graphics
