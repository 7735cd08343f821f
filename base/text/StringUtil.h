#pragma once

#include "base/Format.h"
#include "base/text/Utf16.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The original runtime's string functions that the game's code relies on, over UTF-8 texts.
// All comparisons and searches are ordinal. Indexes and lengths are in UTF-16 units (base/text/Utf16.h).
// Case mapping is the invariant one for ASCII, Latin-1, Latin Extended-A, Greek, Cyrillic and
// full-width Latin letters; other characters (Hangul, Han) have no case and stay as they are.
namespace Text {

enum class SplitOptions { None = 0, RemoveEmptyEntries = 1 };

// Empty entries are kept unless asked otherwise: "1,,3" split at ',' gives "1", "" and "3".
std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options = SplitOptions::None);
// Split at every occurrence of the whole separator text (an empty separator does not split).
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               SplitOptions options = SplitOptions::None);
// Split at any of the characters of `separators`.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators,
                                  SplitOptions options = SplitOptions::None);
// Views into `text`, which must outlive them.
std::vector<std::string_view> SplitView(std::string_view text, char separator);

bool IsWhiteSpace(char32_t codePoint);
bool IsNullOrWhiteSpace(std::string_view text);

std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
// Trims every character of `trimChars` (any characters, not only ASCII).
std::string Trim(std::string_view text, std::string_view trimChars);
std::string TrimStart(std::string_view text, std::string_view trimChars);
std::string TrimEnd(std::string_view text, std::string_view trimChars);

char32_t ToUpper(char32_t codePoint);
char32_t ToLower(char32_t codePoint);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
int CompareIgnoreCase(std::string_view a, std::string_view b);  // <0, 0 or >0

// An empty `from` leaves the text as it is, after an error log.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string Replace(std::string_view text, char from, char to);

bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
bool Contains(std::string_view text, std::string_view value);
bool Contains(std::string_view text, char value);

int IndexOf(std::string_view text, std::string_view value, int startIndex = 0);
int IndexOf(std::string_view text, char value, int startIndex = 0);
int LastIndexOf(std::string_view text, std::string_view value);
std::string Substring(std::string_view text, int start);
std::string Substring(std::string_view text, int start, int length);

// Pads to `totalWidth` UTF-16 units.
std::string PadLeft(std::string_view text, int totalWidth, char pad = ' ');
std::string PadRight(std::string_view text, int totalWidth, char pad = ' ');

// Items are texts, or values written as their default text (Text::ToString; a null char* is empty).
template <class Range>
std::string Join(std::string_view separator, const Range& items) {
    std::string out;
    bool first = true;
    for (const auto& item : items) {
        if (!first) out += separator;
        first = false;
        using Item = std::remove_cvref_t<decltype(item)>;
        if constexpr (std::is_convertible_v<const Item&, std::string_view> && !std::is_pointer_v<Item>) {
            out += std::string_view(item);
        } else {
            out += Text::ToString(item);
        }
    }
    return out;
}

}  // namespace Text
