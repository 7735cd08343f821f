#include "club/account/UserInfo.h"

void UserInfo::Initialize() { Destroy(); }

void UserInfo::Destroy() {
    UserInfo& self = Inst();
    self.accountName_.clear();
    self.money_.clear();
}

std::int64_t UserInfo::GetMoney(MoneyType type) {
    const auto& money = Inst().money_;
    const auto it = money.find(type);
    return it == money.end() ? 0 : it->second;
}

void UserInfo::SetMoney(MoneyType type, std::int64_t value) { Inst().money_[type] = value; }
