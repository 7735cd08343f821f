#pragma once

#include "match/presentation/environment/EnvKey.h"

namespace Vesk::Models::Graphics {

// Whether something is on, per key.
class Active : public EnvKey {
public:
    bool active() const { return !inactive; }
    void CopyBy(const Active& other) { inactive = other.inactive; }
    void LerpBy(const Active& a, const Active& b, float t) { CopyBy(t < 1.0f ? a : b); }

    bool inactive = false;
};

}  // namespace Vesk::Models::Graphics
