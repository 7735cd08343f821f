/*
 * Joins the keyed table to ShadowData's blend and copy, and adds a call that colours a material
 * from one row. The caller passes the material; obj and mtrl are not consulted.
 */
#pragma once

#include "match/presentation/environment/DataTable.h"
#include "match/presentation/environment/ShadowData.h"

#include <string>

namespace Engine {
class Material;
}

namespace Vesk::Models::Graphics {

// The keyed rows of ShadowData.
class ShadowTable : public DataTable<ShadowData> {
public:
    void xLerp(ShadowData& data, const ShadowData& a, const ShadowData& b, float t) const override { data.LerpBy(a, b, t); }
    void xCopy(ShadowData& data, const ShadowData& a) const override { data.CopyBy(a); }

    bool Apply(int setkey, Engine::Material* material) const;

    std::string obj;
    std::string mtrl;
};

}  // namespace Vesk::Models::Graphics
