#pragma once

#include "engine/object/Behaviour.h"
#include "engine/serialize/ComponentRegistry.h"

#include <vector>

namespace Engine {

// Bloom settings of a post-processing profile. `active` is the settings' own on switch.
struct Bloom {
    bool active = true;
    float intensity = 0.0f;
    float threshold = 1.0f;
};

// The effect settings of a volume. A profile holds bloom settings or none.
class PostProcessProfile {
public:
    // Null when the profile has no bloom settings; valid until the next Add/Remove.
    Bloom* GetBloom() { return bloom_.empty() ? nullptr : &bloom_[0]; }
    // The existing settings, or new ones.
    Bloom& AddBloom();
    void RemoveBloom() { bloom_.clear(); }

private:
    VESK_SERIALIZED(PostProcessProfile);

    std::vector<Bloom> bloom_;  // at most one
};

// A post-processing volume with its own profile.
class PostProcessVolume : public Behaviour {
public:
    PostProcessProfile profile;
    bool hasProfile = true;

    // Null without a profile.
    PostProcessProfile* GetProfile() { return hasProfile ? &profile : nullptr; }
};

}  // namespace Engine
