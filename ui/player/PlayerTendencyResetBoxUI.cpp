/*
 * Offers a reset of a card's tendency tree against money or an item and hands the chosen payment
 * to a linked callback. OpenBox stores the callbacks and then runs Apply, which writes the used
 * points and works out one State for money and one for the item. Those states drive the price
 * text, the button and the face colour. A click ends in OnResetOK, which looks at the tree again
 * before it sends. Prices and states date from the last Apply, so Apply must run again if money,
 * items or points change while the box is open.
 */
#include "ui/player/PlayerTendencyResetBoxUI.h"

#include "base/Format.h"
#include "club/account/AccountUtility.h"
#include "club/card/PlayerBase.h"
#include "club/goods/Prices.h"
#include "club/items/ItemBase.h"
#include "club/items/ItemManager.h"
#include "club/tendency/PlayerTendencyBase.h"
#include "club/tendency/PlayerTendencySetInfo.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "tables/Utility.h"
#include "tables/progression/TendencyResetTBL.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"
#include "ui/overlay/ToastUI.h"

VESK_COMPONENT(PlayerTendencyResetBoxUI, "PlayerTendencyResetBoxUI", UIBase) {
    f.Field("spriteAtlas_Cash", &PlayerTendencyResetBoxUI::spriteAtlas_Cash);
    f.Field("spriteAtlas_Item", &PlayerTendencyResetBoxUI::spriteAtlas_Item);
    f.Field("label_Notice", &PlayerTendencyResetBoxUI::label_Notice);
    f.Field("label_TendencyPoint", &PlayerTendencyResetBoxUI::label_TendencyPoint);
    f.Field("label_UseCash", &PlayerTendencyResetBoxUI::label_UseCash);
    f.Field("label_UseItem", &PlayerTendencyResetBoxUI::label_UseItem);
    f.Field("button_UseCash", &PlayerTendencyResetBoxUI::button_UseCash);
    f.Field("button_UseItem", &PlayerTendencyResetBoxUI::button_UseItem);
}

namespace {

constexpr int TendencyResetNoticeString = 1102013;
constexpr int UsedPointString = 1102014;
constexpr int PayString = 1102015;
constexpr int CannotPayString = 1102028;
constexpr int TendencyResetNoCompleteString = 1102029;
constexpr int TendencyResetDepth = 940;

[[maybe_unused]] const bool resetBoxMethods = [] {
    Engine::Methods<PlayerTendencyResetBoxUI>::Register("OnClickUseCash", &PlayerTendencyResetBoxUI::OnClickUseCash);
    Engine::Methods<PlayerTendencyResetBoxUI>::Register("OnClickUseItem", &PlayerTendencyResetBoxUI::OnClickUseItem);
    Engine::Methods<PlayerTendencyResetBoxUI>::Register("OnClose", &PlayerTendencyResetBoxUI::OnClose);
    return true;
}();

using State = PlayerTendencyResetBoxUI::State;

// Shows one way to pay. The text depends on whether the price can be met, while the button needs
// Available, so with NoPointsUsed the normal price text stands over a disabled button. The face
// has two looks here: row 97 when Available, row 96 for both other states.
void ShowState(State state, std::int64_t amount, Engine::Text* label, Engine::Button* button, Engine::Graphic* face) {
    const std::string value = Text::ToString(amount, "n0");
    UIUtil::SetText(label, state == State::Unavailable ? CannotPayString : PayString, value);
    if (button) button->SetInteractable(state == State::Available);
    UIUtil::SetColor(face, state == State::Available ? static_cast<int>(State::Available) : static_cast<int>(State::NoPointsUsed));
}

}  // namespace

// Returns null when the box can't be activated; onClose is then dropped without being called.
// Links and callback are replaced on each successful call, so a box that is opened again doesn't
// report to its former caller.
PlayerTendencyResetBoxUI* PlayerTendencyResetBoxUI::OpenBox(PlayerTendency::SetInfo* info, const Packets& links,
                                                            std::function<void(bool)> onClose) {
    auto* box = MainUI::ActiveUI<PlayerTendencyResetBoxUI>(eUIRootType::Overlay, UI::PlayerTendencyResetBoxUI,
                                                           UIResc("PlayerTendency", "PlayerTendencyResetBoxUI"), TendencyResetDepth, true, false);
    if (!box) return nullptr;
    box->packets = links;
    box->onClickClose = std::move(onClose);
    box->Apply(info);
    return box;
}

