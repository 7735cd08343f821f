#pragma once

#include "engine/asset/AssetLoadQueue.h"

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AssetBundle;

// An asynchronous bundle load: each Pump reads the next part of the file (progress up to
// 0.9), and the step that reads the last part opens the bundle and finishes. `assetBundle`
// is null when the load failed (the reason is logged).
class AssetBundleCreateRequest : public AssetLoadOperation {
public:
    explicit AssetBundleCreateRequest(std::string path);
    ~AssetBundleCreateRequest() override;

    void Step() override;

    std::shared_ptr<AssetBundle> assetBundle;

private:
    void End(std::shared_ptr<AssetBundle> bundle);

    std::string path_;
    std::string canonical_;
    std::ifstream file_;
    std::vector<std::uint8_t> bytes_;
    size_t size_ = 0;
    bool started_ = false;
    bool pendingRegistered_ = false;
};

}  // namespace Engine
