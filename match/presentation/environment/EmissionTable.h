#pragma once

#include "match/presentation/environment/DataTable.h"
#include "match/presentation/environment/Emission.h"

#include <string>

namespace Engine {
class GameObject;
class Material;
}  // namespace Engine

namespace Vesk::Models::Graphics {

// The keyed rows of Emission.
class EmissionTable : public DataTable<Emission> {
public:
    void xLerp(Emission& data, const Emission& a, const Emission& b, float t) const override { data.LerpBy(a, b, t); }
    void xCopy(Emission& data, const Emission& a) const override { data.CopyBy(a); }

    bool Apply(int setkey, Engine::Material* material) const;
    // On the object's material whose name contains `mtrl`.
    bool Apply(int setkey, Engine::GameObject* object) const;

    std::string obj;
    std::string mtrl;
};

}  // namespace Vesk::Models::Graphics
