#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <memory>
#include <vector>

class PlayerBase;
class PlayerDualCard;
class Roster;

namespace Engine {
class Button;
class RawImage;
}  // namespace Engine
namespace Unit {
class UnitBuffUI;
class UnitStringUI;
}  // namespace Unit
namespace Vesk::UI {
class UILabel;
class UISpriteAtlas;
}  // namespace Vesk::UI

// The team buffs that one card gets from its roster's four slots, one item per slot.
class PlayerInfoTeamBuffUI : public UIBase {
public:
    struct SlotItemUI {
        Engine::Ref<Engine::GameObject> lockGroup;
        Engine::Ref<Engine::GameObject> openGroup;
        Engine::Ref<Engine::GameObject> buffGroup;
        Engine::Ref<Unit::UnitBuffUI> uiBuff;
        Engine::Ref<Vesk::UI::UILabel> label_Stat;
        bool isOpen = false;
    };

    void Init() override;
    void Apply(const Roster* roster, const PlayerBase* card);
    void SetSlots(const Roster* roster);
    void SetBuffs(const PlayerBase* card);
    // "name +value\n" for each effect of the buff that adds a statistic.
    static std::string GetStatText(int buffTID);

    Engine::Ref<Vesk::UI::UILabel> label_Desc;
    std::vector<SlotItemUI> items;
};

// One card as a member of one roster: the two-sided card with the rating the roster adds, the
// club's background, the team buffs it gets, the uniform's bonus, and four actions that hand
// the card back to the roster hub. It sends nothing.
class PlayerInfoBoxUI : public UIBase {
public:
    struct UniformUI {
        void Apply(const Roster* roster, const PlayerBase* card);

        Engine::Ref<Vesk::UI::UILabel> label_Desc;
        Engine::Ref<Engine::GameObject> openGroup;
        Engine::Ref<Engine::GameObject> uniformGroup;
        Engine::Ref<Engine::RawImage> texture_Uniform;
        Engine::Ref<Vesk::UI::UILabel> label_Stat;
    };

    using CardAction = std::function<void(const std::shared_ptr<PlayerBase>&)>;

    static constexpr int addRatingString = 1101073;

    static PlayerInfoBoxUI* Open(const std::shared_ptr<Roster>& roster, const std::shared_ptr<PlayerBase>& card);
    static void OnClose();

    void Init() override;
    void Clear() override;
    bool Shuts() override;
    void Close();

    void Apply(const std::shared_ptr<Roster>& roster, const std::shared_ptr<PlayerBase>& card);
    void OnClickTurnCard();
    void OnClickDetail();
    void OnClickChangePosition();
    void OnClickChangeLineup();
    void OnClickChangePlayer();

    CardAction onClickDetail;
    CardAction onClickChangePosition;
    CardAction onClickChangeLineup;
    CardAction onClickChangePlayer;
    Engine::Ref<Unit::UnitStringUI> stringUI;
    Engine::Ref<Vesk::UI::UISpriteAtlas> sprite_BG;
    Engine::Ref<Engine::GameObject> go_Card;
    Engine::Ref<PlayerInfoTeamBuffUI> uiTeamBuff;
    UniformUI uiUniform;
    Engine::Ref<Engine::GameObject> button_Lineup;
    std::vector<Engine::Ref<Engine::GameObject>> arrayTeamBgFx;
    Engine::Ref<PlayerDualCard> uiCard;
    std::shared_ptr<PlayerBase> player;

private:
    void SetBackground(const PlayerBase& card);
    void SetAddRating(const Roster* roster, const PlayerBase* card);
    void Invoke(const CardAction& action, const char* name);
};
