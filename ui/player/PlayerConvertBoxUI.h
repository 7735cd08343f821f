#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/ScreenAnswers.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <memory>

class PlayerBase;
class PlayerCard;

namespace Engine {
class Button;
class RawImage;
class Slider;
class Text;
}  // namespace Engine
namespace Unit {
class UnitStringUI;
}
namespace Vesk::UI {
class UISpriteAtlas;
}

// Converts a fully developed card (highest step, top level) into jokers of its kind. The card
// leaves the collection when the server answers; the box then hides itself.
class PlayerConvertBoxUI : public UIBase {
public:
    // The game server as the box reaches it, handed in by whoever opens the box: the request,
    // and its answer.
    struct Packets {
        std::function<bool(int cardID)> sendCardExchangeItemJoker;
        ScreenAnswers answers{UI::PlayerConvertBoxUI};
    };

    static PlayerConvertBoxUI* Open(const std::shared_ptr<PlayerBase>& card, const Packets& packets);
    static void Close();

    void Apply(const std::shared_ptr<PlayerBase>& card);
    // Registers the answer once per set of links.
    void SetPackets(const Packets& packets);
    bool IsReady() const { return isReady_; }
    void OnConvertOK();
    void OnClose();

    void Init() override;
    void Clear() override;
    bool Shuts() override;

    Engine::Ref<Unit::UnitStringUI> stringUI;
    Engine::Ref<Vesk::UI::UISpriteAtlas> spriteAtlas_OkBtn;
    Engine::Ref<Vesk::UI::UISpriteAtlas> spriteAtlas_EnchantBG;
    Engine::Ref<Engine::GameObject> cardRoot;
    Engine::Ref<Engine::RawImage> texture_Joker;
    Engine::Ref<Engine::Text> label_JokerType;
    Engine::Ref<Engine::Text> label_JokerCount;
    Engine::Ref<Engine::Text> label_Notice;
    Engine::Ref<Engine::Text> label_Level;
    Engine::Ref<Engine::Text> label_Enchant;
    Engine::Ref<Engine::Slider> slider_Level;
    Engine::Ref<Engine::Button> btn_Ok;
    int playerUID = 0;
    Engine::Ref<PlayerCard> playerCard;
    Packets packetEvent;

private:
    void ApplyReadiness(const std::shared_ptr<PlayerBase>& card);

    bool isReady_ = false;
    bool registered_ = false;
};
