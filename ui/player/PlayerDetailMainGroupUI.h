#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/player/PlayerDetailPage.h"

#include <functional>
#include <memory>
#include <vector>

class PlayerBase;
class PlayerCard;
class PlayerSkillItemUI;

namespace Engine {
class Image;
class Text;
}  // namespace Engine

// The first page of the player detail box: the card, its skills, its lock and creation date and
// the menu to the other pages. Taps go to the callbacks its box sets.
class PlayerDetailMainGroupUI : public PlayerDetailPage {
public:
    struct SkillGroup {
        Engine::Ref<Engine::Text> label_Skill;
        std::vector<Engine::Ref<PlayerSkillItemUI>> skillUIs;
        int shown = 0;  // the card's skills the group shows
    };

    void Init() override;
    void Refresh(const PlayerDetail::PlayerInfo& info) override;
    void Apply(const std::shared_ptr<PlayerBase>& card);

    void OnClickInfo();
    void OnClickEquip();
    void OnClickEnchant();
    void OnClickProperty();
    void OnClickLock();

    Engine::Ref<Engine::GameObject> cardRoot;
    SkillGroup skillGroup;
    Engine::Ref<Engine::Image> img_Lock;
    Engine::Ref<Engine::Text> label_Lock;
    Engine::Ref<Engine::Text> label_Year;
    Engine::Ref<Engine::Text> label_Info;
    Engine::Ref<Engine::Text> label_Enchant;
    Engine::Ref<Engine::Text> label_Equip;
    Engine::Ref<Engine::Text> label_Property;
    Engine::Ref<Engine::Text> label_CreateData;
    Engine::Ref<PlayerCard> playerCard;
    std::function<void()> onClickInfo;
    std::function<void()> onClickEnchant;
    std::function<void()> onClickEquip;
    std::function<void()> onClickProperty;
    std::function<void()> onClickLock;
};
