#pragma once

#include "base/EnumNames.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "net/answers/PacketAction.h"
#include "ui/framework/UI.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>

namespace Net {

// The entry point of page registration and notification: a screen registers a page per answer
// under its UI slot, and an answer's reaction notifies the answer once the managers are updated.
// The page table exists from the first Initialize on; before it, registrations and
// notifications are lost, each with an error.
class PacketHandler {
public:
    static void Initialize();
    static void Destroy();

    static void PacketRegist(PROTOCOL_TYPE pNo, UI ui, std::function<void()> callback, std::uint64_t owner = 0);
    template <class T>
    static void PacketRegist(PROTOCOL_TYPE pNo, UI ui, std::function<void(std::shared_ptr<T>)> callback,
                             std::uint64_t owner = 0) {
        auto action = std::make_shared<Net::PacketAction::PageAction<T>>(EnumName(ui), std::move(callback));
        action->owner = owner;
        Regest(pNo, std::move(action));
    }
    // The page of a screen linked through its answers: `callback` takes the body in either form.
    static void PacketRegistBody(PROTOCOL_TYPE pNo, UI ui, std::function<void(const std::any&)> callback,
                                 std::uint64_t owner = 0);
    static void PacketDelete(PROTOCOL_TYPE pNo, UI ui);
    // Removes the slot's page only while it still carries a callback that `owner` registered.
    static void PacketDelete(PROTOCOL_TYPE pNo, UI ui, std::uint64_t owner);

    // False without a table or when nothing was ever registered for the number.
    static bool PacketAction(PROTOCOL_TYPE pNo);
    template <class T>
    static bool PacketAction(PROTOCOL_TYPE pNo, std::shared_ptr<T> value) {
        return Table("notification", pNo) && main->Exec(pNo, std::any(std::move(value)));
    }

private:
    // Logs the lost call when the table is not up yet: a screen or an answer came before the pump.
    static bool Table(const char* what, PROTOCOL_TYPE pNo);
    static void Regest(PROTOCOL_TYPE pNo, std::shared_ptr<Net::PacketAction::IAction> action);

public:

    static inline std::unique_ptr<Net::PacketAction> main;
};

}  // namespace Net
