#pragma once

#include "engine/asset/Asset.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <span>
#include <string_view>

namespace Engine {

// A sound's timing: nothing plays, but sources finish after `length` on the clock.
class AudioClip : public Asset {
public:
    static constexpr AssetKind Kind = AssetKind::AudioClip;

    AudioClip(std::string assetName, int lengthSamples, int channels, int frequency);

    // From the RIFF/WAVE header; null and an error naming `where` when the header is malformed.
    static std::shared_ptr<AudioClip> FromWav(std::string assetName, std::span<const std::uint8_t> bytes,
                                              std::string_view where);
    // From { "length": seconds, "channels": n, "frequency": hz }; channels and frequency are optional.
    static std::shared_ptr<AudioClip> FromDescriptor(std::string assetName, const nlohmann::json& doc,
                                                     std::string_view where);

    float length() const;
    int samples() const { return samples_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }

    std::shared_ptr<Asset> Clone() const override { return CloneAs<AudioClip>(); }

private:
    int samples_ = 0;
    int channels_ = 1;
    int frequency_ = 44100;
};

}  // namespace Engine
