/*
 * Hands a command to the bound transport, or refuses it when none is bound, and passes answers to
 * onAnswer's listeners.
 */
#include "net/requests/CheatPacket.h"

#include "engine/log/Debug.h"

namespace Net {

Result CheatPacket::OnSend_R_CHEAT(const std::string& text) {
    if (!transport) {
        Engine::Debug::LogError("[NET] R_CHEAT not sent: no game-server connection");
        return Result::Failed;
    }
    return transport(text);
}

void CheatPacket::OnRecv_A_CHEAT(const std::string& text) { onAnswer.Invoke(text); }

}  // namespace Net
