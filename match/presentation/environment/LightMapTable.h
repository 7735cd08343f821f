/*
 * Binds DataTable's lookup and interpolation to LightMap's own copy and blend, and adds ways to
 * write a row straight to materials.
 */
#pragma once

#include "match/presentation/environment/DataTable.h"
#include "match/presentation/environment/LightMap.h"

#include <string>

namespace Engine {
class GameObject;
class Material;
}  // namespace Engine

namespace Vesk::Models::Graphics {

// The keyed rows of LightMap.
class LightMapTable : public DataTable<LightMap> {
public:
    void xLerp(LightMap& data, const LightMap& a, const LightMap& b, float t) const override { data.LerpBy(a, b, t); }
    // Copies the blend but not the key, as Build needs for rows made from the default row.
    void xCopy(LightMap& data, const LightMap& a) const override { data.CopyBy(a); }

    bool Apply(int setkey, Engine::Material* material) const;
    bool Apply(int setkey, Engine::GameObject* object) const;
    bool Apply(int setkey, const MaterialList& materials) const;

    std::string obj;
};

}  // namespace Vesk::Models::Graphics
