/*
 * Owns the four service kits and hands them out by interface. Init constructs them without
 * starting them, so LoginKit::Init is a call of its own. A second Init destroys the earlier kits,
 * and references taken from the getters then dangle.
 */
#include "boot/service/ServiceKit.h"

#include "engine/log/Debug.h"

void ServiceKit::Init() {
    ServiceKit& kit = Inst();
    kit.authImpl = std::make_unique<service::AuthKit>();
    kit.envImpl = std::make_unique<service::EnvironmentKit>();
    kit.loginImpl = std::make_unique<service::LoginKit>();
    kit.pushImpl = std::make_unique<service::PushKit>();
}

// Kit is named by the caller and Interface follows from the slot. An empty slot is logged and
// filled, so the reference is always valid.
template <class Kit, class Interface>
Interface& ServiceKit::Get(std::unique_ptr<Interface>& slot, const char* name) {
    if (!slot) {
        Engine::Debug::LogError(std::string("ServiceKit: ") + name + " read before ServiceKit::Init");
        slot = std::make_unique<Kit>();
    }
    return *slot;
}

service::IAuth& ServiceKit::getAuth() { return Get<service::AuthKit>(Inst().authImpl, "getAuth"); }

service::IEnvironment& ServiceKit::getEnv() { return Get<service::EnvironmentKit>(Inst().envImpl, "getEnv"); }

service::ILogin& ServiceKit::getLogin() { return Get<service::LoginKit>(Inst().loginImpl, "getLogin"); }

service::IPush& ServiceKit::getPush() { return Get<service::PushKit>(Inst().pushImpl, "getPush"); }
