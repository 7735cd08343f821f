#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"
#include "ui/upgrade/TeamUpgradeLinks.h"

#include <functional>
#include <memory>

namespace Engine {
class Text;
}
class AccelProgressItemInfo;
class TeamUpgradeGroupUI;
class TeamUpgradeRuneBase;
class UIZoomInOut;

// The team upgrade tree: a node is started, bought at once, sped up or finished with money,
// and its finished development taken, each through the game server. The nodes belong to the
// upgrade manager; the answers redraw the tree.
class TeamUpgradeBoxUI : public UIBase {
public:
    static TeamUpgradeBoxUI* Open(const TeamUpgradeLinks& links);
    static void Close();

    void SetLinks(const TeamUpgradeLinks& links);
    void Apply();
    void OnClickItem(TeamUpgradeRuneBase* node);
    void OnClickDevelop(TeamUpgradeRuneBase* node);
    void OnClickImmediate(TeamUpgradeRuneBase* node, int price);
    void OnOpenAccelProgressBoxUI(TeamUpgradeRuneBase* node);
    void OnClickAccel(const AccelProgressItemInfo& kind);
    void OnClickPreView();
    void OnClickCompleteDevelop(TeamUpgradeRuneBase* node);
    void OnClose();

    void Init() override;
    void Clear() override;
    bool Shuts() override;

    Engine::Ref<Engine::Text> label_Title;
    Engine::Ref<Engine::Text> label_Preview;
    Engine::Ref<TeamUpgradeGroupUI> groupUI;
    Engine::Ref<UIZoomInOut> uiZoom;
    TeamUpgradeRuneBase* selectBase = nullptr;
    std::function<void(TeamUpgradeRuneBase*)> onClickItem;
    TeamUpgradeLinks links;

private:
    void OnUpgradeNew(const std::shared_ptr<TeamUpgradeRuneBase>& node);
    void OnUpgradeUpdate();
    void OnFastProduct(const std::shared_ptr<TeamUpgradeRuneBase>& node);
    void SendUpdate(int runeTID);
    void SetZoom(bool value);
    void ClearRegist();

    bool registered_ = false;
};
