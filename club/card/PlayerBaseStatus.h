#pragma once

#include "base/values/Bit32Flag.h"
#include "club/card/PlayerBase.h"
#include "tables/card/StatUnit.h"

#include <map>

// A card's status categories, one StatUnit each, and their sums. Shared (shared_ptr) by a card
// and its clones. The overall and power values are cached for one category set and computed
// again after any statistic change, an Add or Remove, or a query for another set. Units keep a
// callback into this container, so it never moves.
class PlayerBase::Status {
public:
    explicit Status(int cardTID) : cardTID(cardTID) {}
    Status(const Status&) = delete;
    Status& operator=(const Status&) = delete;

    // Makes the category on first use (the card's pitch ids; zeros and empty slots when the
    // card's rows are missing), then counts it for statistics, and for overall when bOver.
    void Add(int key, bool bOver);
    // Stops counting the category for overall; the unit and its statistics bit stay.
    void Remove(int key);
    // Drops the category: its unit goes and it counts for nothing any more.
    void Discard(int key);
    void Clear() { dicStatus.clear(); }
    void Destroy() { dicStatus.clear(); }
    StatUnit* Item(int key);
    const StatUnit* Item(int key) const;
    StatUnit* operator[](int key) { return Item(key); }
    const StatUnit* operator[](int key) const { return Item(key); }
    void OnRefresh() { isUpdate = true; }

    // Sums over the categories in flags; force applies the lower limit to the sum.
    int GetStat(PlayerStat stat, Bit32Flag flags, bool force) const;
    int GetStat(PitchType slot, Bit32Flag flags, bool force) const;
    int GetStat(PitchType slot, PitchStatType type, Bit32Flag flags, bool force) const;
    // The ten sums; empty pitch slots.
    StatUnit GetStatUnit(Bit32Flag flags, bool force) const;

    int GetBatterOverall(Bit32Flag flags) const;
    int GetPitcherOverall(Bit32Flag flags) const;
    int GetBatterPower(Bit32Flag flags) const;
    int GetPitcherPower(Bit32Flag flags) const;
    void RefreshStatus(Bit32Flag flags) const;
    // The floor of the weighted statistics by the main position's weights; the min limit when
    // the player row or the weight row is missing.
    int CulcOverall(Bit32Flag flags) const;

    // The common rule table's limits, the fraction dropped.
    static int MinLimit();
    static int MaxLimit();
    static int LimitStat(int value);

    Bit32Flag overallFlag() const { return overFlag; }
    Bit32Flag statusFlag() const { return statFlag; }

    std::map<int, StatUnit> dicStatus;
    int cardTID = 0;

private:
    void Refresh(Bit32Flag flags) const;

    mutable bool isUpdate = true;
    mutable int pitcherOverall = 0;
    mutable int batterOverall = 0;
    mutable int pitcherPower = 0;
    mutable int batterPower = 0;
    Bit32Flag overFlag;
    Bit32Flag statFlag;
    mutable Bit32Flag adjustFlag;
};
