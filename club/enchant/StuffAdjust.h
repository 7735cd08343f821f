#pragma once

#include "engine/object/MonoBehaviour.h"
#include "tables/progression/StuffTypes.h"

// Places an equipment model in front of the equipment viewer's camera by its kind. Only the
// picture depends on it.
class StuffAdjust : public Engine::MonoBehaviour {
public:
    // Sets the local position and rotation for the kind; any other kind leaves them alone.
    void Apply(StuffKind kind);
};
