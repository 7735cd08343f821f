#pragma once

#include "base/MoneyType.h"
#include "base/Singleton.h"
#include "club/account/Account.h"
#include "club/account/GameMoney.h"
#include "engine/platform/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The signed-in account and its money for the whole run. The server owns every value; the
// answers write them here. The account record and the money object exist from the first use
// and only `Clear` drops them. Every operation works on the one instance.
class UserInfo : public Singleton<UserInfo> {
public:
    // Makes whatever `Clear` dropped, then clears as `Reset` does.
    static void Initialize();
    // Clears as `Reset` does; makes nothing.
    static void Destroy();

    static const std::optional<User::Account>& account() { return Inst().account_; }
    static const std::optional<GameMoney>& accountMoney() { return Inst().accountMoney_; }
    static int nameChangeCount() { return Inst().nameChangeCount_; }
    static std::uint8_t selectRosterNo() { return Inst().selectRosterNo_; }
    static Engine::DateTime createDate() { return Inst().createDate_; }

    static int accountID();
    // Empty when the name is null or there is no record.
    static const std::string& accountName();
    static bool hasAccountName();
    static std::int64_t accountExp();
    static int accountBadgeID();
    static int accountLevel();

    // 0 for an invalid type (logged) or without money.
    static int GetMoney(MoneyType type);
    static int gameMoney() { return GetMoney(MoneyType::Gold); }
    static int cash() { return GetMoney(MoneyType::Cash); }
    static bool IsFreeNameChange() { return nameChangeCount() < 1; }
    // The rating of the account level's row; 0 (logged) without one.
    static int GetRating();

    // The three keep the amount before the change as previous; an invalid type writes nothing.
    static void SetMoney(MoneyType type, int value);
    static void AddMoney(MoneyType type, int value);
    static void UseMoney(MoneyType type, int value);
    static void SetMoneyWithoutSave(MoneyType type, int value);
    static void SavePreviousMoney(MoneyType type);
    // Nothing without an account record.
    static void SetExp(std::int64_t exp);
    static void AddExp(std::int64_t exp);
    static void SetSelectRosetNo(std::uint8_t rosterNo) { Inst().selectRosterNo_ = rosterNo; }
    // An OLE Automation date; NaN or a value outside its range is logged and ignored.
    static void SetCreateDate(double oaDate);
    static void SetTeamBadge(int badgeID);
    static void SetNameChangeCount(int count) { Inst().nameChangeCount_ = count; }
    // Profile and nation are not kept.
    static void SetAccountInfo(int accountID, std::string_view name, int profileID, int nationID, std::int64_t exp);
    static void SetAccountName(std::string_view name);
    static void SetAccountRating(int rating);
    static void Reset();
    static void Clear();

    bool isAccountCreate = false;
    bool isWhiteListAccount = false;

protected:
    UserInfo() : account_(std::in_place), accountMoney_(std::in_place) {}

private:
    template <class F>
    static void ChangeMoney(MoneyType type, F&& next);

    std::optional<User::Account> account_;
    std::optional<GameMoney> accountMoney_;
    int nameChangeCount_ = 0;
    std::uint8_t selectRosterNo_ = 0;
    Engine::DateTime createDate_;
};
