/*
 * Forwards to one listener table that exists only between Initialize and Destroy. Outside that
 * span registering and deleting do nothing and PacketAction returns false.
 */
#include "net/PacketHandler.h"

namespace Net {

void PacketHandler::Initialize() {
    // A repeated call keeps the table and its listeners.
    if (!main) main = std::make_unique<Net::PacketAction>();
}

void PacketHandler::Destroy() {
    if (!main) return;
    main->Clear();
    main.reset();
}

void PacketHandler::PacketRegist(PROTOCOL_TYPE pNo, UI ui, std::function<void()> callback, std::uint64_t owner) {
    if (!main) return;
    // Deletion looks the listener up by this same enum name.
    auto action = std::make_shared<Net::PacketAction::PageAction<>>(EnumName(ui), std::move(callback));
    action->owner = owner;
    main->RegestListener(pNo, std::move(action));
}

void PacketHandler::PacketDelete(PROTOCOL_TYPE pNo, UI ui) {
    if (main) main->DeleteListener(pNo, EnumName(ui));
}

void PacketHandler::PacketDelete(PROTOCOL_TYPE pNo, UI ui, std::uint64_t owner) {
    if (main) main->DeleteListener(pNo, EnumName(ui), owner);
}

bool PacketHandler::PacketAction(PROTOCOL_TYPE pNo) { return main && main->Exec(pNo); }

}  // namespace Net
