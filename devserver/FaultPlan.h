#pragma once

#include "devserver/HandlerRegistry.h"
#include "base/net/PROTOCOL_TYPE.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace DevServer {

// Faults the end-to-end tests set on vesk-devserver's command line, to see the client and the
// store through a server that dies at a chosen moment or sends a damaged answer. All off by
// default, and only the command line sets them: nothing a client sends can reach them.
struct FaultPlan {
    enum class Kill { None, BeforeCommit, AfterCommit };

    // Empty when the name is a game-server request (an answer for the cut); otherwise what is
    // wrong. One kill at a time.
    std::string SetKill(Kill when, std::string_view requestName);
    std::string SetCut(std::string_view answerName);

    bool Any() const { return kill != Kill::None || cutAnswer.has_value(); }
    // What is set, for the warning the server logs when it starts.
    std::string Describe() const;
    // The registry with the named handlers wrapped in their faults. A named request without a
    // handler is logged and left alone.
    HandlerRegistry Apply(HandlerRegistry handlers) const;

    Kill kill = Kill::None;
    Net::PROTOCOL_TYPE killRequest = Net::PROTOCOL_TYPE::PROTOCOL_BEGIN;
    // Sent with the first half of its body.
    std::optional<Net::PROTOCOL_TYPE> cutAnswer;
    // How the process dies; by default SIGKILL to itself, so nothing is flushed or closed. Tests
    // pass one that throws.
    std::function<void(const std::string& why)> die;
};

}  // namespace DevServer
