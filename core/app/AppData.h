#pragma once

#include <span>
#include <string_view>

// Start-up and tear-down of every design table and data manager at each login, and the
// app timers' per-frame tick. Each side runs a fixed ordered list of named steps.
class AppData {
public:
    struct Step {
        std::string_view name;
        void (*run)();
    };

    // Not to be run twice without Destroy between: callers run Destroy first or test isValid.
    static bool Initialize();
    static void Destroy();
    static void Update();
    // True from the end of Initialize to the start of Destroy.
    static bool isValid() { return isValid_; }

    static std::span<const Step> InitializeSteps();
    static std::span<const Step> DestroySteps();

private:
    static inline bool isValid_ = false;
};
