#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"
#include "ui/teambuff/TeamBuffLinks.h"

#include <vector>

class GameObjectPool;
class TeamDeckInfo;
class TeamDeckSelectItemUI;

// The entry to team buffs: every club that can be opened, locked, for sale or bought. Buys a
// club through the game server and redraws its rows on the answer; a row opens the club's tree.
class TeamDeckSelectBoxUI : public UIBase {
public:
    static TeamDeckSelectBoxUI* Open(const TeamBuffLinks& links);
    static void Close();

    void Apply();
    void SetLinks(const TeamBuffLinks& links);
    void Refresh();

    void OnClickItem(int teamGroupTID);
    void OnClickBuy(const TeamDeckInfo& record);
    void OnClickLock(const TeamDeckInfo& record);
    void OnClickSelect(int teamGroupTID);
    void OnClickClose();

    void Init() override;
    void Clear() override;
    bool Shuts() override;

    Engine::Ref<Engine::GameObject> go_Item;
    std::vector<Engine::Ref<TeamDeckSelectItemUI>> lstItem;
    Engine::Ref<GameObjectPool> goPool;
    TeamBuffLinks links;

private:
    void SetItem();
    void ClearRegist();

    bool registered_ = false;
};
