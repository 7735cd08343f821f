/*
 * Checks and stores the test faults, then builds them into the handler registry. SetKill and
 * SetCut check a name and record it; Apply later replaces the affected handlers with wrappers that
 * run the original first and then kill the process or shorten the answer. With no fault set, Apply
 * returns the registry as it came.
 */
#include "devserver/FaultPlan.h"

#include "base/EnumNames.h"
#include "devserver/MessageNumber.h"
#include "engine/log/Debug.h"

#include <csignal>

namespace DevServer {

namespace {

using Net::PROTOCOL_TYPE;

// Only a member's own name: EnumParse also takes numbers, which would hide a typing slip.
std::optional<PROTOCOL_TYPE> Named(std::string_view name, char kind) {
    const std::optional<PROTOCOL_TYPE> type = EnumParse<PROTOCOL_TYPE>(name);
    // The member's name must equal the input, which refuses a number that parsed. The size test
    // has to come before the first two characters are indexed.
    if (!type || EnumName(*type) != name || name.size() < 2 || name[0] != kind || name[1] != '_') return std::nullopt;
    return type;
}

void KillProcess(const std::string& why) {
    // Logged first, since SIGKILL can't be caught and nothing after it runs.
    Engine::Debug::LogWarning("[DevServer] fault: killed " + why);
    std::raise(SIGKILL);
}

std::string KillText(FaultPlan::Kill kill, PROTOCOL_TYPE request) {
    return std::string(kill == FaultPlan::Kill::BeforeCommit ? "before " : "after ") + "the commit of " +
           std::string(EnumName(request));
}

}  // namespace

std::string FaultPlan::SetKill(Kill when, std::string_view requestName) {
    const auto type = Named(requestName, 'R');
    if (!type) return "'" + std::string(requestName) + "' is not a game-server request (R_...)";
    if (kill != Kill::None) return "only one kill fault at a time";
    kill = when;
    killRequest = *type;
    return {};
}

std::string FaultPlan::SetCut(std::string_view answerName) {
    const auto type = Named(answerName, 'A');
    if (!type) return "'" + std::string(answerName) + "' is not a game-server answer (A_...)";
    cutAnswer = *type;
    return {};
}

std::string FaultPlan::Describe() const {
    std::string text;
    if (kill != Kill::None) text = "the process kills itself " + KillText(kill, killRequest);
    if (cutAnswer) {
        if (!text.empty()) text += "; ";
        text += std::string(EnumName(*cutAnswer)) + " is sent with half its body";
    }
    return text;
}

HandlerRegistry FaultPlan::Apply(HandlerRegistry handlers) const {
    const auto dying = die ? die : std::function<void(const std::string&)>(KillProcess);
    const auto wrap = [&handlers](PROTOCOL_TYPE request, const std::function<void(HandlerCall&, const Handler&)>& fault) {
        const Handler* found = handlers.Find(Number(request));
        if (!found) {
            Engine::Debug::LogError("[DevServer] fault: no handler of " + std::string(EnumName(request)) + " to set it on");
            return;
        }
        // The wrapper owns a copy of the old handler, because Add stores the wrapper under that
        // same number.
        handlers.Add(Number(request), [inner = *found, fault](HandlerCall& call) { fault(call, inner); });
    };
    if (kill != Kill::None) {
        const std::string why = KillText(kill, killRequest);
        const bool before = kill == Kill::BeforeCommit;
        wrap(killRequest, [dying, why, before](HandlerCall& call, const Handler& inner) {
            inner(call);
            // The handler's statements are in the open transaction: dying now loses them.
            if (before) return dying(why);
            // Left to the hook that runs after the commit, so the request's changes are kept while
            // the client gets no answer.
            call.afterCommit = [dying, why] { dying(why); };
        });
    }
    if (cutAnswer) {
        const auto answer = Number(*cutAnswer);
        // The request is looked up at the number just below its answer's, so this relies on the
        // two being neighbours in the protocol.
        wrap(static_cast<PROTOCOL_TYPE>(answer - 1), [answer](HandlerCall& call, const Handler& inner) {
            inner(call);
            // A handler may queue several messages, and only the named answer is cut. The half
            // rounds down: 7 bytes become 3.
            for (OutMessage& message : call.outgoing)
                if (message.packetType == answer) message.body.resize(message.body.size() / 2);
        });
    }
    return handlers;
}

}  // namespace DevServer
