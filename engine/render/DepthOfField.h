#pragma once

#include "engine/object/Behaviour.h"
#include "engine/serialize/ComponentRegistry.h"

namespace Engine {

class PostProcessVolume;

// Depth-of-field settings of a post-processing profile: the effect's own on switch and its
// three values. Nothing draws; the values are recorded.
struct DepthOfField {
    bool active = true;
    float focusDistance = 10.0f;  // metres
    float aperture = 5.6f;        // f-number
    float focalLength = 50.0f;    // millimetres
};

// Carries the depth-of-field settings of the volume on the same object, so that a profile can
// hold them beside its bloom settings.
class PostProcessDepthOfField : public Behaviour {
public:
    DepthOfField settings;
};

// The settings of the volume's profile; null when the volume has no profile or the profile no
// depth-of-field settings.
DepthOfField* GetDepthOfField(PostProcessVolume& volume);
// The existing settings, or new ones on the volume's profile.
DepthOfField& AddDepthOfField(PostProcessVolume& volume);

}  // namespace Engine
