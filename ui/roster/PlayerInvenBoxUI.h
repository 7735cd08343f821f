#pragma once

#include "base/net/PROTOCOL_TYPE.h"
#include "club/roster/PlayerInvenSetInfo.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/ScreenAnswers.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <memory>
#include <vector>

class PlayerBase;
class PlayerInvenCardUI;
class PlayerInvenFilterUI;
class PlayerInvenSortUI;
class InfiniteScrollRect;
class ToolTipUI;

namespace Engine {
class RectTransform;
}
namespace Unit {
class UnitScrollRectUI;
}
namespace Vesk::UI {
class UILabel;
}

// The card inventory: every card of the collection in a recycling list, nine sort keys, three
// filters, a lock per row and a tap into the card's detail box. The list's state is a
// PlayerInven::SetInfo made afresh at each opening.
class PlayerInvenBoxUI : public UIBase {
public:
    // The answers after which the rows are drawn again from the cards.
    static constexpr Net::PROTOCOL_TYPE redrawAnswers[] = {
        Net::PROTOCOL_TYPE::A_CARD_EXCHANGE_ITEM_JOKER,
        Net::PROTOCOL_TYPE::A_PLAYER_LOCK,
        Net::PROTOCOL_TYPE::A_PLAYER_TENDENCY_NEW,
        Net::PROTOCOL_TYPE::A_PLAYER_TENDENCY_LEVELUP,
        Net::PROTOCOL_TYPE::A_PLAYER_TENDENCY_LINE_NEW,
        Net::PROTOCOL_TYPE::A_PLAYER_TENDENCY_CLEAR,
        Net::PROTOCOL_TYPE::A_ITEM_PLAYER_EXP_USE,
        Net::PROTOCOL_TYPE::A_PLAYER_ENCHANT_UP,
        Net::PROTOCOL_TYPE::A_PLAYER_STUFF_EQUIP,
        Net::PROTOCOL_TYPE::A_PLAYER_STUFF_UNEQUIP,
    };

    // What the box reaches beyond the UI, handed in by whoever opens it: the lock request, its
    // answers, and the detail box.
    struct Links {
        std::function<bool(bool isLock, const std::vector<int>& cardIDs)> sendPlayerLock;
        ScreenAnswers answers{UI::PlayerInvenBoxUI};
        std::function<void(const std::shared_ptr<PlayerBase>& card)> openPlayerDetail;
    };

    static PlayerInvenBoxUI* Open(const Links& links);
    static void OnClose();

    void Init() override;
    void Clear() override;
    bool Shuts() override;

    // Registers the answers once per set of links.
    void SetLinks(const Links& value);
    void ApplyInvenData();
    void Apply();
    void UpdateItems(Engine::RectTransform* item, int index);
    void OnClickSort(PlayerInven::SortType type);
    void OnClickFilterButton(PlayerInven::FilterType type);
    void OnClickFilterType(PlayerInven::FilterType type, int index);
    void OnClickFilterClose();
    void OnClickPlayer(const std::shared_ptr<PlayerBase>& card);
    void OnClickLock(const std::shared_ptr<PlayerBase>& card);
    void OnClickGuide();
    void OnClickClose();
    void Adjust();

    // The rows that exist, shown or not, in the order of the scroll content.
    std::vector<PlayerInvenCardUI*> rows() const;

    Links links;
    std::vector<Engine::Ref<PlayerInvenCardUI>> lstCardUI;
    Engine::Ref<ToolTipUI> uiToolTip;
    Engine::Ref<Engine::GameObject> goTooltip;
    Engine::Ref<Vesk::UI::UILabel> label_BoxTitle;
    Engine::Ref<Vesk::UI::UILabel> invenText_A;
    Engine::Ref<Vesk::UI::UILabel> invenText_B;
    Engine::Ref<Unit::UnitScrollRectUI> unitScroll;
    Engine::Ref<InfiniteScrollRect> infiniteScroll;
    std::vector<Engine::Ref<PlayerInvenSortUI>> uiSorts;
    std::vector<Engine::Ref<PlayerInvenFilterUI>> uiFilters;
    std::vector<Engine::Ref<PlayerInvenFilterUI>> uiFilters_BG;
    std::unique_ptr<PlayerInven::SetInfo> setInfo;

private:
    void FillRow(PlayerInvenCardUI* row, int index);
    int viewCount() const;

    bool registered_ = false;
};
