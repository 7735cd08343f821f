#pragma once

#include "boot/login/Market.h"
#include "boot/service/LoginType.h"

#include <functional>
#include <string>
#include <string_view>

// The four doorways of the service kits to the device and the platform.
namespace service {

// Who the user is.
class IAuth {
public:
    virtual ~IAuth() = default;
    virtual std::string UID() = 0;
    virtual std::string DeviceID() = 0;
    virtual std::string GooglePlayID() = 0;
    virtual std::string AppleID() = 0;
    virtual std::string FacebookID() = 0;
};

// What the device and the app are.
class IEnvironment {
public:
    virtual ~IEnvironment() = default;
    // The system language on the engine's numbering, 0 to 42.
    virtual int LanguageCode() const = 0;
    virtual std::string DeviceName() const = 0;
    virtual std::string VersionName() const = 0;
    virtual std::string VersionNameShort() const = 0;
    virtual Market MarketCode() const = 0;
};

// The platform SDK's login, given the caller's routines with each request.
class ILogin {
public:
    using Routine = std::function<void()>;
    using FailedRoutine = std::function<void(const std::string& code)>;

    virtual ~ILogin() = default;
    virtual void Init() = 0;
    virtual void InitAgreement(Routine agreedTerms) = 0;
    virtual int Login(LoginType type, Routine finished, FailedRoutine failed) = 0;
    virtual void Logout(Routine finished, Routine failed) = 0;
    virtual void LoginForLink(LoginType type, Routine linkedUser, Routine finished, FailedRoutine failed) = 0;
    virtual void GetAccountLinkStatus(Routine finished) = 0;
};

// Push consent and local notices.
class IPush {
public:
    virtual ~IPush() = default;
    virtual void SendLocalPush(int interval, std::string_view message) = 0;
    virtual void AgreePush(bool agree) = 0;
    virtual void AgreeNightPush(bool agree) = 0;
};

}  // namespace service
