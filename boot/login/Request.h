#pragma once

#include "engine/platform/StallLimit.h"
#include "engine/task/Task.h"

#include <functional>
#include <string>
#include <string_view>

namespace www {

// The outcome of a configuration file load: the text, or the error text.
struct Result {
    bool isOk = false;
    std::string resultStr;
};

// Loads of configuration files, each a task that the caller starts on its own object (so it
// ends with that object) and that calls back exactly once when it runs to its end.
class Request {
public:
    using Callback = std::function<void(const Result& result)>;

    // An HTTP GET of the address; logs "LoadRemoteUri : {0}" first. A server that sends nothing
    // for the stall limit ends it with the error text.
    static Engine::Task LoadRemoteUri(std::string uri, Callback callback, Engine::StallLimit stall = {});
    // The built-in text resource at the path.
    static Engine::Task LoadLocalUri(std::string uri, Callback callback);

    // One path segment with everything but the unreserved characters percent-encoded.
    static std::string EscapeSegment(std::string_view segment);
};

}  // namespace www
