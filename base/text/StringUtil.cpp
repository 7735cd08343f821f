/*
 * Splits, trims, case-maps, compares, replaces and pads UTF-8 texts. Work on single characters
 * goes through DecodeUtf8, while separators and search values are matched as bytes, which is
 * enough because valid UTF-8 never hides one character inside another. Index and cut functions
 * hand over to the UTF-16 functions, so their positions are units and not bytes. No state is kept
 * between calls, and nearly all results are fresh strings; SplitView alone returns views into its
 * input.
 */
#include "base/text/StringUtil.h"

#include "engine/log/Debug.h"

#include <algorithm>

namespace Text {

namespace {

// The splitters that return strings pass each piece through here, so the rule for empty entries
// sits in one place. It uses emplace_back because std::string converts from a string_view only
// explicitly.
template <class Out, class Piece>
void Keep(std::vector<Out>& out, Piece piece, SplitOptions options) {
    if (options == SplitOptions::RemoveEmptyEntries && piece.empty()) return;
    out.emplace_back(piece);
}

// Decoded form of a character set for InSet. Invalid bytes in the set become U+FFFD, which then
// matches any invalid sequence in the searched text too.
std::vector<char32_t> CodePoints(std::string_view text) {
    std::vector<char32_t> out;
    for (std::size_t pos = 0; pos < text.size();) out.push_back(DecodeUtf8(text, pos));
    return out;
}

// Drops leading (`start`) and/or trailing (`end`) code points that `drop` accepts.
template <class Drop>
std::string TrimWith(std::string_view text, bool start, bool end, Drop drop) {
    // Decoding only runs forward, so one pass finds both ends. For " a b " with blanks dropped,
    // firstKept is 1 and afterLastKept is 4, giving "a b"; the inner blank stays because the later
    // "b" moves the end past it.
    std::size_t firstKept = 0, afterLastKept = 0;
    bool any = false;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t at = pos;
        if (drop(DecodeUtf8(text, pos))) continue;
        if (!any) firstKept = at;
        any = true;
        afterLastKept = pos;
    }
    // A text made up of dropped characters only is empty after a trim on either side.
    if (!any) return {};
    const std::size_t from = start ? firstKept : 0;
    const std::size_t to = end ? afterLastKept : text.size();
    return std::string(text.substr(from, to - from));
}

bool InSet(const std::vector<char32_t>& set, char32_t cp) {
    return std::find(set.begin(), set.end(), cp) != set.end();
}

// Simple one-to-one case pairs: {first upper, last upper, offset to lower}.
struct CaseRange {
    char32_t first;
    char32_t last;
    char32_t toLower;
};
// The gaps matter: 0xD7 and 0xF7 are the multiplication and division signs, not a case pair, and
// 0x3A2 is no letter, while 0x3A2 + 32 is the final sigma that ToUpper handles by itself.
constexpr CaseRange UpperRanges[] = {
    {0x41, 0x5A, 32},        {0xC0, 0xD6, 32},     {0xD8, 0xDE, 32},     {0x391, 0x3A1, 32},
    {0x3A3, 0x3AB, 32},      {0x410, 0x42F, 32},   {0x400, 0x40F, 80},   {0xFF21, 0xFF3A, 32},
};

// Latin Extended-A alternates upper (even or odd) and lower within these blocks.
struct AltRange {
    char32_t first;
    char32_t last;  // last lower-case letter of the block
};
// Each block starts with an upper-case letter, so the distance from `first` tells the case, not
// the parity of the code point: 0x139 is upper although odd. Code points between the blocks, such
// as 0x130, 0x131, 0x138 and 0x149, have no partner one step away.
constexpr AltRange AlternatingRanges[] = {
    {0x100, 0x12F}, {0x132, 0x137}, {0x139, 0x148}, {0x14A, 0x177}, {0x179, 0x17E},
};

std::string MapCase(std::string_view text, char32_t (*map)(char32_t)) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const auto b = static_cast<unsigned char>(text[pos]);
        // ASCII skips the decoder. The cast to char loses nothing, as both case maps keep ASCII
        // input within ASCII.
        if (b < 0x80) {
            out += static_cast<char>(map(b));
            ++pos;
            continue;
        }
        const std::size_t at = pos;
        const char32_t cp = DecodeUtf8(text, pos);
        const char32_t mapped = map(cp);
        if (mapped == cp) {
            out.append(text.substr(at, pos - at));  // keep the bytes, invalid ones included
        } else {
            AppendUtf8(out, mapped);
        }
    }
    return out;
}

}  // namespace

