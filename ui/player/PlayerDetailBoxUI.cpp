/*
 * Runs the detail dialog of one card: Open activates the box, hands it the packets and then
 * applies the card. Init finds the pages and wires their callbacks, which turn taps into requests
 * through Send. Answers that concern the shown card end in Refresh, which rebuilds playerInfo and
 * passes it to the page on show. playerInfo is the state the header and the pages share, so it has
 * to be set before a page is entered or the header is drawn.
 */
#include "ui/player/PlayerDetailBoxUI.h"

#include "base/Format.h"
#include "club/card/PlayerBase.h"
#include "club/stuff/StuffBase.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tables/card/PlayerTBL.h"
#include "tables/content/TeamListTBL.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"
#include "ui/overlay/ToastUI.h"
#include "ui/player/ChangeJokerBoxUI.h"
#include "ui/player/PlayerDetailEnchantGroupUI.h"
#include "ui/player/PlayerDetailEquipGroupUI.h"
#include "ui/player/PlayerDetailInfoGroupUI.h"
#include "ui/player/PlayerDetailMainGroupUI.h"
#include "ui/player/PlayerExpBoxUI.h"
#include "ui/player/PlayerViewUI.h"
#include "ui/stuff/StuffBoxUI.h"

#include <cstddef>

VESK_COMPONENT(PlayerDetailBoxUI, "PlayerDetailBoxUI", UIManager) {
    f.Field("goPlayerGroup", &PlayerDetailBoxUI::goPlayerGroup);
    f.Field("goBackButton", &PlayerDetailBoxUI::goBackButton);
    f.Field("goConvertBtn", &PlayerDetailBoxUI::goConvertBtn);
    f.Field("goExpupBtn", &PlayerDetailBoxUI::goExpupBtn);
    f.Field("goPlayerRoot", &PlayerDetailBoxUI::goPlayerRoot);
    f.Field("viewUI", &PlayerDetailBoxUI::viewUI);
    f.Field("label_Convert", &PlayerDetailBoxUI::label_Convert);
    f.Field("label_level", &PlayerDetailBoxUI::label_level);
    f.Field("label_Exp", &PlayerDetailBoxUI::label_Exp);
    f.Field("img_SpecialMotion", &PlayerDetailBoxUI::img_SpecialMotion);
    f.Field("img_Selects", &PlayerDetailBoxUI::img_Selects);
    f.Field("img_SliderFill", &PlayerDetailBoxUI::img_SliderFill);
    f.Field("slider_Exp", &PlayerDetailBoxUI::slider_Exp);
    f.Field("texure_TitleBG", &PlayerDetailBoxUI::texure_TitleBG);
    f.Field("texture_LargeEmblem", &PlayerDetailBoxUI::texture_LargeEmblem);
    f.Field("texture_BG", &PlayerDetailBoxUI::texture_BG);
}

