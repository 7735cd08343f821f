#pragma once

#include "club/enchant/PlayerDetailEnchantInfo.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/player/PlayerDetailPage.h"

#include <functional>
#include <vector>

class PlayerSkillItemUI;
class ToolTipUI;

namespace Engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace Engine
namespace Unit {
class UnitPlayerUI;
}
namespace Vesk::UI {
class UISpriteAtlas;
}

// The enchant page of the player detail box: the copies held against the copies the next step
// takes, the jokers of the card's kind and the skills. Enchanting and the joker exchange go to
// the box, which sends them.
class PlayerDetailEnchantGroupUI : public PlayerDetailPage {
public:
    struct SkillGroup {
        std::vector<Engine::Ref<PlayerSkillItemUI>> skillUIs;
    };

    void Init() override;
    void Refresh(const PlayerDetail::PlayerInfo& info) override;
    void Apply(const PlayerDetail::EnchantInfo& info);
    bool IsReady() const;

    void OnClickToolTip();
    void OnClickJoker();
    void OnClickEnchant();
    void OnClickChange(int cardID, int itemID, int count);

    Engine::Ref<Unit::UnitPlayerUI> playerBaseUI;
    Engine::Ref<Engine::GameObject> goTooltip;
    Engine::Ref<Engine::Text> label_Lv;
    Engine::Ref<Engine::Text> label_HaveCard;
    Engine::Ref<Engine::Text> label_CardCount;
    Engine::Ref<Engine::Text> label_Enchant;
    Engine::Ref<Engine::Text> label_EnchantValue;
    Engine::Ref<Engine::Text> label_JokerCard;
    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::Image> img_Slider;
    Engine::Ref<Vesk::UI::UISpriteAtlas> sprite_EnchantBG;
    Engine::Ref<Vesk::UI::UISpriteAtlas> sprite_JokerIcon;
    Engine::Ref<Engine::Button> btn_Enchant;
    SkillGroup uiSkillGroup;
    Engine::Ref<ToolTipUI> uiToolTip;
    std::function<void(int cardID, int itemID, int count)> onClickChange;
    std::function<void(int cardID)> onClickEnchant;
    PlayerDetail::EnchantInfo enchantInfo;
};
