#pragma once

#include "engine/object/Event.h"
#include "tables/server/Result.h"

#include <functional>
#include <string>

namespace Net {

// The developer console's road to the game server: R_CHEAT out with the command line, and the
// text of an accepted command back from A_CHEAT. The process-wide network manager binds
// `transport` to the codec when it is initialised; before that a send is refused with Failed
// and logged. The answer's dispatch calls OnRecv_A_CHEAT.
class CheatPacket {
public:
    static Result OnSend_R_CHEAT(const std::string& text);
    // The text of a successful A_CHEAT, handed to the registered pages.
    static void OnRecv_A_CHEAT(const std::string& text);

    // Queues message 10000 with the text as its only field; answers the send's result.
    static inline std::function<Result(const std::string& text)> transport;
    static inline Engine::Event<const std::string&> onAnswer;
};

}  // namespace Net
