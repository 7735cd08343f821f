#pragma once

#include "core/MoneyType.h"
#include "core/Singleton.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// The account: its (club's) name and the money it holds. Only what the text and money checks
// read so far; the account's other records come with the account itself.
class UserInfo : public Singleton<UserInfo> {
public:
    // Both clear the name and every amount.
    static void Initialize();
    static void Destroy();

    // 0 for a money the account has never held.
    static std::int64_t GetMoney(MoneyType type);
    static void SetMoney(MoneyType type, std::int64_t value);
    static const std::string& accountName() { return Inst().accountName_; }
    static void SetAccountName(std::string_view name) { Inst().accountName_ = std::string(name); }

protected:
    UserInfo() = default;

private:
    std::string accountName_;
    std::map<MoneyType, std::int64_t> money_;
};
