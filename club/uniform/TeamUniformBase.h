#pragma once

#include "tables/ExpireTimer.h"
#include "tables/card/IRating.h"

struct UniformListData;

// One owned uniform, for ever or until its timer ends. The row belongs to UniformListTBL;
// the owner list is refilled at every login.
class TeamUniformBase : public IRating {
public:
    // Null row, logged by the table, when the id has none.
    explicit TeamUniformBase(int tID);
    explicit TeamUniformBase(const UniformListData* data) : uniformData(data) {}

    void SetUnlimited(bool unlimited) { isUnlimited = unlimited; }
    // The unlimited byte: 2 means for ever.
    void SetUnlimited(int unlimit) { isUnlimited = unlimit == 2; }
    // A negative time also makes the ownership unlimited.
    void SetExpireTime(int seconds);
    void SetDefaultUniform(int uniformID) { defaultUniformID = uniformID; }

    int uniformID() const;
    bool isValid() const { return uniformData != nullptr; }
    bool isHave() const { return isUnlimited || !expireTimer.isExpire(); }
    bool isDefault() const { return defaultUniformID >= 1 && defaultUniformID == uniformID(); }

    // The row's rating while owned; 0 without a row or once expired.
    int GetRating() const override;

    const UniformListData* uniformData = nullptr;
    bool isUnlimited = false;
    ExpireTimer expireTimer;
    int defaultUniformID = 0;
};
