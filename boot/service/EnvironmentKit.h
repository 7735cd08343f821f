#pragma once

#include "boot/service/Services.h"

namespace service {

// The platform environment, read afresh at every call.
class EnvironmentKit : public IEnvironment {
public:
    int LanguageCode() const override;
    std::string DeviceName() const override;
    std::string VersionName() const override;
    // VersionName without its dots: "1.2.3" gives "123".
    std::string VersionNameShort() const override;
    // Android on an Android device, IOS on an iPhone, Other elsewhere.
    Market MarketCode() const override;
};

}  // namespace service
