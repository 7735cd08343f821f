#pragma once

#include "base/assets/IAsyncAsset.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/scene/IState.h"
#include "base/scene/TStateManager.h"
#include "club/roster/PlayerDetailInfo.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIManager.h"
#include "ui/player/PlayerConvertBoxUI.h"
#include "ui/player/PlayerTendencyBoxUI.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class ItemBase;
class PlayerBase;
class PlayerDetailEnchantGroupUI;
class PlayerDetailEquipGroupUI;
class PlayerDetailInfoGroupUI;
class PlayerDetailMainGroupUI;
class PlayerExpBoxUI;
class PlayerViewUI;

namespace Engine {
class Image;
class RawImage;
class Slider;
class Text;
}  // namespace Engine

// The full-screen dialog of one card of the collection: a header (title, emblem, level and
// experience, roster marks, the 3D view) over four pages switched by a page state machine. Page
// and header buttons become game-server requests; the answers stay registered while the box
// exists, so a hidden box follows other screens' requests too.
class PlayerDetailBoxUI : public UIManager, public IState {
public:
    enum class Page { Main = 0, Equip = 1, Info = 2, Enchant = 3, Tendency = 4, Max = 5 };

    // The answers the box follows.
    static constexpr int A_ITEM_JOKER_EXCHANGE_CARD = static_cast<int>(Net::PROTOCOL_TYPE::A_ITEM_JOKER_EXCHANGE_CARD);
    static constexpr int A_PLAYER_ENCHANT_UP = static_cast<int>(Net::PROTOCOL_TYPE::A_PLAYER_ENCHANT_UP);
    static constexpr int A_CARD_EXCHANGE_ITEM_JOKER = static_cast<int>(Net::PROTOCOL_TYPE::A_CARD_EXCHANGE_ITEM_JOKER);
    static constexpr int A_PLAYER_LOCK = static_cast<int>(Net::PROTOCOL_TYPE::A_PLAYER_LOCK);
    static constexpr int A_PLAYER_STUFF_EQUIP = static_cast<int>(Net::PROTOCOL_TYPE::A_PLAYER_STUFF_EQUIP);
    static constexpr int A_PLAYER_STUFF_RELEASE = static_cast<int>(Net::PROTOCOL_TYPE::A_PLAYER_STUFF_RELEASE);
    static constexpr int A_PLAYER_TENDENCY_CLEAR = static_cast<int>(Net::PROTOCOL_TYPE::A_PLAYER_TENDENCY_CLEAR);
    static constexpr int A_PLAYER_STUFF_UNEQUIP = static_cast<int>(Net::PROTOCOL_TYPE::A_PLAYER_STUFF_UNEQUIP);
    static constexpr int A_PLAYER_TENDENCY_NEW = static_cast<int>(Net::PROTOCOL_TYPE::A_PLAYER_TENDENCY_NEW);
    static constexpr int A_PLAYER_TENDENCY_LEVELUP = static_cast<int>(Net::PROTOCOL_TYPE::A_PLAYER_TENDENCY_LEVELUP);
    static constexpr int A_PLAYER_TENDENCY_LINE_NEW = static_cast<int>(Net::PROTOCOL_TYPE::A_PLAYER_TENDENCY_LINE_NEW);
    static constexpr int A_ITEM_PLAYER_EXP_USE = static_cast<int>(Net::PROTOCOL_TYPE::A_ITEM_PLAYER_EXP_USE);

