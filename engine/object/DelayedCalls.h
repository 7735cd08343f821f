#pragma once

#include "engine/object/Methods.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class MonoBehaviour;

// The calls scheduled with Invoke and InvokeRepeating, on scaled time. They run after Update,
// in the order they fall due; a call scheduled during the pass waits for the next frame.
class DelayedCalls {
public:
    static void Add(MonoBehaviour* host, std::string_view name, const MethodEntry* method, double due, double rate);
    static void Cancel(const MonoBehaviour* host);
    static void Cancel(const MonoBehaviour* host, std::string_view name);
    static bool Has(const MonoBehaviour* host);
    static bool Has(const MonoBehaviour* host, std::string_view name);
    static void Run(double now);
    static void Clear();

private:
    struct Entry {
        MonoBehaviour* host = nullptr;
        std::string name;
        const MethodEntry* method = nullptr;
        double due = 0.0;
        double rate = 0.0;  // 0: once
        std::uint64_t order = 0;
        bool cancelled = false;
    };
    static std::vector<Entry>& Entries();
};

}  // namespace Engine
