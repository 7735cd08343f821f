/*
 * Lists the page slots a screen registers and hands the registrations on to PacketHandler, tagged
 * with an id unique to this register. Remember runs first in the Regist forms, so a spent register
 * stops there and nothing reaches the handler. Clear and the destructor walk the same list.
 */
#include "net/answers/PacketRegister.h"

#include "base/Format.h"
#include "engine/log/Debug.h"

namespace {

// Main thread only, like every registration.
std::uint64_t NextRegisterId() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

PacketRegister::PacketRegister() : list_(std::vector<RegistInfo>{}), id_(NextRegisterId()) {}

PacketRegister::~PacketRegister() {
    // After Clear the list is absent, so dropping a cleared register leaves alone whatever has
    // since been registered in those slots.
    if (!list_) return;
    for (const RegistInfo& info : *list_) Net::PacketHandler::PacketDelete(info.pkNo, info.ui, id_);
}

void PacketRegister::Regist(Net::PROTOCOL_TYPE pkNo, UI ui, std::function<void()> callback) {
    if (!Remember(pkNo, ui)) return;
    Net::PacketHandler::PacketRegist(pkNo, ui, std::move(callback), id_);
}

void PacketRegister::RegistBody(Net::PROTOCOL_TYPE pkNo, UI ui, std::function<void(const std::any&)> callback) {
    if (!Remember(pkNo, ui)) return;
    Net::PacketHandler::PacketRegistBody(pkNo, ui, std::move(callback), id_);
}

void PacketRegister::Clear() {
    if (!list_) return;
    for (const RegistInfo& info : *list_) Net::PacketHandler::PacketDelete(info.pkNo, info.ui);
    list_.reset();
}

bool PacketRegister::Remember(Net::PROTOCOL_TYPE pkNo, UI ui) {
    if (!list_) {
        Engine::Debug::LogError(Text::Format("PacketRegister: a spent register cannot register {0} for {1}", pkNo, ui));
        return false;
    }
    list_->push_back({pkNo, ui});
    return true;
}
