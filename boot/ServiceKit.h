#pragma once

#include "boot/Market.h"

#include <string>

namespace service {

// The platform environment as the service kits report it.
class EnvironmentKit {
public:
    std::string VersionName() const;
    // VersionName without its dots: "1.2.3" gives "123".
    std::string VersionNameShort() const;
    // Android on an Android device, IOS on an iPhone, Other elsewhere.
    Market MarketCode() const;
};

}  // namespace service

// The single service-kit instance; only its environment is built so far.
class ServiceKit {
public:
    static service::EnvironmentKit& getEnv();
};
