/*
 * Joins the keyed table to Rotation's blend and copy, and adds a call that turns an object to one
 * row's rotation. The caller passes the object; obj is not consulted.
 */
#pragma once

#include "match/presentation/environment/DataTable.h"
#include "match/presentation/environment/Rotation.h"

#include <string>

namespace Engine {
class GameObject;
}

namespace Vesk::Models::Graphics {

// The keyed rows of Rotation.
class RotationTable : public DataTable<Rotation> {
public:
    void xLerp(Rotation& data, const Rotation& a, const Rotation& b, float t) const override { data.LerpBy(a, b, t); }
    void xCopy(Rotation& data, const Rotation& a) const override { data.CopyBy(a); }

    bool Apply(int setkey, Engine::GameObject* object) const;

    std::string obj;
};

}  // namespace Vesk::Models::Graphics
