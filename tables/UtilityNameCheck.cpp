// Manage::Utility: checks of typed names, and the device facts the server is told.
#include "tables/Utility.h"

#include "base/text/Utf16.h"
#include "engine/platform/Dns.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"

namespace Manage {

namespace {

constexpr char GuideNumberKey[] = "CreateGuideNo";

bool IsLatinOrDigit(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

bool IsHangulSyllable(char16_t c) { return c >= 0xAC00 && c <= 0xD7A3; }

// Single consonants and vowels, as opposed to whole syllables. IsKoreanChar accepts them but
// IsNameChar does not, so a name holding one counts as special text.
bool IsHangulLetter(char16_t c) { return c >= 0x3131 && c <= 0x318E; }

// Latin letters, digits and Hangul syllables: the characters a name may hold.
bool IsNameChar(char16_t c) { return IsLatinOrDigit(c) || IsHangulSyllable(c); }


}  // namespace

// Returns 0 for an accepted name, otherwise the first reason that applies. Special text is tested
// before Korean, so 4 means a Latin letter or digit is present: "abc" gives 4, and eight Hangul
// syllables give 5.
int Utility::OnCheckName(std::string_view name) {
    const int length = Text::Utf16Length(name);
    if (length == 0) return 1;
    if (length == 1) return 2;
    if (IsCheckSpecialText(name)) return 3;
    if (IsKorean(name)) return length <= 7 ? 0 : 5;
    return 4;
}

// A character outside the basic plane arrives as two surrogates, which are not name characters, so
// it counts as special. Empty text gives false.
bool Utility::IsCheckSpecialText(std::string_view text) {
    for (char16_t c : Text::Utf8ToUtf16(text)) {
        if (!IsNameChar(c)) return true;
    }
    return false;
}

// Empty text gives true; OnCheckName has already returned for it.
bool Utility::IsKorean(std::string_view text) {
    for (char16_t c : Text::Utf8ToUtf16(text)) {
        if (!IsKoreanChar(c)) return false;
    }
    return true;
}

bool Utility::IsKoreanChar(char16_t c) { return IsHangulLetter(c) || IsHangulSyllable(c); }

// Measures width, not characters: two Latin letters and two syllables give 6. Other characters add
// nothing.
int Utility::GetTextLength(std::string_view text) {
    int length = 0;
    for (char16_t c : Text::Utf8ToUtf16(text)) {
        if (IsLatinOrDigit(c)) {
            length += 1;
        } else if (IsKoreanChar(c)) {
            length += 2;
        }
    }
    return length;
}

// Both bounds are inclusive and are measured in the widths of GetTextLength.
int Utility::IsCheckTextLength(std::string_view text, int minimum, int maximum) {
    const int length = GetTextLength(text);
    if (length < minimum) return -1;
    if (length > maximum) return 1;
    return 0;
}

// One digit anywhere is enough, so "a1" gives true.
bool Utility::IsNumberString(std::string_view text) {
    for (char c : text) {
        if (c >= '0' && c <= '9') return true;
    }
    return false;
}

bool Utility::CheckUserRegexName(std::string_view name) { return !IsCheckSpecialText(name); }

std::string Utility::GetClientIP() {
    const std::vector<std::string> addresses = Engine::Dns::GetHostAddresses(Engine::Dns::GetHostName());
    return addresses.empty() ? std::string() : addresses.back();
}

int Utility::GetClientMarketType() {
    switch (Engine::Platform::platform()) {
        case Engine::RuntimePlatform::IPhonePlayer: return 1;
        case Engine::RuntimePlatform::Android: return 2;
        default: return 9;
    }
}

int Utility::guideNumber() { return Engine::PlayerPrefs::GetInt(GuideNumberKey, 0); }

void Utility::SetGuideNumber(int value) { Engine::PlayerPrefs::SetInt(GuideNumberKey, value); }

}  // namespace Manage
