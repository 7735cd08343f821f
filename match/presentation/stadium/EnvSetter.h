#pragma once

#include "engine/object/MonoBehaviour.h"

namespace Vesk::Models::Graphics {

// A scene component that applies the row of an environment key to one kind of engine state.
// The environment setting finds every setter by search and drives it.
class EnvSetter : public Engine::MonoBehaviour {
public:
    // The row of the key, at once.
    virtual void Setting(int key) = 0;
    // The key moved lerp of the way toward the next time index, reached over changeTime seconds.
    virtual void Setting(int key, float lerp, float changeTime) = 0;
    // Advances a running transition.
    virtual void Changing(float deltaTime) = 0;
    // Whether its transitions change only what would be drawn (a material, a light, the ambient
    // colour): a match nobody watches need not advance them.
    virtual bool drawsOnly() const { return false; }
};

}  // namespace Vesk::Models::Graphics
