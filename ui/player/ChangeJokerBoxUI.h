#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <memory>

class ItemBase;
class PlayerBase;
class PlayerCard;

namespace Engine {
class Button;
class RawImage;
class Slider;
class Text;
}  // namespace Engine
namespace Vesk::UI {
class UISpriteAtlas;
}

// Turns joker items of a card kind into copies of one card, up to the copies its next enchant
// step still lacks. The choice goes to the opener through onClickChange; the opener sends it.
class ChangeJokerBoxUI : public UIBase {
public:
    using ChangeHandler = std::function<void(int cardID, int itemID, int count)>;

    // The card and the owned joker of its kind; nothing is applied without a kind row or a joker.
    static ChangeJokerBoxUI* Open(const std::shared_ptr<PlayerBase>& card);
    static ChangeJokerBoxUI* Open(const std::shared_ptr<ItemBase>& item, const std::shared_ptr<PlayerBase>& card);
    static void Close();

    // Both are needed; without either nothing changes.
    void Apply(const std::shared_ptr<ItemBase>& item, const std::shared_ptr<PlayerBase>& card);
    void OnValueChanged(float value);
    void OnClickChange();
    void OnClose();

    void Init() override;
    bool Shuts() override;

    Engine::Ref<Engine::GameObject> goCardRoot;
    Engine::Ref<Engine::RawImage> texture_Joker;
    Engine::Ref<Vesk::UI::UISpriteAtlas> sprite_EnchantBG;
    Engine::Ref<Engine::Text> label_Desc;
    Engine::Ref<Engine::Text> label_JokerCard;
    Engine::Ref<Engine::Text> label_JokerCount;
    Engine::Ref<Engine::Text> label_CardCount;
    Engine::Ref<Engine::Text> label_UseCount;
    Engine::Ref<Engine::Text> label_Change;
    Engine::Ref<Engine::Text> label_Enchant;
    Engine::Ref<Engine::Slider> slider_Card;
    Engine::Ref<Engine::Slider> slider_Add;
    Engine::Ref<Engine::Slider> slider_Use;
    Engine::Ref<Engine::Button> btn_Change;
    Engine::Ref<PlayerCard> playerCard;
    std::shared_ptr<PlayerBase> playerBase;
    std::shared_ptr<ItemBase> itemBase;
    ChangeHandler onClickChange;

private:
    static ChangeJokerBoxUI* Show();
    void ApplyCounts(int held, int needed, int useCount);
};
