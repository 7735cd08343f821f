#pragma once

#include "match/presentation/environment/EnvKey.h"
#include "match/presentation/stadium/GraphicEvent.h"

namespace Vesk::Models::Graphics {

// A keyed event: setting the row invokes its listeners.
class Action : public EnvKey {
public:
    void CopyBy(const Action& other) { onAction = other.onAction; }
    // Not faded: a until t reaches 1.
    void LerpBy(const Action& a, const Action& b, float t) { CopyBy(t < 1.0f ? a : b); }

    static bool Set(Action& record);

    GraphicEvent onAction;
};

}  // namespace Vesk::Models::Graphics
