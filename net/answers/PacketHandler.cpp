/*
 * Owns the one page table and puts a null check before every use of it. Screens register under the
 * name of their UI slot, which is also the key for deletion, so a second registration in the same
 * slot replaces the first.
 */
#include "net/answers/PacketHandler.h"

#include "base/Format.h"
#include "engine/log/Debug.h"

namespace Net {

void PacketHandler::Initialize() {
    // A repeated call keeps the table and the pages already in it.
    if (!main) main = std::make_unique<Net::PacketAction>();
}

void PacketHandler::Destroy() {
    if (!main) return;
    main->Clear();
    main.reset();
}

bool PacketHandler::Table(const char* what, PROTOCOL_TYPE pNo) {
    if (main) return true;
    Engine::Debug::LogError(Text::Format("[NET] PacketHandler is not initialized: {0} of {1} lost", what, EnumName(pNo)));
    return false;
}

void PacketHandler::Regest(PROTOCOL_TYPE pNo, std::shared_ptr<Net::PacketAction::IAction> action) {
    if (Table("registration", pNo)) main->RegestListener(pNo, std::move(action));
}

void PacketHandler::PacketRegist(PROTOCOL_TYPE pNo, UI ui, std::function<void()> callback, std::uint64_t owner) {
    auto action = std::make_shared<Net::PacketAction::PageAction<>>(EnumName(ui), std::move(callback));
    action->owner = owner;
    Regest(pNo, std::move(action));
}

void PacketHandler::PacketRegistBody(PROTOCOL_TYPE pNo, UI ui, std::function<void(const std::any&)> callback,
                                     std::uint64_t owner) {
    auto action = std::make_shared<Net::PacketAction::BodyAction>(EnumName(ui), std::move(callback));
    action->owner = owner;
    Regest(pNo, std::move(action));
}

void PacketHandler::PacketDelete(PROTOCOL_TYPE pNo, UI ui) {
    // Silent without a table, unlike registration: there is no page to remove and nothing is lost.
    if (main) main->DeleteListener(pNo, EnumName(ui));
}

void PacketHandler::PacketDelete(PROTOCOL_TYPE pNo, UI ui, std::uint64_t owner) {
    if (main) main->DeleteListener(pNo, EnumName(ui), owner);
}

// The check comes first, so main is not touched when it is null.
bool PacketHandler::PacketAction(PROTOCOL_TYPE pNo) { return Table("notification", pNo) && main->Exec(pNo); }

}  // namespace Net
