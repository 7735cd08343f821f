/*
 * Reduces a sound to its timing, taken either from the headers of a WAV file or from a small JSON
 * document. Both factories check their input first, log an error that starts with `where` and
 * return null when it is unusable, so the constructor receives numbers already in range. FromWav
 * walks the chunk list by offset and counts frames without decoding the audio; FromDescriptor
 * turns seconds into samples. length() derives the seconds back from the two stored integers.
 */
#include "engine/asset/AudioClip.h"

#include "engine/log/Debug.h"
#include "engine/serialize/JsonInt.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace Engine {

namespace {

// Puts the value together low byte first, as RIFF stores it, whatever the host's byte order. There
// is no bounds check: the caller makes sure that four bytes exist at `at`.
std::uint32_t ReadU32(std::span<const std::uint8_t> b, size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t ReadU16(std::span<const std::uint8_t> b, size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

bool TagAt(std::span<const std::uint8_t> b, size_t at, const char (&tag)[5]) {
    for (size_t i = 0; i < 4; ++i) {
        if (b[at + i] != static_cast<std::uint8_t>(tag[i])) return false;
    }
    return true;
}

std::shared_ptr<AudioClip> Fail(std::string_view where, std::string_view why) {
    Debug::LogError(std::string(where) + ": not a readable WAV file (" + std::string(why) + ")");
    return nullptr;
}

}  // namespace

// The clamps cover direct callers too; a frequency of at least 1 keeps length() from dividing by
// zero.
AudioClip::AudioClip(std::string assetName, int lengthSamples, int channels, int frequency)
    : Asset(Kind, std::move(assetName)),
      samples_(lengthSamples < 0 ? 0 : lengthSamples),
      channels_(channels < 1 ? 1 : channels),
      frequency_(frequency < 1 ? 1 : frequency) {}

float AudioClip::length() const { return static_cast<float>(samples_) / static_cast<float>(frequency_); }

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string assetName, std::span<const std::uint8_t> bytes,
                                              std::string_view where) {
    if (bytes.size() < 12 || !TagAt(bytes, 0, "RIFF") || !TagAt(bytes, 8, "WAVE")) {
        return Fail(where, "no RIFF/WAVE header");
    }
    int channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t blockAlign = 0;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = ReadU32(bytes, at + 4);
        const size_t body = at + 8;
        if (TagAt(bytes, at, "fmt ")) {
            if (size < 16 || body + 16 > bytes.size()) return Fail(where, "short fmt chunk");
            channels = ReadU16(bytes, body + 2);
            rate = ReadU32(bytes, body + 4);
            blockAlign = ReadU16(bytes, body + 12);
        } else if (TagAt(bytes, at, "data")) {
            if (channels <= 0 || rate == 0 || blockAlign == 0) return Fail(where, "data before a valid fmt chunk");
            // A writer that was cut short leaves a size past the end; count what is there.
            const size_t available = std::min<size_t>(size, bytes.size() - body);
            // One frame holds a sample for every channel: 16-bit stereo has a block of 4, so
            // 176400 bytes give 44100 frames, one second at 44100 Hz. A trailing partial frame is
            // dropped.
            const size_t frames = available / blockAlign;
            if (frames > static_cast<size_t>(INT32_MAX) || rate > static_cast<std::uint32_t>(INT32_MAX)) {
                return Fail(where, "sizes out of range");
            }
            return std::make_shared<AudioClip>(std::move(assetName), static_cast<int>(frames), channels,
                                               static_cast<int>(rate));
        }
        // Chunks are padded to an even size.
        const size_t next = body + static_cast<size_t>(size) + (size & 1u);
        // An odd size skips one more byte: a body at 20 with size 5 leads to 26. Stops if the sum
        // wrapped round, which would otherwise walk backwards or loop forever.
        if (next <= at) break;
        at = next;
    }
    return Fail(where, "no data chunk");
}

std::shared_ptr<AudioClip> AudioClip::FromDescriptor(std::string assetName, const nlohmann::json& doc,
                                                     std::string_view where) {
    try {
        const auto length = doc.is_object() ? doc.find("length") : doc.end();
        if (!doc.is_object() || length == doc.end() || !length->is_number() || !std::isfinite(length->get<double>()) ||
            length->get<double>() < 0) {
            Debug::LogError(std::string(where) + ": an audio descriptor needs a non-negative number \"length\"");
            return nullptr;
        }
        const int channels = JsonInt(doc, "channels", 1);
        const int frequency = JsonInt(doc, "frequency", 44100);
        if (channels < 1 || frequency < 1) {
            Debug::LogError(std::string(where) + ": \"channels\" and \"frequency\" must be positive");
            return nullptr;
        }
        // Rounded, so a product a hair below a whole number does not lose a sample; 0.5 s at 44100
        // Hz gives 22050.
        const double samples = std::round(length->get<double>() * frequency);
        // Compared as a double, because converting an out-of-range value to int is undefined.
        if (samples > INT32_MAX) {
            Debug::LogError(std::string(where) + ": \"length\" is too long");
            return nullptr;
        }
        return std::make_shared<AudioClip>(std::move(assetName), static_cast<int>(samples), channels, frequency);
    } catch (const nlohmann::json::exception& e) {
        Debug::LogError(std::string(where) + ": " + e.what());
        return nullptr;
    }
}

}  // namespace Engine
