#pragma once

#include <functional>

// What the two enchant effect boxes show of a queued effect. The app shell builds one from the
// queue's effect when the queue plays it; `finish` ends that effect, so the queue moves on.
struct SkillUpEffect {
    int skillID = 0;
    int skillLevel = 0;
    bool isNew = false;
    std::function<void()> finish;
};

struct PlayerEnchantEffect {
    int prevEnchant = 0;
    int currEnchant = 0;
    int prevMaxLevel = 0;
    int currMaxLevel = 0;
    std::function<void()> finish;
};
