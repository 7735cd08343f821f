#pragma once

#include "base/net/PROTOCOL_TYPE.h"
#include "base/scene/IState.h"
#include "base/scene/TStateManager.h"
#include "club/stuff/StuffInfo.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIManager.h"
#include "ui/stuff/StuffManagerLinks.h"

class StuffInvenBoxUI;
class StuffMakingBoxUI;
class ToolTipUI;
namespace Vesk::UI {
class UILabel;
}

// The equipment manager: the inventory and the making pages behind two tabs. The making answer
// closes it before the making effect plays; the effect's end shows it again.
class StuffManagerBoxUI : public UIManager, public IState {
public:
    enum class Page { Inven = 0, Making = 1, Max = 2 };

    static constexpr int Depth = 930;

    static StuffManagerBoxUI* Open(const StuffManagerLinks& links);
    // Hides the box when it is open; unless forced it first goes back to the inventory page.
    static void Close(bool isForce);

    void Init() override;
    void Clear() override;
    bool Shuts() override;
    void Enter() override { SetActive(true); }
    void Execute() override {}
    void Exit() override { OnClose(false); }

    // Registers the answers once per box.
    void SetLinks(const StuffManagerLinks& value);
    void Apply();
    void Adjust();
    void SetTab();
    void OnClickInven();
    void OnClickMaking();
    void OnClickToolTip();
    void OnClickMake(const StuffMakingData& recipe);
    void OnClose(bool isForce);
    void OnClickClose() { OnClose(false); }
    Page currentPage() const { return stateMgr.currentState(); }

    Engine::Ref<Engine::GameObject> pageRoot;
    Engine::Ref<Vesk::UI::UILabel> label_Count;
    Engine::Ref<Vesk::UI::UILabel> label_TabInven;
    Engine::Ref<Vesk::UI::UILabel> label_TabMaking;
    Engine::Ref<Engine::GameObject> goLineInven;
    Engine::Ref<Engine::GameObject> goLineMaking;
    Engine::Ref<Engine::GameObject> tooltipAnchor;

    TStateManager<Page> stateMgr;
    Engine::Ref<StuffInvenBoxUI> invenPage;
    Engine::Ref<StuffMakingBoxUI> makingPage;
    Stuff::ManagerInfo managerInfo;
    Page currPage = Page::Max;
    Engine::Ref<ToolTipUI> toolTip;
    StuffManagerLinks links;

private:
    void SetCount();
    void ChangePage(Page page, bool forced);
    void OnReleased(const StuffManagerLinks::Items& items);

    bool registered_ = false;
};