namespace {

using Page = PlayerDetailBoxUI::Page;

constexpr int DetailBoxDepth = 900;
// Page values serve as slot numbers, so this has to stay above the highest one used in Init,
// Enchant = 3. It equals Page::Max.
constexpr int SlotCount = 5;
constexpr int UniformListID = 1;
constexpr int ConvertString = 1050501;
constexpr int DetailLevelString = 1050001;
constexpr int FullString = 1050504;
constexpr int DetailExpString = 1050002;
constexpr int RosterCardString = 1050503;
constexpr int FullColor = 11;
constexpr int ExpLabelColor = 99;
constexpr int ExpBarColor = 13;

// Places the header pieces for a group of pages. The emblem position is used for the background as
// well.
struct Layout {
    Engine::Vector3 playerRoot;
    Engine::Vector3 emblem;
    Engine::Vector2 bgSize;
};
// Compared with the side layout, the main page puts the player 119 further right (152 against 33)
// and the emblem 126 further right, over a background 250 narrower (748 against 998).
constexpr Layout MainLayout{{152, -260, 0}, {126, -56, 0}, {748, 474}};
constexpr Layout SideLayout{{33, -260, 0}, {0, -56, 0}, {998, 474}};

// The lambda runs during static initialisation, so the names are bound without an explicit call;
// the bool only gives it something to initialise.
[[maybe_unused]] const bool detailBoxMethods = [] {
    using M = Engine::Methods<PlayerDetailBoxUI>;
    M::Register("OnClickBack", &PlayerDetailBoxUI::OnClickBack);
    M::Register("OnClickExp", &PlayerDetailBoxUI::OnClickExp);
    M::Register("OnClickOpenConvert", &PlayerDetailBoxUI::OnClickOpenConvert);
    M::Register("OnClickLock", &PlayerDetailBoxUI::OnClickLock);
    M::Register("OnClose", &PlayerDetailBoxUI::OnClose);
    return true;
}();

template <class T>
T* FindPage(UIManager& box, int slot, const char* name) {
    return box.AddByFind<T>(slot, UIResc(name), box.gameObject(), false);
}

}  // namespace

// The packets go in before the card, because SetPackets gives the 3D view its loader and Apply
// then shows the card in that view. The result is null when the box could not be activated; a null
// card still returns the box, with its content untouched.
PlayerDetailBoxUI* PlayerDetailBoxUI::Open(const std::shared_ptr<PlayerBase>& card, const Packets& packets) {
    auto* box = MainUI::ActiveUI<PlayerDetailBoxUI>(eUIRootType::Camera, UI::PlayerDetailBoxUI,
                                                    UIResc("PlayerDetailUI", "PlayerDetailBoxUI"), DetailBoxDepth, true, false);
    if (!box) return nullptr;
    box->SetPackets(packets);
    box->Apply(card);
    return box;
}

// Reserves the slots before pages are put in them, and hides the pages before the state manager
// gets them; the first page appears when Apply calls SetPage. Tendency gets no page here, since
// its tree opens as a box of its own.
void PlayerDetailBoxUI::Init() {
    NewBases(SlotCount);
    UIManager::Init();
    mainGroupUI = FindPage<PlayerDetailMainGroupUI>(*this, static_cast<int>(Page::Main), "MainGroupUI");
    infoGroupUI = FindPage<PlayerDetailInfoGroupUI>(*this, static_cast<int>(Page::Info), "InfoGroupUI");
    equipGroupUI = FindPage<PlayerDetailEquipGroupUI>(*this, static_cast<int>(Page::Equip), "EquipGroupUI");
    enchantGroupUI = FindPage<PlayerDetailEnchantGroupUI>(*this, static_cast<int>(Page::Enchant), "EnchantGroupUI");
    SetActiveAll(false);
    stateMgr.Add(Page::Main, mainGroupUI.get());
    stateMgr.Add(Page::Info, infoGroupUI.get());
    stateMgr.Add(Page::Equip, equipGroupUI.get());
    stateMgr.Add(Page::Enchant, enchantGroupUI.get());
    playerInfo = PlayerDetail::PlayerInfo();
    WirePages();
    if (PlayerViewUI* view = viewUI.get()) view->Init();
    UIUtil::SetText(label_Convert.get(), ConvertString);
}

