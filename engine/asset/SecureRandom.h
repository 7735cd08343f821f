#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

// Bytes from the operating system's cryptographic generator (keys, GUIDs, nonces).
// Never seeded: use Engine::Random for anything a replay must repeat.
class SecureRandom {
public:
    static std::vector<std::uint8_t> Bytes(size_t count);
    // False (and an error logged) only when the generator fails; the buffer is then zeroed.
    static bool Fill(std::span<std::uint8_t> out);
};

}  // namespace Engine
