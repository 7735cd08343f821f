#pragma once

#include "base/Singleton.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PROTOCOL_TYPE_AX.h"
#include "base/net/PacketRead.h"
#include "tables/server/Result.h"

#include <functional>
#include <map>

namespace Net {

// The answers of the features that live outside one scene: each runs its codec, then on success
// shows its confirmation, refreshes the top bar and notifies the pages registered for it, and
// on failure shows one toast and logs one error. Holds nothing from one answer to the next.
class DataGlobalProtocol : public Singleton<DataGlobalProtocol> {
public:
    void OnRecvMessage(PROTOCOL_TYPE type, PacketRead& reader);
    void OnRecvMessage(PROTOCOL_TYPE_AX type, PacketRead& reader);
    void OnRecv_UnknownProtocolAx(PROTOCOL_TYPE_AX type);

    // Handed to the making effect: the pages of the making answer run when it has played.
    static void StuffMakingRefreshUI();

    // The failure reaction: a 2 s toast of the result and "#Network : OnRecv_{0} Error {1}".
    static void OnFailed(const Result& result);

protected:
    DataGlobalProtocol();

private:
    using Reaction = std::function<void(PacketRead&)>;

    void AddTeam();
    void AddPlayer();
    void AddRoster();
    void AddItems();
    void AddMail();

    std::map<PROTOCOL_TYPE, Reaction> reactions_;
};

}  // namespace Net
