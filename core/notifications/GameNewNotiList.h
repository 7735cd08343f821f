#pragma once

#include "core/notifications/GameNotiType.h"
#include "core/notifications/INoti.h"

#include <memory>
#include <vector>

// The notices of one kind, in insertion order. Notices are shared with whoever made them.
class GameNewNotiList {
public:
    explicit GameNewNotiList(GameNotiType kind) : notiType(kind) {}

    // Plain kinds match their first notice whatever the value; keyed kinds by value.
    std::shared_ptr<INoti> Find(int value) const;
    // True for a plain kind.
    static bool Find(GameNotiType kind) { return IsPlainNotiType(kind); }

    // Appends when nothing matches; an inactive notice that matches removes the match instead.
    void Add(std::shared_ptr<INoti> noti);
    // Every notice takes the given notice's flag.
    void Update(const INoti& noti);
    bool Remove(int value);
    bool Read(int value);
    bool ReadAll();
    bool IsEqurls(int value) const;
    bool IsEqurls(const INoti* noti) const;
    bool IsAlret() const;
    bool isActive() const { return IsAlret(); }
    // With force, inactive notices are dropped afterwards.
    void Refresh(bool force);
    void Clear() { lstNotis.clear(); }

    const GameNotiType notiType;
    std::vector<std::shared_ptr<INoti>> lstNotis;
};
