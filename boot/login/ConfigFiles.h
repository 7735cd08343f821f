#pragma once

#include "base/settings/CommonData.h"

#include <optional>
#include <string>
#include <string_view>

// Where the remote configuration files lie under Config::svrName, and the reader of the common
// configuration. File names taken from the configuration are checked with IsSafeName before
// any address is made of them, and escaped as one path segment.
class ConfigFiles {
public:
    ConfigFiles() = delete;

    // "{svrName}/{short version}/{market name}/config.json".
    static std::string CommonUri();
    // "{svrName}/server/{name}.json".
    static std::string ServerListUri(std::string_view name);
    // "{svrName}/whitelist/{name}.json".
    static std::string WhiteListUri(std::string_view name);
    // "{svrName}/market/{name}.json".
    static std::string MarketUri(std::string_view name);
    // "{svrName}/{short version}/{name}.json".
    static std::string MaintanceUri(std::string_view name);

    // One plain file name: no separator, no "..", nothing absolute, not empty.
    static bool IsSafeName(std::string_view name);

    // The record of a JSON text; none (the reason logged) for an empty text or another shape.
    // A missing key leaves its field empty; a service value outside the enumeration is kept.
    static std::optional<CFG::CommonData> ParseCommon(std::string_view json);
};
