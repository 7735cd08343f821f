/*
 * Holds one keyed ambient colour that can be blended, read from the live render settings and
 * written back to them.
 */
#pragma once

#include "engine/math/Color32.h"
#include "match/presentation/environment/EnvColor.h"
#include "match/presentation/environment/EnvKey.h"

namespace Vesk::Models::Graphics {

// The scene's ambient light colour, per key.
class Ambient : public EnvKey {
public:
    // Here and in LerpBy only the colour is written, so the row's key stays its own.
    void CopyBy(const Ambient& other) { ambientColor = other.ambientColor; }
    void LerpBy(const Ambient& a, const Ambient& b, float t) { ambientColor = LerpBytes(a.ambientColor, b.ambientColor, t); }

    static bool Get(Ambient& record);
    static bool Set(const Ambient& record);

    Engine::Color32 ambientColor{};
};

}  // namespace Vesk::Models::Graphics
