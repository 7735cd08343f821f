// Manage::Utility: the checks against the signed-in account.
#include "club/account/AccountUtility.h"

#include "base/text/Utf16.h"
#include "club/account/UserInfo.h"
#include "club/collection/CardManager.h"

#include <string>

namespace Manage {

namespace {

// Only a to z are folded; any other letter, accented ones included, must match exactly.
char16_t UpperAscii(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c; }

}  // namespace

bool Utility::CheckUserMoney(MoneyType type, std::int64_t value) {
    switch (type) {
        case MoneyType::Gold:
        // The int balance is widened to 64 bits for the comparison, so a value too large for an
        // int is still compared correctly.
        case MoneyType::Cash: return UserInfo::GetMoney(type) >= value;
        default: return value <= 0;
    }
}

bool Utility::CheckUserMoney(int type, std::int64_t value) { return CheckUserMoney(ConvertMoneyType(type), value); }

bool Utility::CheckUserEqualsName(std::string_view name) {
    const std::u16string typed = Text::Utf8ToUtf16(name);
    const std::u16string account = Text::Utf8ToUtf16(UserInfo::accountName());
    // Folding changes no length, so names of different sizes cannot be equal, and past this line
    // one index is valid for both strings.
    if (typed.size() != account.size()) return true;
    for (size_t i = 0; i < typed.size(); ++i) {
        if (UpperAscii(typed[i]) != UpperAscii(account[i])) return true;
    }
    return false;
}

CardManager& Utility::cardMgr() { return CardManager::Inst(); }

}  // namespace Manage