// Goes through Close, so the onClose callback runs here too, just as when the user shuts the box.
void PlayerTendencyResetBoxUI::CloseBox() {
    if (auto* box = MainUI::GetUI<PlayerTendencyResetBoxUI>(UI::PlayerTendencyResetBoxUI)) box->Close();
}

void PlayerTendencyResetBoxUI::Init() { UIUtil::SetText(label_Notice.get(), TendencyResetNoticeString); }

void PlayerTendencyResetBoxUI::Apply(PlayerTendency::SetInfo* info) {
    setInfo = info;
    SetString();
    CheckMoneyAndItem();
}

void PlayerTendencyResetBoxUI::SetString() {
    const PlayerTendencyBase* tree = setInfo ? setInfo->tendencyBase() : nullptr;
    UIUtil::SetText(label_TendencyPoint.get(), UsedPointString, tree ? tree->usedPoint() : 0);
}

// Settles affordability first and used points second, and shows the result last. With a price of 3
// items and 2 held, itemState is Unavailable whatever the tree holds; with 3 held and no points
// used, it becomes NoPointsUsed.
void PlayerTendencyResetBoxUI::CheckMoneyAndItem() {
    const PlayerTendencyResetData& row = TendencyResetTBL::GetData();
    const Prices::Money money = Prices::TendencyResetMoney(row);
    const ItemUnit item = Prices::TendencyResetItem(row);
    cashState = Manage::Utility::CheckUserMoney(money.type, money.amount) ? State::Available : State::Unavailable;
    // An invalid item in the row leaves held null, which counts as Unavailable below, the same as
    // an item the user doesn't have.
    const std::shared_ptr<ItemBase> held = item.isValid() ? ItemManager::Inst().GetItemBase(item.itemTID) : nullptr;
    itemState = held && held->itemCount >= item.itemCount ? State::Available : State::Unavailable;
    const PlayerTendencyBase* tree = setInfo ? setInfo->tendencyBase() : nullptr;
    // Without used points there is nothing to reset. Only an affordable state is changed, so a
    // user who can't pay still sees the cannot-pay text.
    if (!tree || tree->usedPoint() <= 0) {
        if (cashState != State::Unavailable) cashState = State::NoPointsUsed;
        if (itemState != State::Unavailable) itemState = State::NoPointsUsed;
    }
    ShowState(cashState, money.amount, label_UseCash.get(), button_UseCash.get(), spriteAtlas_Cash.get());
    ShowState(itemState, item.itemCount, label_UseItem.get(), button_UseItem.get(), spriteAtlas_Item.get());
}

// Item id 0 goes with the money payment; OnClickUseItem passes the id of a held item instead.
void PlayerTendencyResetBoxUI::OnClickUseCash() {
    if (setInfo && setInfo->player) OnResetOK(setInfo->player->uniqueID(), 0);
}

// Looks the item up again at the click, since the holding may have changed after Apply. What is
// sent is the held item's own itemID, not the itemTID of the table row.
void PlayerTendencyResetBoxUI::OnClickUseItem() {
    const PlayerTendencyResetData& row = TendencyResetTBL::GetData();
    if (row.itemUnit.itemTID <= 0 || !setInfo || !setInfo->player) return;
    const std::shared_ptr<ItemBase> held = ItemManager::Inst().GetItemBase(row.itemUnit.itemTID);
    if (held) OnResetOK(setInfo->player->uniqueID(), held->itemID());
}

// The last check before sending asks for completed nodes, whereas the buttons depend on usedPoint.
// An empty list gives a toast and sends nothing. The box stays open after sending; closing it is
// left to others, for instance through CloseBox.
void PlayerTendencyResetBoxUI::OnResetOK(int cardID, int itemID) {
    const PlayerTendencyBase* tree = setInfo ? setInfo->tendencyBase() : nullptr;
    if (!tree || tree->GetCompleteNodeList().empty()) {
        ToastUI::Active(TendencyResetNoCompleteString, ToastUI::defaultSeconds);
        return;
    }
    if (!packets.sendPlayerTendencyClear) {
        Engine::Debug::LogError("[PlayerTendencyResetBoxUI] sendPlayerTendencyClear is not linked");
        return;
    }
    packets.sendPlayerTendencyClear(cardID, itemID);
}

void PlayerTendencyResetBoxUI::OnClose() { Close(); }

void PlayerTendencyResetBoxUI::Close() {
    // The callback runs while the box is still active, and its argument is true on every way of
    // closing.
    if (onClickClose) onClickClose(true);
    SetActive(false);
}

bool PlayerTendencyResetBoxUI::Shuts() {
    Close();
    return true;
}
