#pragma once

#include "base/EnumNames.h"
#include "base/Format.h"
#include "base/settings/CommonData.h"
#include "engine/log/Debug.h"

#include <optional>
#include <string>
#include <string_view>

// The edition configuration: the league edition, the designated-hitter rule, the most innings
// of a game, the remote configuration records and the bundle-server address. Every change
// through an On... call is logged with the old and the new value.
class Config {
public:
    VESK_ENUM_NESTED(ProjectType, int, (NON, 0), (Zorb, 1), (Drav, 2), (Welk, 3), (Quenx, 4));

    // Base address of the bundle server with the edition's folder; the client sets it at start.
    static inline std::string svrName = "http://127.0.0.1:8080/zorb";
    static inline std::string name = "config";
    static inline std::string extName = "json";
    // Set by the login's configuration step; empty before it, or when the answer read as nothing.
    static inline std::optional<CFG::CommonData> commonConfig;
    static inline std::optional<CFG::SvrData> svrConfig;

    static ProjectType project() { return project_; }
    static bool isLocalConfig() { return isLocalConfig_; }
    static bool isWithoutDH() { return isWithoutDH_; }
    static int gameMaxInning() { return gameMaxInning_; }

    static bool isPatchMode() { return commonConfig && commonConfig->patchMode; }
    // Without a remote configuration these log an error and answer false and SERVICE.
    static bool isMaintance();
    static CFG::CommonData::Service serviceType();

    static void OnProjectType(ProjectType type);
    static void OnWithoutDH(bool withoutDH);
    static void OnLocalConfig(bool localConfig);
    static void OnGameMaxInning(int maxInning);

    // "[CONFIG] " and the formatted text, to the engine's log.
    template <class... Args>
    static void LOG(std::string_view format, const Args&... args) {
        Engine::Debug::Log(Text::Format("[CONFIG] {0}", Text::Format(format, args...)));
    }

private:
    static inline ProjectType project_ = ProjectType::NON;
    static inline bool isLocalConfig_ = false;
    static inline bool isWithoutDH_ = false;
    static inline int gameMaxInning_ = 12;
};
