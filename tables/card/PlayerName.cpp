/*
 * Resolves the stored id to text through the shared string lookup; the hash is taken from that
 * text, not the id.
 */
#include "tables/card/PlayerName.h"

#include "tables/Utility.h"

#include <cctype>
#include <functional>

std::string PlayerName::GetString(StringPlayerType type) const { return Manage::Utility::GetPlayerString(stringTID, type); }

std::size_t PlayerName::GetHashCode() const {
    std::string text = GetString();
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return std::hash<std::string>{}(text);
}
