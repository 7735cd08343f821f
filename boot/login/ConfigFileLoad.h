#pragma once

#include "boot/login/Request.h"
#include "engine/object/MonoBehaviour.h"

#include <functional>
#include <string>
#include <string_view>

// How the notices read a remote configuration file (market links, maintenance notice): from
// the built-in resources with a local configuration, else over HTTP, as a task of the notice.
// A file name must be a plain name; its URL segment is escaped. Failures become 2 s toasts:
// the result's text, or "format error : {0}" with the file name.
class ConfigFileLoad {
public:
    // The remote address given the escaped file name.
    using RemoteAddress = std::function<std::string(const std::string& escapedName)>;
    // Reads the text into the notice's record; false when it yields none.
    using Reader = std::function<bool(const std::string& text)>;

    // Starts the load on the host; false (logged, toasted) when the name is not plain.
    static bool Start(Engine::MonoBehaviour* host, const std::string& fileName, std::string_view localFolder,
                      const RemoteAddress& remote, Reader reader);
    static void FormatError(const std::string& fileName);
};
