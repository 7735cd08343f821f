#pragma once

#include "base/Singleton.h"
#include "boot/service/AuthKit.h"
#include "boot/service/EnvironmentKit.h"
#include "boot/service/LoginKit.h"
#include "boot/service/PushKit.h"
#include "boot/service/Services.h"

#include <memory>
#include <string>

// The four service kits, made by Init (the login sequence's first step, at every run of the
// login scene). A kit read before the first Init logs an error naming it and answers a fresh
// kit of its kind, which reads the same device and store. Main thread only.
class ServiceKit : public Singleton<ServiceKit> {
public:
    // New kits in place of any earlier ones. The platform SDK is not initialised here.
    static void Init();

    static service::IAuth& getAuth();
    static service::IEnvironment& getEnv();
    static service::ILogin& getLogin();
    static service::IPush& getPush();

    static std::string UID() { return getAuth().UID(); }
    // The platform's device identifier, not the stored "DID" number.
    static std::string DID() { return getAuth().DeviceID(); }

    std::unique_ptr<service::IAuth> authImpl;
    std::unique_ptr<service::IEnvironment> envImpl;
    std::unique_ptr<service::ILogin> loginImpl;
    std::unique_ptr<service::IPush> pushImpl;

protected:
    ServiceKit() = default;

private:
    template <class Kit, class Interface>
    static Interface& Get(std::unique_ptr<Interface>& slot, const char* name);
};
