/*
 * Joins the keyed table to Reflection's blend and copy, and adds a call that puts one row onto a
 * probe. The caller passes that probe; Apply does not look it up from obj.
 */
#pragma once

#include "match/presentation/environment/DataTable.h"
#include "match/presentation/environment/Reflection.h"

#include <string>

namespace Engine {
class GameObject;
class ReflectionProbe;
}  // namespace Engine

namespace Vesk::Models::Graphics {

// The keyed rows of Reflection.
class ReflectionTable : public DataTable<Reflection> {
public:
    void xLerp(Reflection& data, const Reflection& a, const Reflection& b, float t) const override { data.LerpBy(a, b, t); }
    void xCopy(Reflection& data, const Reflection& a) const override { data.CopyBy(a); }

    bool Apply(Engine::ReflectionProbe* probe, int setkey) const;

    std::string obj;
};

}  // namespace Vesk::Models::Graphics
