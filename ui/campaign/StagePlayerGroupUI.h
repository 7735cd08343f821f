#pragma once

#include "base/scene/IState.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <memory>

class PlayerBase;
class PlayerCard;
class StageBoxSetInfo;
namespace Vesk::UI {
class UILabel;
class UISprite;
}  // namespace Vesk::UI

// One of the two facing cards of a batter or pitcher stage. Only the user's card, on a side
// the user controls, can be changed.
class StagePlayerUnitUI : public UIBase {
public:
    void Init() override;
    void Apply(const StageBoxSetInfo& info, bool isMine);
    void OnClickChange();
    // The card a side plays: a computer side's from its roster at the user side's start index.
    static std::shared_ptr<PlayerBase> CardOf(const StageBoxSetInfo& info, bool isMine);

    Engine::Ref<Vesk::UI::UISprite> img_Position;
    Engine::Ref<Engine::GameObject> go_CardRoot;
    Engine::Ref<PlayerCard> playerCardUI;

    const StageBoxSetInfo* setInfo = nullptr;
    bool isMyPlayer = false;
    std::function<void()> onClickChange;
};

// The player page of the stage box: the user's card against the computer's.
class StagePlayerGroupUI : public UIBase, public IState {
public:
    void Init() override;
    void Apply(const StageBoxSetInfo& info);
    void Adjust(const StageBoxSetInfo& info) { Apply(info); }

    void Enter() override;
    void Execute() override {}
    void Exit() override { SetActive(false); }

    Engine::Ref<StagePlayerUnitUI> myPlayerUnitUI;
    Engine::Ref<StagePlayerUnitUI> aiPlayerUnitUI;
    Engine::Ref<Vesk::UI::UILabel> label_Versus;

    std::function<void()> onClickChange;
    std::function<void()> onEnter;
};
