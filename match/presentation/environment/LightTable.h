/*
 * Binds DataTable's lookup and interpolation to LightData's own copy and blend, and adds ways to
 * write a row straight to a light.
 */
#pragma once

#include "match/presentation/environment/DataTable.h"
#include "match/presentation/environment/LightData.h"

#include <string>

namespace Engine {
class GameObject;
class Light;
}  // namespace Engine

namespace Vesk::Models::Graphics {

// The keyed rows of LightData.
class LightTable : public DataTable<LightData> {
public:
    // data's key is not touched, so a blended result does not take on the key of either row.
    void xLerp(LightData& data, const LightData& a, const LightData& b, float t) const override { data.LerpBy(a, b, t); }
    void xCopy(LightData& data, const LightData& a) const override { data.CopyBy(a); }

    bool Apply(int setkey, Engine::Light* light) const;
    bool Apply(int setkey, Engine::GameObject* object) const;

    std::string obj;
};

}  // namespace Vesk::Models::Graphics
