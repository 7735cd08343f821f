#pragma once

#include "base/assets/IAsyncAsset.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/scene/IState.h"
#include "base/scene/TStateManager.h"
#include "club/roster/PlayerDetailInfo.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/ScreenAnswers.h"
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

    // The game server and the asset loader as the box reaches them, handed in by whoever opens
    // it (ui/ sits below the network). The card answers pass the answer's card, null when the
    // collection lacks it; the lock answer its list of cards; the release answer its items.
    struct Packets {
        std::function<bool(bool lock, const std::vector<int>& cardIDs)> sendPlayerLock;
        std::function<bool(int cardID, int stuffUID)> sendPlayerStuffEquip;
        std::function<bool(int cardID, int stuffUID)> sendPlayerStuffUnEquip;
        std::function<bool(int cardID)> sendPlayerEnchantUp;
        std::function<bool(int cardID, int itemID, int count)> sendItemJokerExchangeCard;
        std::function<bool(int cardID, int itemID, int count)> sendItemPlayerExpUse;
        ScreenAnswers answers{UI::PlayerDetailBoxUI};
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

    std::vector<UI> registered_;  // the slots the box's answers now stand under
};
