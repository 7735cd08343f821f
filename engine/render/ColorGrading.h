#pragma once

#include "engine/object/Behaviour.h"
#include "engine/serialize/ComponentRegistry.h"

#include <string>

namespace Engine {

class PostProcessVolume;

// Colour-grading settings of a post-processing profile: the effect's own on switch and the
// look-up texture it grades with. Nothing draws; the values are recorded.
struct ColorGrading {
    bool active = true;
    std::string lookupTexture;
};

// Carries the colour-grading settings of the volume on the same object, beside its bloom and
// depth-of-field settings.
class PostProcessColorGrading : public Behaviour {
public:
    ColorGrading settings;
};

// Null when the volume has no profile or the profile no colour-grading settings.
ColorGrading* GetColorGrading(PostProcessVolume& volume);
// The existing settings, or new ones on the volume's profile.
ColorGrading& AddColorGrading(PostProcessVolume& volume);

}  // namespace Engine