// A text with n separators has n + 1 pieces before filtering, so an empty text gives one empty
// entry, or no entry with RemoveEmptyEntries.
std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options) {
    std::vector<std::string> out;
    for (std::string_view piece : SplitView(text, separator)) Keep(out, piece, options);
    return out;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, SplitOptions options) {
    std::vector<std::string> out;
    // An empty separator would be found at `start` again and again without moving on, so the loop
    // below would never end.
    if (separator.empty()) {
        Keep(out, text, options);
        return out;
    }
    std::size_t start = 0;
    // Matches do not overlap, as the search resumes after the whole separator: "aaa" split at "aa"
    // gives "" and "a".
    for (std::size_t found; (found = text.find(separator, start)) != std::string_view::npos;) {
        Keep(out, text.substr(start, found - start), options);
        start = found + separator.size();
    }
    Keep(out, text.substr(start), options);
    return out;
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, SplitOptions options) {
    const std::vector<char32_t> set = CodePoints(separators);
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t at = pos;
        // Decoding moves `pos` past the separator while `at` keeps its first byte, so a separator
        // of several bytes is dropped whole. With no separators the set is empty and the text
        // stays in one piece.
        if (InSet(set, DecodeUtf8(text, pos))) {
            Keep(out, text.substr(start, at - start), options);
            start = pos;
        }
    }
    Keep(out, text.substr(start), options);
    return out;
}

// A byte search suits an ASCII separator, since the bytes of longer characters are all 0x80 or
// above. The piece after the last separator is added even when empty, so the result has at least
// one view.
std::vector<std::string_view> SplitView(std::string_view text, char separator) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (std::size_t found; (found = text.find(separator, start)) != std::string_view::npos;) {
        out.push_back(text.substr(start, found - start));
        start = found + 1;
    }
    out.push_back(text.substr(start));
    return out;
}

bool IsWhiteSpace(char32_t cp) {
    return cp == 0x20 || (cp >= 0x09 && cp <= 0x0D) || cp == 0x85 || cp == 0xA0 || cp == 0x1680 ||
           (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F ||
           cp == 0x3000;
}

// An empty view, including one without data, skips the loop and counts as blank. Invalid bytes
// decode to U+FFFD, which is not a blank, so they give false.
bool IsNullOrWhiteSpace(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        if (!IsWhiteSpace(DecodeUtf8(text, pos))) return false;
    }
    return true;
}

std::string Trim(std::string_view text) { return TrimWith(text, true, true, IsWhiteSpace); }
std::string TrimStart(std::string_view text) { return TrimWith(text, true, false, IsWhiteSpace); }
std::string TrimEnd(std::string_view text) { return TrimWith(text, false, true, IsWhiteSpace); }

// Only the given characters are trimmed: blanks stay unless listed, and an empty `trimChars`
// removes nothing.
std::string Trim(std::string_view text, std::string_view trimChars) {
    const auto set = CodePoints(trimChars);
    return TrimWith(text, true, true, [&](char32_t cp) { return InSet(set, cp); });
}
std::string TrimStart(std::string_view text, std::string_view trimChars) {
    const auto set = CodePoints(trimChars);
    return TrimWith(text, true, false, [&](char32_t cp) { return InSet(set, cp); });
}
std::string TrimEnd(std::string_view text, std::string_view trimChars) {
    const auto set = CodePoints(trimChars);
    return TrimWith(text, false, true, [&](char32_t cp) { return InSet(set, cp); });
}

// Code points outside the tables come back unchanged, lower-case letters among them. In an
// alternating block an even distance means upper case: 0x139 becomes 0x13A, while 0x13A is at
// distance 1 and stays.
char32_t ToLower(char32_t cp) {
    if (cp < 0x80) return (cp >= 'A' && cp <= 'Z') ? cp + 32 : cp;
    for (const CaseRange& r : UpperRanges) {
        if (cp >= r.first && cp <= r.last) return cp + r.toLower;
    }
    for (const AltRange& r : AlternatingRanges) {
        if (cp >= r.first && cp <= r.last && (cp - r.first) % 2 == 0) return cp + 1;
    }
    // This pair lies across two blocks, so no table row can express it; ToUpper has the reverse.
    if (cp == 0x178) return 0xFF;
    return cp;
}

