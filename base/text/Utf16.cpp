/*
 * Counts, cuts and searches UTF-8 texts by UTF-16 unit, and converts between the two encodings.
 * DecodeUtf8 is the base: the functions that count units walk the text through it, so they agree
 * on how invalid bytes are counted. Searches run on bytes and then translate the found offset into
 * units by counting the prefix. Nothing is cached, so each index lookup costs a walk from the
 * start of the text.
 */
#include "base/text/Utf16.h"

#include "engine/log/Debug.h"

#include <algorithm>

namespace Text {

namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(unsigned char b, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return b >= low && b <= high;
}

int UnitsOf(char32_t cp) { return cp >= 0x10000 ? 2 : 1; }

// Both halves need a code point from 0x10000 up. For U+1F600 the remainder is 0xF600: its upper
// bits 0x3D give 0xD83D, its low ten bits 0x200 give 0xDE00.
char16_t HighSurrogate(char32_t cp) { return static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)); }
char16_t LowSurrogate(char32_t cp) { return static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)); }

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

void LogRange(const char* what, std::string_view text, int a, int b) {
    Engine::Debug::LogError(std::string(what) + ": index " + std::to_string(a) + ", count " + std::to_string(b) +
                            " out of range for a text of " + std::to_string(Utf16Length(text)) + " units: \"" +
                            std::string(text) + "\"");
}

}  // namespace

// `pos` moves at least one byte on every path, which the loops of the callers rely on to end.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char b0 = byte(pos);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int extra = 0;
    unsigned char low = 0x80, high = 0xBF;  // bounds of the first continuation byte
    char32_t cp = 0;
    // Two-byte leads start at 0xC2 because 0xC0 and 0xC1 could only write ASCII in an overlong
    // form.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        extra = 2;
        cp = b0 & 0x0F;
        if (b0 == 0xE0) low = 0xA0;   // overlong
        if (b0 == 0xED) high = 0x9F;  // surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        extra = 3;
        cp = b0 & 0x07;
        if (b0 == 0xF0) low = 0x90;   // overlong
        if (b0 == 0xF4) high = 0x8F;  // above U+10FFFF
    } else {
        // Stray continuation bytes, 0xC0, 0xC1 and 0xF5 to 0xFF cannot start a character; each is
        // replaced by itself.
        ++pos;
        return Replacement;
    }
    std::size_t i = pos + 1;
    for (int k = 0; k < extra; ++k, ++i) {
        const bool ok = i < text.size() && (k == 0 ? IsContinuation(byte(i), low, high) : IsContinuation(byte(i)));
        if (!ok) {
            // The byte that broke the sequence is not consumed, so it is decoded next: E2 82 41
            // gives one U+FFFD and then "A".
            pos = i;  // the maximal invalid prefix is one replacement
            return Replacement;
        }
        cp = (cp << 6) | (byte(i) & 0x3F);
    }
    pos = i;
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    // Replaced before the length is chosen, so surrogates and too large values come out as the
    // three bytes of U+FFFD.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = Replacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

int Utf16Length(std::string_view text) {
    int units = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        if (static_cast<unsigned char>(text[pos]) < 0x80) {
            ++pos;
            ++units;
            continue;
        }
        units += UnitsOf(DecodeUtf8(text, pos));
    }
    return units;
}

// A negative index gives offset 0, as the loop does not run.
std::size_t Utf8OffsetOfUtf16Index(std::string_view text, int index) {
    int unit = 0;
    std::size_t pos = 0;
    while (pos < text.size() && unit < index) unit += UnitsOf(DecodeUtf8(text, pos));
    return pos;
}

// `offset` should be the start of a character: one cut in the middle leaves an incomplete sequence
// in the prefix, which counts as one unit.
int Utf16IndexOfUtf8Offset(std::string_view text, std::size_t offset) {
    return Utf16Length(text.substr(0, std::min(offset, text.size())));
}

