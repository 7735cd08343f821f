/*
 * Turns a JSON descriptor into a clip that carries only timing and size. FromDescriptor checks
 * presence, then types, then ranges, and logs an error and returns null when a check fails.
 */
#include "engine/asset/VideoClip.h"

#include "engine/log/Debug.h"
#include "engine/serialize/JsonInt.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

namespace Engine {

VideoClip::VideoClip(std::string assetName, double length, int width, int height, double frameRate)
    : Asset(Kind, std::move(assetName)), length_(length), width_(width), height_(height), frameRate_(frameRate) {}

// Rounds to the nearest frame instead of cutting off: 2.5 s at 29.97 fps is 74.925, so 75 frames.
long long VideoClip::frameCount() const { return static_cast<long long>(std::llround(length_ * frameRate_)); }

std::shared_ptr<VideoClip> VideoClip::FromDescriptor(std::string assetName, const nlohmann::json& doc,
                                                     std::string_view where) {
    try {
        if (!doc.is_object() || !doc.contains("length") || !doc.contains("width") || !doc.contains("height")) {
            Debug::LogError(std::string(where) + ": a video descriptor needs \"length\", \"width\" and \"height\"");
            return nullptr;
        }
        const double length = doc.at("length").get<double>();
        const int width = JsonInt<int>(doc.at("width"), "width");
        const int height = JsonInt<int>(doc.at("height"), "height");
        // The default covers only a missing key; a value of the wrong type throws and is caught
        // below.
        const double frameRate = doc.value("frameRate", 30.0);
        // NaN compares false with everything, so the range tests alone would let it through. A
        // length of 0 is accepted, a frame rate of 0 is not.
        if (!std::isfinite(length) || length < 0 || width < 0 || height < 0 || !std::isfinite(frameRate) ||
            frameRate <= 0) {
            Debug::LogError(std::string(where) +
                            ": video sizes and times must be non-negative and the frame rate positive");
            return nullptr;
        }
        return std::make_shared<VideoClip>(std::move(assetName), length, width, height, frameRate);
    } catch (const nlohmann::json::exception& e) {
        // A string given as the length, for example, ends here as a logged error.
        Debug::LogError(std::string(where) + ": " + e.what());
        return nullptr;
    }
}

}  // namespace Engine
