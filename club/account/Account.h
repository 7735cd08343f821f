#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace User {

// One account (club) record: the signed-in user's own, and the same record for other clubs.
// A plain value; the name is null after a reset, as opposed to empty at creation.
class Account {
public:
    Account() : accountName(std::string()) {}
    Account(int id, std::string_view name, std::int64_t exp) : accountID(id), accountName(std::string(name)), accountExp(exp) {}

    // The level the team level table gives for the experience (1 with an empty table).
    int accountLevel() const;
    // Badge and rating stay.
    void Reset();
    void SetExp(std::int64_t exp) { accountExp = exp; }

    int accountID = 0;
    std::optional<std::string> accountName;
    std::int64_t accountExp = 0;
    int accountRating = 0;
    int accountBadgeID = 0;
};

}  // namespace User
