/*
 * Wraps a shared owned uniform for display and adds the marks of the rosters wearing it. Ownership
 * values are read through the base on each call, with a neutral answer when there is none, while
 * the roster marks are kept in this record.
 */
#pragma once

#include "base/values/Bit32Flag.h"
#include "club/uniform/TeamUniformBase.h"
#include "engine/platform/DateTime.h"

#include <memory>

// An owned uniform as the roster uniform box sees it, with the rosters that wear it.
class TeamUniformInfo {
public:
    explicit TeamUniformInfo(std::shared_ptr<TeamUniformBase> base) : uniformBase(std::move(base)) {}

    const UniformListData* uniformData() const { return uniformBase ? uniformBase->uniformData : nullptr; }
    int uniformID() const { return uniformBase ? uniformBase->uniformID() : 0; }
    // Reads the flag alone: a uniform whose timer is still running is owned but gives false here.
    bool isUnlimited() const { return uniformBase && uniformBase->isUnlimited; }
    // The zero date without a base.
    Engine::DateTime expireTimer() const { return uniformBase ? uniformBase->expireTimer.expireTime() : Engine::DateTime(); }
    // Needs both a base and a table row; expiry plays no part, so an expired uniform can still be
    // valid.
    bool isValid() const { return uniformBase && uniformBase->isValid(); }

    void OnActiveRoster(int rosterNo) { rosterFlag.Active(rosterNo); }
    void OnRemoveRoster(int rosterNo) { rosterFlag.Remove(rosterNo); }
    void OnClearRoster() { rosterFlag.Clear(); }
    bool IsIncludeToRoster() const { return rosterFlag.isActive(); }
    bool IsIncludeToRoster(int rosterNo) const { return rosterFlag.IsActive(rosterNo); }

    std::shared_ptr<TeamUniformBase> uniformBase;
    Bit32Flag rosterFlag;
};
