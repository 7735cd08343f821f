#pragma once

#include "devserver/LocalServer.h"

#include <string>
#include <vector>

namespace DevServer {

// The command line of `vesk-devserver`.
struct DevServerCommand {
    static const char* HelpText();
    // Empty when the arguments were understood; otherwise what was wrong. Folders not given
    // default to the source tree's (data/server, the database beside the working folder).
    static std::string Parse(const std::vector<std::string>& args, LocalServerOptions& options, bool& help);
    // The warning for a listen address other than loopback: everything travels in clear.
    static std::string ListenWarning(const std::string& listen);
};

}  // namespace DevServer