    // The game server and the asset loader as the box reaches them, handed in by whoever opens
    // it (ui/ sits below the network). Each register takes the form the answer is notified
    // with: `registCard` the answer's card, null when the collection lacks it; `registCards` the
    // lock answer's list of cards; `registItems` the release answer's items; `regist` nothing.
    struct Packets {
        std::function<bool(bool lock, const std::vector<int>& cardIDs)> sendPlayerLock;
        std::function<bool(int cardID, int stuffUID)> sendPlayerStuffEquip;
        std::function<bool(int cardID, int stuffUID)> sendPlayerStuffUnEquip;
        std::function<bool(int cardID)> sendPlayerEnchantUp;
        std::function<bool(int cardID, int itemID, int count)> sendItemJokerExchangeCard;
        std::function<bool(int cardID, int itemID, int count)> sendItemPlayerExpUse;
        std::function<void(int answer, UI ui, std::function<void(std::shared_ptr<PlayerBase>)> onAnswer)> registCard;
        std::function<void(int answer, UI ui, std::function<void(std::shared_ptr<std::vector<std::shared_ptr<PlayerBase>>>)> onAnswer)>
            registCards;
        std::function<void(int answer, UI ui, std::function<void(std::shared_ptr<std::vector<std::shared_ptr<ItemBase>>>)> onAnswer)>
            registItems;
        std::function<void(int answer, UI ui, std::function<void()> onAnswer)> regist;
        std::function<void(int answer, UI ui)> clearRegist;
        PlayerConvertBoxUI::Packets convert;
        // For the tendency tree opened from this box and its dialogs.
        PlayerTendencyBoxUI::Packets tendency;
        AsyncAssetMaker makeLoader;
    };

    static PlayerDetailBoxUI* Open(const std::shared_ptr<PlayerBase>& card, const Packets& packets);

    void Init() override;
    void Clear() override;
    bool Shuts() override;
    void Enter() override { SetActive(true); }
    void Execute() override {}
    void Exit() override { SetActive(false); }

    // Registers the answers once per set of links.
    void SetPackets(const Packets& packets);
    void Apply(const std::shared_ptr<PlayerBase>& card);
    void Refresh(const std::shared_ptr<PlayerBase>& card);
    void SetPage(Page page);
    Page currentPage() const { return stateMgr.currentState(); }

    void OnClickBack() { SetPage(Page::Main); }
    void OnClickExp();
    void OnClickOpenConvert();
    void OnClickLock();
    void OnClose();

    TStateManager<Page> stateMgr;
    Engine::Ref<Engine::GameObject> goPlayerGroup;
    Engine::Ref<Engine::GameObject> goBackButton;
    Engine::Ref<Engine::GameObject> goConvertBtn;
    Engine::Ref<Engine::GameObject> goExpupBtn;
    Engine::Ref<PlayerDetailMainGroupUI> mainGroupUI;
    Engine::Ref<PlayerDetailEquipGroupUI> equipGroupUI;
    Engine::Ref<PlayerDetailInfoGroupUI> infoGroupUI;
    Engine::Ref<PlayerDetailEnchantGroupUI> enchantGroupUI;
    Engine::Ref<Engine::GameObject> goPlayerRoot;
    Engine::Ref<PlayerViewUI> viewUI;
    Engine::Ref<PlayerExpBoxUI> playerExpBoxUI;
    Engine::Ref<Engine::Text> label_Convert;
    Engine::Ref<Engine::Text> label_level;
    Engine::Ref<Engine::Text> label_Exp;
    Engine::Ref<Engine::Image> img_SpecialMotion;
    std::vector<Engine::Ref<Engine::Image>> img_Selects;
    Engine::Ref<Engine::Image> img_SliderFill;
    Engine::Ref<Engine::Slider> slider_Exp;
    Engine::Ref<Engine::RawImage> texure_TitleBG;
    Engine::Ref<Engine::RawImage> texture_LargeEmblem;
    Engine::Ref<Engine::RawImage> texture_BG;
    Packets packetEvent;
    PlayerDetail::PlayerInfo playerInfo;

private:
    void WirePages();
    void RegistAnswers();
    void ClearAnswers();
    // The answer's card, or nothing when the collection lacks it: the box keeps its state.
    void OnCardAnswer(const std::shared_ptr<PlayerBase>& card, const std::function<void()>& before = {});
    void ApplyExp();
    void ApplyLayout(Page page);
    void ShowCard();
    template <class Send, class... Args>
    void Send(const Send& send, const char* name, const Args&... args) const;

    std::vector<std::pair<int, UI>> registered_;  // the answers now registered, with their slots
};