// The callbacks capture a Ref and resolve it on each call, so a callback that outlives the box
// finds null and does nothing. A page that was not found is skipped.
void PlayerDetailBoxUI::WirePages() {
    Engine::Ref<PlayerDetailBoxUI> self(this);
    auto box = [self]() { return self.get(); };
    if (PlayerDetailMainGroupUI* page = mainGroupUI.get()) {
        // The enter callbacks read playerInfo at the moment of the call. That is how a page that
        // was hidden during a Refresh still gets the newest data when it is opened.
        page->onClickEnter = [box] {
            if (auto* b = box(); b && b->mainGroupUI) b->mainGroupUI->Apply(b->playerInfo.playerBase);
        };
        page->onClickEnchant = [box] { if (auto* b = box()) b->SetPage(Page::Enchant); };
        page->onClickEquip = [box] { if (auto* b = box()) b->SetPage(Page::Equip); };
        page->onClickInfo = [box] { if (auto* b = box()) b->SetPage(Page::Info); };
        page->onClickLock = [box] { if (auto* b = box()) b->OnClickLock(); };
        page->onClickProperty = [box] {
            if (auto* b = box(); b && b->playerInfo.playerBase) PlayerTendencyBoxUI::OpenBox(b->playerInfo.playerBase, b->packetEvent.tendency);
        };
    }
    if (PlayerDetailEquipGroupUI* page = equipGroupUI.get()) {
        page->onClickEnter = [box] {
            if (auto* b = box(); b && b->equipGroupUI) b->equipGroupUI->Apply(b->playerInfo.stuffInfo);
        };
        page->onClickEquip = [box](const std::shared_ptr<StuffBase>& entry) {
            auto* b = box();
            if (!b || !entry) return;
            b->Send(b->packetEvent.sendPlayerStuffEquip, "sendPlayerStuffEquip", b->playerInfo.stuffInfo.playerTID(),
                    entry->uID());
        };
        // Equip and unequip both name the card by the playerTID of stuffInfo; only the item's uID
        // differs in where it comes from, an entry there and a plain number here.
        page->onClickUnEquip = [box](int uID) {
            if (auto* b = box()) {
                b->Send(b->packetEvent.sendPlayerStuffUnEquip, "sendPlayerStuffUnEquip",
                        b->playerInfo.stuffInfo.playerTID(), uID);
            }
        };
    }
    if (PlayerDetailInfoGroupUI* page = infoGroupUI.get()) {
        page->onClickEnter = [box] {
            if (auto* b = box(); b && b->infoGroupUI) b->infoGroupUI->Apply(b->playerInfo.detailInfo);
        };
    }
    if (PlayerDetailEnchantGroupUI* page = enchantGroupUI.get()) {
        page->onClickEnter = [box] {
            if (auto* b = box(); b && b->enchantGroupUI) b->enchantGroupUI->Apply(b->playerInfo.enchantInfo);
        };
        page->onClickChange = [box](int cardID, int itemID, int count) {
            if (auto* b = box()) b->Send(b->packetEvent.sendItemJokerExchangeCard, "sendItemJokerExchangeCard", cardID, itemID, count);
        };
        page->onClickEnchant = [box](int cardID) {
            if (auto* b = box()) b->Send(b->packetEvent.sendPlayerEnchantUp, "sendPlayerEnchantUp", cardID);
        };
    }
}

// Calls a sender, or logs its name and drops the request when it was not set. The sender's bool
// result is ignored: nothing on screen changes here, and the box waits for the answer to update
// itself.
template <class SendFn, class... Args>
void PlayerDetailBoxUI::Send(const SendFn& send, const char* name, const Args&... args) const {
    if (!send) {
        Engine::Debug::LogError(Text::Format("[PlayerDetailBoxUI] {0} is not set", name));
        return;
    }
    send(args...);
}

// The old handlers are cleared while packetEvent still holds the links they were registered under.
// Assigning first would send the clearing to the new links and leave the old handlers in place.
void PlayerDetailBoxUI::SetPackets(const Packets& packets) {
    ClearAnswers();
    packetEvent = packets;
    RegistAnswers();
    if (PlayerViewUI* view = viewUI.get()) view->SetLoader(packetEvent.makeLoader);
}

