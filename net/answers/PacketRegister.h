#pragma once

#include "base/net/PROTOCOL_TYPE.h"
#include "net/answers/PacketHandler.h"
#include "ui/framework/UI.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// A screen's record of the pages it registered, so it can remove them all at once. Clear
// removes its slots' pages whoever registered them last; dropping the register without
// clearing it removes only the pages that still carry its own callbacks. Either way it is
// spent: a screen that registers again makes a new one.
class PacketRegister {
public:
    struct RegistInfo {
        Net::PROTOCOL_TYPE pkNo;
        UI ui;
    };

    PacketRegister();
    ~PacketRegister();
    PacketRegister(const PacketRegister&) = delete;
    PacketRegister& operator=(const PacketRegister&) = delete;

    void Regist(Net::PROTOCOL_TYPE pkNo, UI ui, std::function<void()> callback);
    template <class T>
    void Regist(Net::PROTOCOL_TYPE pkNo, UI ui, std::function<void(std::shared_ptr<T>)> callback) {
        if (!Remember(pkNo, ui)) return;
        Net::PacketHandler::PacketRegist<T>(pkNo, ui, std::move(callback), id_);
    }
    // A page that takes the answer's body in either form it is notified with.
    void RegistBody(Net::PROTOCOL_TYPE pkNo, UI ui, std::function<void(const std::any&)> callback);
    void Clear();

    // Absent once spent.
    const std::optional<std::vector<RegistInfo>>& list() const { return list_; }

private:
    // False, logged, for a spent register.
    bool Remember(Net::PROTOCOL_TYPE pkNo, UI ui);

    std::optional<std::vector<RegistInfo>> list_;
    std::uint64_t id_;
};
