#pragma once

#include "engine/log/Exception.h"

#include <source_location>
#include <string>

// A design table that cannot be read as its columns say: a missing or malformed cell, an
// unknown enumeration name, a duplicate key. It ends the table's load and the whole registry load.
class TableLoadError : public Engine::FormatException {
public:
    [[gnu::always_inline]] explicit TableLoadError(std::string message,
                                                   std::source_location where = std::source_location::current())
        : Engine::FormatException(std::move(message), where) {}
};
