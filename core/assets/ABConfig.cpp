/*
 * Forwards the two settings that are known only at run time to the game configuration and the
 * engine.
 */
#include "core/assets/ABConfig.h"

#include "base/settings/Config.h"
#include "engine/platform/Paths.h"

namespace AB {

const std::string& ABConfig::svrName() { return Config::svrName; }

std::filesystem::path ABConfig::localSavePath() { return Engine::Paths::persistentDataPath(); }

}  // namespace AB
