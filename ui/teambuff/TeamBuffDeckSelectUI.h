#pragma once

#include "club/teambuff/TeamDeckInfo.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <optional>
#include <vector>

class GameObjectPool;
namespace Engine {
class Image;
}
namespace Unit {
class UnitStringUI;
}

// One club of the team buff box's strip: its picture and whether it is bought, developing, or
// waiting to be taken. Only a bought club passes its click on.
class TeamBuffDeckSelectItemUI : public UIBase {
public:
    void Apply(const TeamDeckInfo& record);
    void SetSelect(bool value);
    int teamGroupTID() const { return info ? info->teamGroupTID() : 0; }
    void OnClickItem();

    void Init() override;

    std::function<void(int)> onClickItem;
    Engine::Ref<Unit::UnitStringUI> stringUI;
    Engine::Ref<Engine::Image> sprite_TeamBG;
    Engine::Ref<Engine::GameObject> progressGroup;
    Engine::Ref<Engine::GameObject> finishGroup;
    Engine::Ref<Engine::GameObject> selectGroup;
    Engine::Ref<Engine::GameObject> nonSelectGroup;
    Engine::Ref<Engine::GameObject> lockGroup;
    std::optional<TeamDeckInfo> info;
};

// The strip of every club beside the tree, to switch to another bought club.
class TeamBuffDeckSelectUI : public UIBase {
public:
    void Apply(const std::vector<TeamDeckInfo>& records);
    void SetItem();
    void SetSelect(int teamGroupTID);
    void Refresh(const std::vector<TeamDeckInfo>& records);
    TeamBuffDeckSelectItemUI* GetItem(int teamGroupTID) const;
    void OnClickItem(int teamGroupTID);

    void Init() override;

    std::function<void(int)> onClickItem;
    Engine::Ref<Engine::GameObject> go_Item;
    std::vector<Engine::Ref<TeamBuffDeckSelectItemUI>> lstItem;
    std::optional<std::vector<TeamDeckInfo>> lstInfo;
    Engine::Ref<GameObjectPool> goPool;
};
