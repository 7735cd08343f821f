#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

// Counts the frames of windows of just over one second of unscaled time and reports the count
// of each finished window. Also holds the values the match's developer display writes.
class FPSDisplay {
public:
    void Init();
    // False until Init has run; true every frame after.
    bool OnUpdate();
    // Sums seconds per name for the current window; nothing before Init.
    static void AddTime(const std::string& name, float seconds);

    std::function<void(const std::string& text)> onLog;
    float timeA = 0.0f;
    int fps = 0;
    int lastFPS = 0;

    static inline std::optional<std::unordered_map<std::string, float>> updateTime;
    static inline bool isMatch = false;
    static inline int pitcherOverall = 0;
    static inline int batterOverall = 0;
};
