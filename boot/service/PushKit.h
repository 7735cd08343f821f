#pragma once

#include "boot/service/Services.h"

namespace service {

// Push consent, kept as local settings and passed to the SDK, and local notices.
class PushKit : public IPush {
public:
    void SendLocalPush(int interval, std::string_view message) override;
    void AgreePush(bool agree) override;
    void AgreeNightPush(bool agree) override;
};

}  // namespace service
