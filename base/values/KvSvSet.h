#pragma once

#include <string_view>

namespace Vesk {

// The refusal report shared by the KvSv holders.
class KvSvSet {
public:
    // Logs the message as an error, asks for a pause (only a development run stops), answers false.
    static bool LogBreak(std::string_view message);
};

}  // namespace Vesk
