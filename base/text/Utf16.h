#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-16 code-unit semantics over UTF-8 texts: lengths, indexes and cuts count units the way
// the game's original runtime counted characters (a Hangul syllable is one unit, an emoji two).
// Invalid UTF-8 reads as U+FFFD, one unit per maximal invalid sequence; nothing here throws.
namespace Text {

// Decodes the code point at byte `pos` (< text.size()) and advances `pos` past it (U+FFFD for
// invalid bytes).
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);
void AppendUtf8(std::string& out, char32_t codePoint);

int Utf16Length(std::string_view text);

// Byte offset where the unit `index` starts. An index inside a surrogate pair gives the offset
// after the pair; an index at or past the end gives text.size().
std::size_t Utf8OffsetOfUtf16Index(std::string_view text, int index);
int Utf16IndexOfUtf8Offset(std::string_view text, std::size_t offset);

// Out-of-range arguments are clamped after an error log. Half of a surrogate pair cut off by
// `start` or by the end of the range becomes U+FFFD.
std::string Utf16Substring(std::string_view text, int start, int length);
std::string Utf16Substring(std::string_view text, int start);

// Ordinal search; -1 when absent. An empty value is found at `startIndex`.
int Utf16IndexOf(std::string_view text, std::string_view value, int startIndex = 0);
int Utf16LastIndexOf(std::string_view text, std::string_view value);

// The code unit at `index`; 0 after an error log when out of range.
char16_t Utf16At(std::string_view text, int index);

std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);  // lone surrogates become U+FFFD

}  // namespace Text
