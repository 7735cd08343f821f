/*
 * Fills buffers with random bytes from OpenSSL's RAND_bytes.
 */
#include "engine/asset/SecureRandom.h"

#include "engine/log/Debug.h"

#include <openssl/rand.h>

#include <algorithm>
#include <climits>

namespace Engine {

bool SecureRandom::Fill(std::span<std::uint8_t> out) {
    size_t done = 0;
    while (done < out.size()) {
        // RAND_bytes takes an int count, so a span longer than INT_MAX is filled in several
        // chunks.
        const int chunk = static_cast<int>(std::min<size_t>(out.size() - done, INT_MAX));
        if (RAND_bytes(out.data() + done, chunk) != 1) {
            // Clears the chunks already filled too, so a failure never leaves a partly random
            // buffer.
            std::fill(out.begin(), out.end(), std::uint8_t{0});
            Debug::LogError("SecureRandom: the system generator failed");
            return false;
        }
        done += static_cast<size_t>(chunk);
    }
    return true;
}

std::vector<std::uint8_t> SecureRandom::Bytes(size_t count) {
    std::vector<std::uint8_t> out(count);
    Fill(out);
    return out;
}

}  // namespace Engine
