#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <memory>
#include <vector>

class BoxFrameUI;
class GameObjectPool;
class PlayerBase;
class PlayerDualCard;
class PlayerFilterUI;
class ToolTipUI;

namespace Engine {
class Button;
class RectTransform;
}  // namespace Engine
namespace Unit {
class UnitStringUI;
}
namespace Vesk::UI {
class UILabel;
}

// A card row of the change box: a turnable card, its team-buff marks and a selection mark.
// Taps on the card report it instead of turning it.
class PlayerChangeCardUI : public UIBase {
public:
    void Init() override;
    void Apply(const std::shared_ptr<PlayerBase>& card, bool isItem);
    bool isFrontCard() const;
    void OnSwitchCard();
    int playerTID() const;
    void SetSelect(bool value);
    void OnClickCard();
    void OnClickBuffToolTip();

    std::function<void(const std::shared_ptr<PlayerBase>&)> onClickCard;
    Engine::Ref<Engine::GameObject> go_Card;
    Engine::Ref<Engine::GameObject> pivot_BuffTooltip;
    Engine::Ref<Engine::GameObject> sprite_Select;
    std::vector<Engine::Ref<Engine::GameObject>> sprite_buff;
    Engine::Ref<PlayerDualCard> uiCard;
    std::shared_ptr<PlayerBase> player;
    Engine::Ref<ToolTipUI> toolTipUI;
    bool isItemUI = false;
};

// The box in which the card that replaces a lineup card, or fills an open slot, is picked from
// the candidates the roster hub hands in. It sends nothing: the choice goes back by callback.
class PlayerChangeBoxUI : public UIBase {
public:
    enum class KindType { All = 0, Normal = 1, Star = 2, MVP = 3, Legend = 4, Max = 5 };
    enum class TeamType { All = 0, Corvane = 1, Ostra = 2, Tessory = 3, Mirell = 4, Max = 5 };
    using CardList = std::vector<std::shared_ptr<PlayerBase>>;

    static constexpr int filterItemCount = 5;

    static PlayerChangeBoxUI* Open(int lineupIndex, const std::shared_ptr<PlayerBase>& card, const CardList* candidates);
    static void OnClose();
    // The string id of a filter value's name; 0 outside 0 to 4.
    static int GetKindName(int value);
    static int GetTeamName(int value);
    // A card's class for the filters: 1 to 4 as they are, anything else 5.
    static int KindClassOf(const PlayerBase& card);
    static int TeamClassOf(const PlayerBase& card);

    void Init() override;
    bool Shuts() override;
    void Close();

    void Apply(int lineupIndex, const std::shared_ptr<PlayerBase>& card, const CardList* candidates);
    void SetOrgCard(const std::shared_ptr<PlayerBase>& card);
    void SetCardItem(const CardList* candidates);
    void RefreshFilter();
    void SetFilter();
    void SetTurnCardButton(bool on);
    void OnClickCard(const std::shared_ptr<PlayerBase>& card);
    void OnClickTunCard();
    void OnClickKindFilter(int value);
    void OnClickTeamFilter(int value);
    void OnClickChange();

    std::function<void(const std::shared_ptr<PlayerBase>&)> onClickChange;
    std::function<void(int lineupIndex, const std::shared_ptr<PlayerBase>&)> onClickRegist;
    std::function<void()> onClickCancel;
    Engine::Ref<Unit::UnitStringUI> stringUI;
    Engine::Ref<BoxFrameUI> uiFrame;
    Engine::Ref<Engine::GameObject> orgGroup;
    Engine::Ref<PlayerChangeCardUI> uiOrgCardUI;
    Engine::Ref<Engine::GameObject> openGroup;
    Engine::Ref<Vesk::UI::UILabel> label_OpenDesc;
    Engine::Ref<PlayerChangeCardUI> uiSelectCardUI;
    Engine::Ref<Engine::GameObject> go_Item;
    Engine::Ref<Engine::Button> button_TurnCard;
    Engine::Ref<Engine::Button> button_Change;
    Engine::Ref<Vesk::UI::UILabel> label_Change;
    Engine::Ref<PlayerFilterUI> uiKindFilter;
    Engine::Ref<PlayerFilterUI> uiTeamFilter;
    std::vector<Engine::Ref<PlayerChangeCardUI>> lstItem;
    Engine::Ref<GameObjectPool> goPool;
    std::shared_ptr<PlayerBase> orgPlayer;
    std::shared_ptr<PlayerBase> selectPlayer;
    int lineupIndex = 0;
    KindType kindType = KindType::All;
    TeamType teamType = TeamType::All;

private:
    Engine::RectTransform* ListRect() const;
};