void PlayerDetailBoxUI::RegistAnswers() {
    using P = Net::PROTOCOL_TYPE;
    ScreenAnswers& answers = packetEvent.answers;
    // Without links nothing is registered and registered_ stays empty, so a later ClearAnswers has
    // nothing to do.
    if (!answers.Linked()) return;
    Engine::Ref<PlayerDetailBoxUI> self(this);
    // For answers that bring a card. The slot is a parameter because some of these answers stand
    // under another box's slot; before is an extra step that OnCardAnswer runs ahead of the
    // refresh.
    auto card = [self](ScreenAnswers slot, P answer, std::function<void()> before = {}) {
        slot.On<PlayerBase>(answer, [self, before](std::shared_ptr<PlayerBase> answered) {
            if (auto* b = self.get()) b->OnCardAnswer(answered, before);
        });
    };
    // For answers that bring no card: the held card is applied again, so playerInfo is derived
    // anew from it. Capturing answers by reference is enough, since this helper is used only
    // inside this function; the stored handler captures just self.
    auto current = [&answers, self](P answer) {
        answers.On(answer, [self] {
            if (auto* b = self.get()) b->Refresh(b->playerInfo.playerBase);
        });
    };
    // The joker's and the experience box's pages stand under those boxes' slots.
    card(answers.For(UI::ChangeJokerBoxUI), P::A_ITEM_JOKER_EXCHANGE_CARD, [] { ChangeJokerBoxUI::Close(); });
    card(answers, P::A_PLAYER_ENCHANT_UP);
    // The experience box plays its gain first; the detail box follows with the same card.
    answers.For(UI::PlayerExpBoxUI).On<PlayerBase>(P::A_ITEM_PLAYER_EXP_USE, [self](std::shared_ptr<PlayerBase> answered) {
        auto* b = self.get();
        if (!b || !answered) return;
        if (PlayerExpBoxUI* exp = b->playerExpBoxUI.get()) exp->Refresh(answered);
        b->Refresh(answered);
    });
    // Here the box is hidden instead of refreshed, and playerInfo keeps its card.
    answers.On(P::A_CARD_EXCHANGE_ITEM_JOKER, [self] {
        if (auto* b = self.get()) b->SetActive(false);
    });
    // The lock answer carries the list of cards it changed; the box shows the first.
    using Cards = std::vector<std::shared_ptr<PlayerBase>>;
    answers.On<Cards>(P::A_PLAYER_LOCK, [self](std::shared_ptr<Cards> cards) {
        auto* b = self.get();
        if (b && cards && !cards->empty()) b->OnCardAnswer(cards->front());
    });
    card(answers, P::A_PLAYER_STUFF_EQUIP, [] { StuffBoxUI::OnClose(); });
    using Items = std::vector<std::shared_ptr<ItemBase>>;
    // The released items are not read; their arrival only triggers a refresh of the held card.
    answers.On<Items>(P::A_PLAYER_STUFF_RELEASE, [self](std::shared_ptr<Items>) {
        if (auto* b = self.get()) b->Refresh(b->playerInfo.playerBase);
    });
    current(P::A_PLAYER_TENDENCY_CLEAR);
    card(answers, P::A_PLAYER_STUFF_UNEQUIP);
    current(P::A_PLAYER_TENDENCY_NEW);
    current(P::A_PLAYER_TENDENCY_LEVELUP);
    current(P::A_PLAYER_TENDENCY_LINE_NEW);
    // Has to list every slot used above. A slot missing here would keep its handlers after
    // ClearAnswers.
    registered_ = {UI::ChangeJokerBoxUI, UI::PlayerDetailBoxUI, UI::PlayerExpBoxUI};
}

// The list is emptied as well, so a repeated call, such as Clear after SetPackets with unlinked
// answers, does nothing.
void PlayerDetailBoxUI::ClearAnswers() {
    for (const UI slot : registered_) packetEvent.answers.For(slot).Clear();
    registered_.clear();
}

// The null test comes before the extra step, so an answer without a card leaves the joker box or
// the stuff box open, too.
void PlayerDetailBoxUI::OnCardAnswer(const std::shared_ptr<PlayerBase>& card, const std::function<void()>& before) {
    if (!card) return;
    if (before) before();
    Refresh(card);
}

