/*
 * Stores, removes and runs the callbacks of the screens, keyed by answer number and then by UI
 * name. Registering finds or makes the Packet of the number and puts a page in it; Exec finds that
 * Packet and walks its pages. A callback may register, delete or clear during the walk, so shared
 * pointers keep the Packet and its actions alive until it ends.
 */
#include "net/answers/PacketAction.h"

#include <vector>

namespace Net {

bool PacketAction::UIPage::Exec() const {
    if (!act) return false;
    act->Action();
    return true;
}

bool PacketAction::UIPage::Exec(const std::any& value) const {
    if (!act) return false;
    act->Action(value);
    return true;
}

void PacketAction::Packet::AppendPage(UIPage page) {
    auto it = dicPage.find(page.uiName);
    if (it != dicPage.end()) {
        it->second.act = std::move(page.act);
        return;
    }
    // The key is copied first, because moving the page takes its uiName along.
    std::string name = page.uiName;
    dicPage.try_emplace(std::move(name), std::move(page));
}

bool PacketAction::Packet::PopPage(const std::string& uiName) { return dicPage.erase(uiName) > 0; }

bool PacketAction::Packet::PopPage(const std::string& uiName, const IAction* act) {
    auto it = dicPage.find(uiName);
    if (it == dicPage.end() || it->second.act.get() != act) return false;
    dicPage.erase(it);
    return true;
}

template <class Run>
void PacketAction::Packet::Walk(const Run& run) const {
    // The actions are kept alive by the snapshot, so a callback may remove its own page.
    std::vector<std::pair<std::string, std::shared_ptr<IAction>>> snapshot;
    snapshot.reserve(dicPage.size());
    for (const auto& [name, page] : dicPage) snapshot.emplace_back(name, page.act);
    for (const auto& [name, act] : snapshot) {
        auto it = dicPage.find(name);
        // Looked up afresh for each page, as an earlier callback may have changed the table and
        // left older iterators invalid.
        if (it == dicPage.end() || it->second.act != act) continue;
        run(UIPage(name, act));
    }
}

bool PacketAction::Packet::Exec() const {
    Walk([](const UIPage& page) { page.Exec(); });
    return true;
}

bool PacketAction::Packet::Exec(const std::any& value) const {
    Walk([&value](const UIPage& page) { page.Exec(value); });
    return true;
}

bool PacketAction::RegestListener(PROTOCOL_TYPE pNo, std::shared_ptr<IAction> action) {
    std::shared_ptr<Packet>& packet = dicData[pNo];
    if (!packet) packet = std::make_shared<Packet>(pNo);
    // Read before the action is moved into the page below.
    std::string name = action ? action->uiName() : std::string();
    packet->AppendPage(UIPage(std::move(name), std::move(action)));
    return true;
}

// Looks without inserting, so asking for an unknown number leaves no empty Packet behind.
PacketAction::Packet* PacketAction::FindListenr(PROTOCOL_TYPE pNo) {
    auto it = dicData.find(pNo);
    return it == dicData.end() ? nullptr : it->second.get();
}

bool PacketAction::DeleteListener(PROTOCOL_TYPE pNo, const std::string& uiName) {
    Packet* packet = FindListenr(pNo);
    return packet && packet->PopPage(uiName);
}

bool PacketAction::DeleteListener(PROTOCOL_TYPE pNo, const std::string& uiName, std::uint64_t owner) {
    Packet* packet = FindListenr(pNo);
    if (!packet) return false;
    auto it = packet->dicPage.find(uiName);
    if (it == packet->dicPage.end() || !it->second.act || it->second.act->owner != owner) return false;
    return packet->PopPage(uiName, it->second.act.get());
}

bool PacketAction::Exec(PROTOCOL_TYPE pNo) {
    auto it = dicData.find(pNo);
    if (it == dicData.end()) return false;
    const std::shared_ptr<Packet> packet = it->second;
    // True once the number has a Packet, even if its last page has been removed since.
    return packet->Exec();
}

bool PacketAction::Exec(PROTOCOL_TYPE pNo, const std::any& value) {
    auto it = dicData.find(pNo);
    if (it == dicData.end()) return false;
    const std::shared_ptr<Packet> packet = it->second;
    return packet->Exec(value);
}

}  // namespace Net
