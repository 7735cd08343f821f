#pragma once

#include "engine/asset/Texture.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// A six-faced texture for skies and reflections. Nothing samples it here, so it keeps only its
// face size; a "*.cubemap.json" file { "size": n } describes one.
class Cubemap : public Texture {
public:
    explicit Cubemap(int size, std::string assetName = "") : Texture(std::move(assetName)), size_(size) {}

    // Null and an error naming `where` unless the document holds a positive integer size.
    static std::shared_ptr<Cubemap> FromDescriptor(std::string assetName, const nlohmann::json& doc,
                                                   std::string_view where);

    int width() const override { return size_; }
    int height() const override { return size_; }

    std::shared_ptr<Asset> Clone() const override { return CloneAs<Cubemap>(); }

private:
    int size_ = 0;
};

}  // namespace Engine
