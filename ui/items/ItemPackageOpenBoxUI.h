#pragma once

#include "club/items/PackageContentInfo.h"
#include "engine/task/Task.h"
#include "ui/framework/UIBase.h"

#include <vector>

// Reveals what an opened package, an item use or a joker gave. A joker first keeps the box
// from closing and uncovers its wrap a second later. Opened on the overlay, not static.
class ItemPackageOpenBoxUI : public UIBase {
public:
    // Null, logged, when the box cannot be made.
    static ItemPackageOpenBoxUI* Open(const std::vector<PackageContentInfo>& contents, bool isJoker);

    void Apply(const std::vector<PackageContentInfo>& contents, bool isJoker);
    void SetCanExit(bool flag) { isCanExit = flag; }
    void OnClose();
    // The back key never reaches a box below, closed or not.
    bool Shuts() override;

    std::vector<PackageContentInfo> lstConts;
    bool isJoker = false;
    bool isCanExit = false;

private:
    Engine::Task UncoverJoker();
};
