/*
 * Answers from the remote configuration in commonConfig, with a logged fallback while that is
 * empty, and changes the edition values through setters that log first.
 */
#include "base/settings/Config.h"

bool Config::isMaintance() {
    if (!commonConfig) {
        Engine::Debug::LogError("[CONFIG] isMaintance : no remote configuration yet");
        return false;
    }
    return commonConfig->maintance;
}

CFG::CommonData::Service Config::serviceType() {
    if (!commonConfig) {
        Engine::Debug::LogError("[CONFIG] serviceType : no remote configuration yet");
        return CFG::CommonData::Service::SERVICE;
    }
    return commonConfig->service;
}

void Config::OnProjectType(ProjectType type) {
    // Logging has to come before the assignment, because the old value is read from the field
    // itself. A call that changes nothing is logged too.
    LOG("ProjectType : '{0}' > '{1}'", EnumName(project_), EnumName(type));
    project_ = type;
}

void Config::OnWithoutDH(bool withoutDH) {
    LOG("WithoutDH : {0} > {1}", isWithoutDH_, withoutDH);
    isWithoutDH_ = withoutDH;
}

void Config::OnLocalConfig(bool localConfig) {
    LOG("LocalConfig : {0} > {1}", isLocalConfig_, localConfig);
    isLocalConfig_ = localConfig;
}

void Config::OnGameMaxInning(int maxInning) {
    LOG("GameMaxInning : {0} > {1}", gameMaxInning_, maxInning);
    gameMaxInning_ = maxInning;
}