// The handlers go first, so that no answer reaches the box once the base class has cleared it.
void PlayerDetailBoxUI::Clear() {
    ClearAnswers();
    UIManager::Clear();
}

// Sets the whole box up for a card and returns it to the main page. playerInfo is filled first
// because ApplyExp, the page's enter callback and ShowCard all read it. A null card changes
// nothing.
void PlayerDetailBoxUI::Apply(const std::shared_ptr<PlayerBase>& card) {
    if (!card) return;
    playerInfo.SetPlayerBase(card);
    const PlayerData* row = card->playerData();
    // A card without a player row, or a row without a team, leaves the title background and emblem
    // as they were.
    if (const TeamListData* team = row ? TeamListTBL::GetData(row->teamTID) : nullptr) {
        UIUtil::SetRawImage(texure_TitleBG.get(), "Texture/PlayerDetail", team->teamTitleBG);
        UIUtil::SetRawImage(texture_LargeEmblem.get(), "Texture/TeamEmblem", team->teamLargeEmblem);
    }
    // The position in the list is the roster number: img_Selects[0] is lit when the card is in
    // roster 0, img_Selects[1] for roster 1.
    for (size_t r = 0; r < img_Selects.size(); ++r) {
        UIUtil::SetActive(img_Selects[r].get(), card->IsIncludeToRoster(static_cast<int>(r)));
    }
    ApplyExp();
    // SetPage activates the 3D view, and ShowCard fills it afterwards.
    SetPage(Page::Main);
    // The two buttons exclude each other: a full card can be converted, any other can gain
    // experience. Refresh repeats this, since an answer may make the card full.
    const bool full = playerInfo.enchantInfo.isFullCard();
    UIUtil::SetActive(goExpupBtn.get(), !full);
    UIUtil::SetActive(goConvertBtn.get(), full);
    UIUtil::SetActive(img_SpecialMotion.get(), card->isSpecialMotion);
    ShowCard();
}

void PlayerDetailBoxUI::ShowCard() {
    if (PlayerViewUI* view = viewUI.get()) view->Apply(playerInfo.playerBase, UniformListID);
}

// Updates the box after an answer without leaving the current page. Unlike Apply, it does not
// touch the team textures, the roster marks or the special-motion mark.
void PlayerDetailBoxUI::Refresh(const std::shared_ptr<PlayerBase>& card) {
    if (!card) return;
    playerInfo.SetPlayerBase(card);
    // The cast gives null when there is no current page or when it does not implement
    // IPlayerInfoRefresh; the header is updated all the same.
    if (auto* page = dynamic_cast<IPlayerInfoRefresh*>(stateMgr.currentObject())) page->Refresh(playerInfo);
    // SetPage hides the view on Info and the player group on Enchant, so the view is redrawn on
    // the other two pages only.
    if (stateMgr.IsState(Page::Main) || stateMgr.IsState(Page::Equip)) ShowCard();
    const bool full = playerInfo.enchantInfo.isFullCard();
    UIUtil::SetActive(goExpupBtn.get(), !full);
    UIUtil::SetActive(goConvertBtn.get(), full);
    ApplyExp();
}

// Both branches set the label and bar colours, so switching between a full and an unfinished card
// leaves no colour behind.
void PlayerDetailBoxUI::ApplyExp() {
    const PlayerDetail::EnchantInfo& info = playerInfo.enchantInfo;
    UIUtil::SetText(label_level.get(), DetailLevelString, info.playerLv(), info.playerMaxLv());
    if (info.isFullCard()) {
        UIUtil::SetText(label_Exp.get(), FullString);
        UIUtil::SetColor(label_Exp.get(), FullColor);
        UIUtil::SetColor(img_SliderFill.get(), FullColor);
    } else {
        UIUtil::SetText(label_Exp.get(), DetailExpString, Text::Format("{0:n0}", info.currentExp()),
                        Text::Format("{0:n0}", info.nextExp()));
        UIUtil::SetColor(label_Exp.get(), ExpLabelColor);
        UIUtil::SetColor(img_SliderFill.get(), ExpBarColor);
    }
    // The bar runs from 0 to nextExp: with currentExp 300 and nextExp 1200 it is a quarter full.
    UIUtil::SetSlider(slider_Exp.get(), info.currentExp(), 0, info.nextExp());
}

