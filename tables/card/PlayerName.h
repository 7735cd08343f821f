#pragma once

#include "tables/card/StringPlayerTBL.h"

#include <cstddef>
#include <cstdint>
#include <string>

// A reference to a player's name: the player-string id and the kind of name it stands for.
// Resolving never fails: a name the string table lacks shows as the id's digits.
struct PlayerName {
    PlayerName() = default;
    PlayerName(std::int32_t stringTID, StringPlayerType nameType) : stringTID(stringTID), nameType(nameType) {}

    // In the name language.
    std::string GetString() const { return GetString(nameType); }
    std::string GetString(StringPlayerType type) const;
    // The hash of the lower-cased name text, so names that differ only in case collide.
    std::size_t GetHashCode() const;

    std::int32_t stringTID = 0;
    StringPlayerType nameType = StringPlayerType::FullName;
};
