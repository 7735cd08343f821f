#pragma once

#include "base/OrderedMap.h"
#include "base/Singleton.h"
#include "core/notifications/GameNewNotiList.h"
#include "core/notifications/GameNotiType.h"
#include "core/notifications/INoti.h"
#include "engine/object/Ref.h"

#include <memory>
#include <vector>

class GameNotiIconUI;

// The client's badges: one notice list per kind, and the mark icons that screens register.
// The lists are made with the manager and outlive every login; Initialize only drops the icons.
class GameNotiManager : public Singleton<GameNotiManager> {
public:
    bool Initialize();
    // A kind that has a list only has its notices switched on or off; the notice is not stored.
    void Add(std::shared_ptr<INoti> noti);
    GameNewNotiList* FindNotiList(GameNotiType kind) const;
    std::shared_ptr<INoti> FindNoti(GameNotiType kind, int value) const;
    bool Read(GameNotiType kind);
    bool Read(GameNotiType kind, int value);
    void Refresh();
    void AddNotiMarkUI(GameNotiIconUI* icon);
    void CheckNotiMark();
    void Destory();
    int notiCount() const { return static_cast<int>(dicNotis.size()); }
    // Whether the kind has a list with an active notice: what a mark shows.
    bool IsAlret(GameNotiType kind) const;

    // Kinds outside 0..7 are ignored.
    static void AddData(GameNotiType kind, int value, bool active);
    static void AddData(std::shared_ptr<INoti> noti);
    static std::shared_ptr<INoti> FindData(GameNotiType kind, int value);
    static GameNewNotiList* FindData(GameNotiType kind);
    static bool ReadData(GameNotiType kind, int value);
    static bool ReadData(GameNotiType kind);

    OrderedMap<GameNotiType, std::shared_ptr<GameNewNotiList>> dicNotis;
    std::vector<Engine::Ref<GameNotiIconUI>> lstMark;

protected:
    GameNotiManager() = default;
};
