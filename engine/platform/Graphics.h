#pragma once

namespace Engine {

// Graphics-device settings the game chooses. Nothing draws headless; the chosen tier is kept
// so shaders and settings that read it see the game's choice.
class Graphics {
public:
    // The original engine's tiers are 1..3; the game stores 0..2 and sets it as it is.
    static int activeTier() { return tier_; }
    static void SetActiveTier(int tier) { tier_ = tier; }

private:
    static inline int tier_ = 0;
};

}  // namespace Engine
