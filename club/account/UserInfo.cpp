/*
 * Reads and writes the one signed-in account and its money through static functions. Both are
 * optionals that Clear empties: readers then fall back to 0 or an empty string, and the account
 * and money writers do nothing, except SetAccountInfo, which makes a missing record itself.
 * SetMoney, AddMoney and UseMoney share ChangeMoney, which saves the old amount before it writes
 * the new one. The level is not stored but looked up from the experience.
 */
#include "club/account/UserInfo.h"

#include "base/Format.h"
#include "engine/log/Debug.h"
#include "tables/progression/TeamLevelTBL.h"

#include <cmath>
#include <cstdint>

void UserInfo::Initialize() {
    UserInfo& self = Inst();
    // Only a missing object is made. One that already exists is kept, so its badge, rating and
    // previous amounts survive the Reset below.
    if (!self.account_) self.account_.emplace();
    if (!self.accountMoney_) self.accountMoney_.emplace();
    Reset();
}

void UserInfo::Destroy() { Reset(); }

int UserInfo::accountID() { return account() ? account()->accountID : 0; }

const std::string& UserInfo::accountName() {
    // Static, because the function returns a reference and a local string would be gone by the
    // time the caller read it.
    static const std::string empty;
    return hasAccountName() ? *account()->accountName : empty;
}

bool UserInfo::hasAccountName() { return account() && account()->accountName.has_value(); }

std::int64_t UserInfo::accountExp() { return account() ? account()->accountExp : 0; }

int UserInfo::accountBadgeID() { return account() ? account()->accountBadgeID : 0; }

int UserInfo::accountLevel() { return TeamLevelTBL::GetLevelByExp(accountExp()); }

int UserInfo::GetMoney(MoneyType type) { return accountMoney() ? accountMoney()->GetValue(type) : 0; }

int UserInfo::GetRating() {
    // Goes from experience to level to that level's row; the record's own accountRating is not
    // read here.
    const TeamLevelData* row = TeamLevelTBL::GetDataByLevel(accountLevel());
    return row ? row->rating : 0;
}

template <class F>
void UserInfo::ChangeMoney(MoneyType type, F&& next) {
    if (!Inst().accountMoney_) return;
    GMoneyData* slot = Inst().accountMoney_->GetMoney(type);
    if (!slot) return;
    const int read = slot->current();
    // This must come before SetValue, or the new amount would be saved as the previous one. Adding
    // 200 to 500 leaves previous 500 and current 700.
    slot->SetPreviousValue();
    slot->SetValue(next(read));
}

void UserInfo::SetMoney(MoneyType type, int value) {
    ChangeMoney(type, [value](int) { return value; });
}

// Sums wrap at 32 bits like the server's counters instead of overflowing.
void UserInfo::AddMoney(MoneyType type, int value) {
    ChangeMoney(type, [value](int read) {
        // Unsigned addition has defined wrapping where signed overflow does not: 2147483647 plus 1
        // is stored as -2147483648.
        return static_cast<int>(static_cast<std::uint32_t>(read) + static_cast<std::uint32_t>(value));
    });
}

void UserInfo::UseMoney(MoneyType type, int value) {
    ChangeMoney(type, [value](int read) {
        // The result is not held at 0: using 300 out of 200 stores -100.
        return static_cast<int>(static_cast<std::uint32_t>(read) - static_cast<std::uint32_t>(value));
    });
}

void UserInfo::SetMoneyWithoutSave(MoneyType type, int value) {
    if (Inst().accountMoney_) Inst().accountMoney_->SetValue(type, value);
}

void UserInfo::SavePreviousMoney(MoneyType type) {
    if (Inst().accountMoney_) Inst().accountMoney_->InitPrevExchange(type);
}

void UserInfo::SetExp(std::int64_t exp) {
    if (Inst().account_) Inst().account_->SetExp(exp);
}

void UserInfo::AddExp(std::int64_t exp) {
    if (Inst().account_) Inst().account_->accountExp += exp;
}

void UserInfo::SetCreateDate(double oaDate) {
    const std::optional<Engine::DateTime> date = Engine::DateTime::TryFromOADate(oaDate);
    if (!date) {
        Engine::Debug::LogError(Text::Format("[UserInfo] createDate ignored: not an OLE date ({0})", oaDate));
        return;
    }
    Inst().createDate_ = *date;
}

void UserInfo::SetTeamBadge(int badgeID) {
    if (Inst().account_) Inst().account_->accountBadgeID = badgeID;
}

void UserInfo::SetAccountInfo(int accountID, std::string_view name, int /*profileID*/, int /*nationID*/,
                              std::int64_t exp) {
    UserInfo& self = Inst();
    // Makes only the account record. After Clear the money object stays absent until Initialize,
    // and GetMoney reads 0 until then.
    if (!self.account_) self.account_.emplace();
    self.account_->accountID = accountID;
    self.account_->accountName = std::string(name);
    self.account_->accountExp = exp;
}

void UserInfo::SetAccountName(std::string_view name) {
    if (Inst().account_) Inst().account_->accountName = std::string(name);
}

void UserInfo::SetAccountRating(int rating) {
    if (Inst().account_) Inst().account_->accountRating = rating;
}

// Create date, selected roster number and the two public flags keep their values. A name change
// count of 0 makes the next change free again.
void UserInfo::Reset() {
    UserInfo& self = Inst();
    if (self.account_) self.account_->Reset();
    if (self.accountMoney_) self.accountMoney_->Reset();
    self.nameChangeCount_ = 0;
}

void UserInfo::Clear() {
    Inst().account_.reset();
    Inst().accountMoney_.reset();
}
