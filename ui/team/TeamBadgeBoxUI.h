#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"
#include "ui/team/TeamManageLinks.h"

#include <optional>
#include <vector>

namespace Engine {
class Button;
class Image;
class RawImage;
class Text;
}  // namespace Engine
class GameObjectPool;
class TeamBadgeItemUI;
struct TeamBadgeData;

// Every badge of the design table in a grid, the chosen one large with its price, and the
// equipped one marked. Equipping another badge is a paid change the server makes.
class TeamBadgeBoxUI : public UIBase {
public:
    static TeamBadgeBoxUI* Open(const TeamManageLinks& links);
    static void Close();

    void SetLinks(const TeamManageLinks& links);
    void Apply();
    void Refresh();
    void OnClickItem(int badgeID);
    void OnClickChnage();
    void OnClickClose();

    void Init() override;
    void Clear() override;
    bool Shuts() override;

    // Gold and cash need at least the price; any other money type only a price of 0 or less.
    static bool CanPay(const TeamBadgeData& row);
    int selectBadgeID() const { return selectData ? *selectData : 0; }

    Engine::Ref<Engine::RawImage> texture_SelectBadge;
    Engine::Ref<Engine::Text> label_SelectName;
    Engine::Ref<Engine::Text> label_SelectDesc;
    Engine::Ref<Engine::Image> sprite_CostType;
    Engine::Ref<Engine::Text> label_Change;
    Engine::Ref<Engine::Button> button_Change;
    Engine::Ref<Engine::GameObject> go_Item;
    std::vector<Engine::Ref<TeamBadgeItemUI>> lstItem;
    Engine::Ref<GameObjectPool> goPool;
    std::optional<int> selectData;  // the chosen badge's id; rows are looked up again
    TeamManageLinks links;

private:
    void SetEquipMarks();

    // Its own slot over the links' answers.
    ScreenAnswers answers_{UI::TeamBadgeBoxUI};
};