std::string Utf16Substring(std::string_view text, int start, int length) {
    const int total = Utf16Length(text);
    // Comparing with `total - start` avoids the overflow that `start + length` could have; the
    // earlier tests already ensure that `start` lies in 0 to `total`.
    if (start < 0 || length < 0 || start > total || length > total - start) {
        LogRange("Substring", text, start, length);
        // `start` is clamped first because the bound of `length` depends on it: with 5 units,
        // start 3 and length 10 give length 2.
        start = std::clamp(start, 0, total);
        length = std::clamp(length, 0, total - start);
    }
    if (length == 0) return {};
    // In ASCII one unit is one byte, so the unit positions serve as byte offsets.
    if (IsAscii(text)) return std::string(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length)));

    const int end = start + length;
    std::string out;
    int unit = 0;
    for (std::size_t pos = 0; pos < text.size() && unit < end;) {
        const std::size_t begin = pos;
        const char32_t cp = DecodeUtf8(text, pos);
        const int next = unit + UnitsOf(cp);
        // The character covers units `unit` to `next - 1` and is wanted once it reaches past
        // `start`. For an emoji at units 0 and 1, start 1 and length 1 take only its second half,
        // so U+FFFD is written.
        if (next > start) {
            const bool halfPair = unit < start || next > end;
            // Invalid bytes also decode to Replacement and are written as a proper U+FFFD, not
            // copied.
            if (halfPair || cp == Replacement) {
                AppendUtf8(out, Replacement);
            } else {
                out.append(text.substr(begin, pos - begin));
            }
        }
        unit = next;
    }
    return out;
}

std::string Utf16Substring(std::string_view text, int start) {
    const int total = Utf16Length(text);
    if (start < 0 || start > total) {
        LogRange("Substring", text, start, 0);
        start = std::clamp(start, 0, total);
    }
    // The range already fits here, so the second function does not log again.
    return Utf16Substring(text, start, total - start);
}

int Utf16IndexOf(std::string_view text, std::string_view value, int startIndex) {
    // The position just past the last unit is allowed; there only an empty value can be found.
    if (startIndex < 0 || startIndex > Utf16Length(text)) {
        LogRange("IndexOf", text, startIndex, 0);
        return -1;
    }
    if (value.empty()) return startIndex;
    std::size_t offset = Utf8OffsetOfUtf16Index(text, startIndex);
    const std::size_t found = text.find(value, offset);
    return found == std::string_view::npos ? -1 : Utf16IndexOfUtf8Offset(text, found);
}

int Utf16LastIndexOf(std::string_view text, std::string_view value) {
    // An empty value is found at the very end.
    if (value.empty()) return Utf16Length(text);
    const std::size_t found = text.rfind(value);
    return found == std::string_view::npos ? -1 : Utf16IndexOfUtf8Offset(text, found);
}

char16_t Utf16At(std::string_view text, int index) {
    int unit = 0;
    // A negative index skips the walk and goes straight to the log. In an "a" followed by an
    // emoji, index 1 gives the high half and index 2 the low half.
    for (std::size_t pos = 0; index >= 0 && pos < text.size();) {
        const char32_t cp = DecodeUtf8(text, pos);
        if (cp < 0x10000) {
            if (unit == index) return static_cast<char16_t>(cp);
            ++unit;
        } else {
            if (unit == index) return HighSurrogate(cp);
            if (unit + 1 == index) return LowSurrogate(cp);
            unit += 2;
        }
    }
    LogRange("At", text, index, 1);
    return 0;
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    // No UTF-8 sequence gives more units than it has bytes, so this capacity is enough.
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t cp = DecodeUtf8(text, pos);
        if (cp < 0x10000) {
            out += static_cast<char16_t>(cp);
        } else {
            out += HighSurrogate(cp);
            out += LowSurrogate(cp);
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        // The bounds test must come before `text[i + 1]` is read. D83D DE00 gives 0x10000 + 0xF400
        // + 0x200, which is U+1F600, and the extra step skips the low half.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else {
            AppendUtf8(out, u);  // a lone surrogate turns into U+FFFD here
        }
    }
    return out;
}

}  // namespace Text
