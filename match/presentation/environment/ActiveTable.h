/*
 * Gives DataTable the blend and copy steps for keyed on/off rows.
 */
#pragma once

#include "match/presentation/environment/Active.h"
#include "match/presentation/environment/DataTable.h"

#include <string>

namespace Vesk::Models::Graphics {

// The keyed rows of Active.
class ActiveTable : public DataTable<Active> {
public:
    // There is no halfway state: t = 0.99 still gives a, and t = 1 gives b.
    void xLerp(Active& data, const Active& a, const Active& b, float t) const override { data.LerpBy(a, b, t); }
    void xCopy(Active& data, const Active& a) const override { data.CopyBy(a); }

    std::string obj;
};

}  // namespace Vesk::Models::Graphics