char32_t ToUpper(char32_t cp) {
    if (cp < 0x80) return (cp >= 'a' && cp <= 'z') ? cp - 32 : cp;
    // Both small sigmas, 0x3C2 and 0x3C3, share the capital 0x3A3, so they compare equal without
    // case. Going back through ToLower gives 0x3C3, so the final form is not restored.
    if (cp == 0x3C2) return 0x3A3;  // final sigma
    if (cp == 0xFF) return 0x178;
    for (const CaseRange& r : UpperRanges) {
        if (cp >= r.first + r.toLower && cp <= r.last + r.toLower) return cp - r.toLower;
    }
    for (const AltRange& r : AlternatingRanges) {
        if (cp > r.first && cp <= r.last && (cp - r.first) % 2 == 1) return cp - 1;
    }
    return cp;
}

std::string ToUpper(std::string_view text) { return MapCase(text, static_cast<char32_t (*)(char32_t)>(ToUpper)); }
std::string ToLower(std::string_view text) { return MapCase(text, static_cast<char32_t (*)(char32_t)>(ToLower)); }

// Orders by the code points of the upper-case forms, not by any language's alphabet: "a" sorts
// before "_" because 'A' is 0x41 and '_' is 0x5F. Each text has its own byte position, as
// characters compared with each other may differ in byte length.
int CompareIgnoreCase(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t ca = ToUpper(DecodeUtf8(a, i));
        const char32_t cb = ToUpper(DecodeUtf8(b, j));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    // When one text is the start of the other, the shorter sorts first.
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return CompareIgnoreCase(a, b) == 0; }

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` would match at the same place forever while `out` kept growing.
    if (from.empty()) {
        Engine::Debug::LogError("Replace: the text to replace is empty (in \"" + std::string(text) + "\")");
        return std::string(text);
    }
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    // The search goes on in the source text, never in the inserted text, so replacing "a" with
    // "aa" doubles each "a" once and ends.
    for (std::size_t found; (found = text.find(from, start)) != std::string_view::npos;) {
        out.append(text.substr(start, found - start));
        out.append(to);
        start = found + from.size();
    }
    out.append(text.substr(start));
    return out;
}

std::string Replace(std::string_view text, char from, char to) {
    std::string out(text);
    std::replace(out.begin(), out.end(), from, to);
    return out;
}

// An empty prefix, suffix or searched text counts as present in these tests.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
bool EndsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }
bool Contains(std::string_view text, std::string_view value) { return text.find(value) != std::string_view::npos; }
bool Contains(std::string_view text, char value) { return text.find(value) != std::string_view::npos; }

int IndexOf(std::string_view text, std::string_view value, int startIndex) {
    return Utf16IndexOf(text, value, startIndex);
}
// The view covers the parameter itself, which lives until the call returns. The length 1 is passed
// because a lone char has no terminator.
int IndexOf(std::string_view text, char value, int startIndex) {
    return Utf16IndexOf(text, std::string_view(&value, 1), startIndex);
}
int LastIndexOf(std::string_view text, std::string_view value) { return Utf16LastIndexOf(text, value); }

std::string Substring(std::string_view text, int start) { return Utf16Substring(text, start); }
std::string Substring(std::string_view text, int start, int length) { return Utf16Substring(text, start, length); }

std::string PadLeft(std::string_view text, int totalWidth, char pad) {
    const int missing = totalWidth - Utf16Length(text);
    std::string out;
    // A negative count cast to size_t would be huge, hence the test. A Hangul text of two
    // syllables has 2 units in 6 bytes, so width 5 adds 3 pads; a text already wide enough is
    // never cut.
    if (missing > 0) out.assign(static_cast<std::size_t>(missing), pad);
    out.append(text);
    return out;
}

std::string PadRight(std::string_view text, int totalWidth, char pad) {
    const int missing = totalWidth - Utf16Length(text);
    std::string out(text);
    if (missing > 0) out.append(static_cast<std::size_t>(missing), pad);
    return out;
}

}  // namespace Text
