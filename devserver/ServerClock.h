#pragma once

#include <memory>

namespace DevServer {

// The time the listeners' deadlines are measured on, in seconds from an arbitrary start. The
// steady clock serves; tests hand in one they move by hand, so time-outs are driven, not waited for.
// Read from the server's own threads, so an implementation must be safe to read from any thread.
class ServerClock {
public:
    virtual ~ServerClock() = default;
    virtual double Now() const = 0;

    static std::shared_ptr<const ServerClock> Steady();
};

}  // namespace DevServer