// Adjusts the header to the page before changing the state, so the pieces are in place when the
// page is entered. The back button is hidden on Main, where there is no page to return to.
void PlayerDetailBoxUI::SetPage(Page page) {
    UIUtil::SetActive(goBackButton.get(), page != Page::Main);
    UIUtil::SetActive(viewUI.get(), page != Page::Tendency && page != Page::Info);
    UIUtil::SetActive(goPlayerGroup.get(), page != Page::Enchant);
    ApplyLayout(page);
    stateMgr.ChangeState(page, true);
}

void PlayerDetailBoxUI::ApplyLayout(Page page) {
    const Layout* layout = nullptr;
    switch (page) {
        case Page::Main: layout = &MainLayout; break;
        case Page::Equip:
        case Page::Info:
        case Page::Enchant: layout = &SideLayout; break;
        // Pages without a layout, such as Tendency, leave the pieces where the last page put them.
        default: return;
    }
    if (goPlayerRoot) goPlayerRoot->transform()->SetLocalPosition(layout->playerRoot);
    if (texture_LargeEmblem) texture_LargeEmblem->transform()->SetLocalPosition(layout->emblem);
    if (Engine::RawImage* bg = texture_BG.get()) {
        bg->transform()->SetLocalPosition(layout->emblem);
        // The size can be set only on a RectTransform; with another transform the background is
        // just moved.
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(bg->transform())) rect->SetSizeDelta(layout->bgSize);
    }
}

void PlayerDetailBoxUI::OnClickOpenConvert() {
    const auto& card = playerInfo.playerBase;
    if (!card) return;
    // A card that stands in a roster cannot be converted: the tap ends in a toast.
    if (card->IsIncludeToRoster()) {
        ToastUI::Active(RosterCardString, ToastUI::defaultSeconds);
        return;
    }
    PlayerConvertBoxUI::Open(card, packetEvent.convert);
}

void PlayerDetailBoxUI::OnClickExp() {
    const auto& card = playerInfo.playerBase;
    if (!card) return;
    // The Ref is kept because the experience answer has to refresh this box before the detail box.
    playerExpBoxUI = PlayerExpBoxUI::Open(card);
    PlayerExpBoxUI* box = playerExpBoxUI.get();
    if (!box) return;
    box->onClickUse = [self = Engine::Ref<PlayerDetailBoxUI>(this)](int cardID, int itemID, int count) {
        if (auto* b = self.get()) b->Send(b->packetEvent.sendItemPlayerExpUse, "sendItemPlayerExpUse", cardID, itemID, count);
    };
}

void PlayerDetailBoxUI::OnClickLock() {
    const auto& card = playerInfo.playerBase;
    if (!card) return;
    // Sends the opposite of the current state, so a locked card asks for false. isLock is not
    // changed here; the display follows the answer. The request takes a list, here with a single
    // card.
    Send(packetEvent.sendPlayerLock, "sendPlayerLock", !card->isLock, std::vector<int>{card->uniqueID()});
}

// Closing goes in two steps: from Equip the first call returns to Main, the second hides the box.
void PlayerDetailBoxUI::OnClose() {
    if (!stateMgr.IsState(Page::Main)) {
        SetPage(Page::Main);
        return;
    }
    SetActive(false);
}

// The base class gets the first chance to handle the request. The result is true in both cases,
// even when OnClose only went back to Main.
bool PlayerDetailBoxUI::Shuts() {
    if (UIManager::Shuts()) return true;
    OnClose();
    return true;
}
