#pragma once

#include "engine/asset/Asset.h"

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace Engine {

// A video's timing and size; the video player ends a clip after `length` on the clock.
class VideoClip : public Asset {
public:
    static constexpr AssetKind Kind = AssetKind::VideoClip;

    VideoClip(std::string assetName, double length, int width, int height, double frameRate = 30.0);

    // From { "length": seconds, "width": px, "height": px, "frameRate": fps }; frameRate is optional.
    static std::shared_ptr<VideoClip> FromDescriptor(std::string assetName, const nlohmann::json& doc,
                                                     std::string_view where);

    double length() const { return length_; }
    int width() const { return width_; }
    int height() const { return height_; }
    double frameRate() const { return frameRate_; }
    long long frameCount() const;

    std::shared_ptr<Asset> Clone() const override { return CloneAs<VideoClip>(); }

private:
    double length_ = 0.0;
    int width_ = 0;
    int height_ = 0;
    double frameRate_ = 30.0;
};

}  // namespace Engine
