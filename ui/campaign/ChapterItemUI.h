#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <memory>

namespace Campaign {
class ChapterBase;
}
class ItemIconUI;
class ToolTipUI;
namespace Engine {
class GameObject;
class Graphic;
class Slider;
}  // namespace Engine
namespace Vesk::UI {
class UILabel;
class UISpriteAtlas;
}  // namespace Vesk::UI

// One chapter "paper" of the chapter list: its state, progress, entry terms and reward. A tap
// asks for the chapter only when its terms hold, the reward only when it may be claimed.
class ChapterItemUI : public UIBase {
public:
    void Init() override;
    // Nothing for null.
    void Apply(const std::shared_ptr<Campaign::ChapterBase>& chapter);
    void OnClickItem();
    void OnClickReward();
    // Toasts why the chapter cannot be entered; true when it can.
    bool CheckTerm() const;

    Engine::Ref<Engine::GameObject> go_ToolTipRoot;
    Engine::Ref<Engine::GameObject> paper_unLock;
    Engine::Ref<Engine::GameObject> paper_Lock;
    Engine::Ref<Engine::GameObject> paper_Deco;
    Engine::Ref<Vesk::UI::UISpriteAtlas> grade_Icon;
    Engine::Ref<Vesk::UI::UILabel> label_Grade;
    Engine::Ref<Vesk::UI::UILabel> label_Amount;
    Engine::Ref<Vesk::UI::UILabel> label_AmountValue;
    Engine::Ref<Engine::Slider> gauge_Slider;
    Engine::Ref<Vesk::UI::UILabel> label_Lock;
    Engine::Ref<Engine::Graphic> deco_Color;
    Engine::Ref<Engine::Graphic> body_Color;
    Engine::Ref<Engine::Graphic> top_Color;
    Engine::Ref<Engine::GameObject> rewardObj;
    Engine::Ref<Vesk::UI::UILabel> label_Reward;
    // Placed under go_ItemRoot at Init when the template has none.
    Engine::Ref<ItemIconUI> itemIconUI;
    Engine::Ref<Engine::GameObject> go_ItemRoot;
    Engine::Ref<Engine::GameObject> img_RecvItem;
    Engine::Ref<Engine::GameObject> termObj;
    Engine::Ref<Vesk::UI::UILabel> label_Term_A;
    Engine::Ref<Vesk::UI::UILabel> label_Term_B;

    std::shared_ptr<Campaign::ChapterBase> chapterBase;
    Engine::Ref<ToolTipUI> toolTipUI;
    std::function<void(int chapterID)> onClickItem;
    std::function<void(int chapterID)> onClickReward;
};
