// Every test program but the engine's runs as the playing client does: tables and screens read
// through the shell's asset loader, bound for the whole run.
#include "base/assets/AssetSource.h"
#include "core/assets/AssetLoader.h"

#include <gtest/gtest.h>

namespace AssetSourceEnvironmentLocal {

class AssetSourceEnvironment : public testing::Environment {
public:
    void SetUp() override { Assets::Bind(&AssetLoader::Source()); }
    void TearDown() override { Assets::Bind(nullptr); }
};

const auto* const environment = testing::AddGlobalTestEnvironment(new AssetSourceEnvironment);

}  // namespace AssetSourceEnvironmentLocal
