#pragma once

#include "club/roster/Roster.h"
#include "club/roster/RosterSetInfo.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <memory>
#include <vector>

class PlayerBase;
class PlayerRosterCardUI;
class Roster;

namespace Unit {
class UnitStringUI;
}
namespace Vesk::UI {
class UILabel;
class UISpriteAtlas;
}  // namespace Vesk::UI

// The lineup of the roster hub: the pitching staff or the batting lineup (starters and
// substitutes), one slot widget per lineup slot, and the marks of the hub's change modes. It
// reads the hub's edit state and holds nothing of its own.
class PlayerRosterLineupUI : public UIBase {
public:
    using CardAction = std::function<void(const std::shared_ptr<PlayerBase>&)>;
    using OpenAction = std::function<void(int slotPosition)>;

    // The parts both lineups share: a root and their slot widgets.
    struct LineupUI {
        void Init(const CardAction& onCard, const OpenAction& onOpen);
        void SetActive(bool value);
        // Each widget takes the first entry of its slot type.
        void Apply(const std::vector<const Roster::PlayerLineupInfo*>& entries);
        void SetSelectPlayer(const PlayerBase* source);
        void SetEnablePosition(const PlayerBase* source);
        void SetEnableLineup(const PlayerBase* source);

        Engine::Ref<Engine::GameObject> goRoot;
        std::vector<Engine::Ref<PlayerRosterCardUI>> cards;
    };

    struct PitcherLineupUI : LineupUI {};

    struct BatterLineupUI : LineupUI {
        void SetActiveUI(bool isSub);

        Engine::Ref<Unit::UnitStringUI> stringUI;
        Engine::Ref<Engine::GameObject> startingGroup;
        Engine::Ref<Vesk::UI::UISpriteAtlas> sprite_Starting;
        Engine::Ref<Engine::GameObject> subGroup;
        Engine::Ref<Vesk::UI::UISpriteAtlas> sprite_Sub;
    };

    void Init() override;
    // The edit state is the roster hub's, which outlives this widget's use of it.
    void Apply(RosterSetInfo* value);
    void SetPlayer(const RosterSetInfo* value);
    void SetPitcher();
    void SetBatter();
    void SetChange(const RosterSetInfo* value);
    void SetChangePosition(const RosterSetInfo& value);
    void SetChangeLineup(const RosterSetInfo& value);

    void OnClickStartingBatter();
    void OnClickSubBatter();
    void OnClickCard(const std::shared_ptr<PlayerBase>& card);
    void OnClickOpenCard(int slotPosition);
    void OnClickChangeCancel();

    CardAction onClickCard;
    OpenAction onclickOpenCard;
    std::function<void()> onClickChangeCancel;
    PitcherLineupUI uiPitcherLineup;
    BatterLineupUI uiBatterLineup;
    Engine::Ref<Engine::GameObject> changeGroup;
    RosterSetInfo* setInfo = nullptr;

private:
    LineupUI* Shown(const RosterSetInfo& value);
};

// The body of the roster hub: a header with the roster's emblem, its three ratings and the
// pitcher and batter tabs, over the lineup.
class PlayerRosterUI : public UIBase {
public:
    struct SelectRosterUI {
        void Init();
        void Apply(const RosterSetInfo& value);
        void SetTab(RosterSetInfo::LineupType side);

        Engine::Ref<Unit::UnitStringUI> stringUI;
        Engine::Ref<Vesk::UI::UISpriteAtlas> sprite_Roster;
        Engine::Ref<Vesk::UI::UISpriteAtlas> sprite_Pitcher;
        Engine::Ref<Vesk::UI::UILabel> label_Pitcher;
        Engine::Ref<Vesk::UI::UISpriteAtlas> sprite_Batter;
        Engine::Ref<Vesk::UI::UILabel> label_Batter;
        Engine::Ref<Vesk::UI::UILabel> label_RatingRoster;
        Engine::Ref<Vesk::UI::UILabel> label_RatingPitcher;
        Engine::Ref<Vesk::UI::UILabel> label_RatingBatter;
    };

    // The emblem sprite of a roster number: rosters 1 to 3 are "PM_BTN_POSTER_A" to "_C".
    static std::string GetRosterSpriteName(int rosterNo);

    void Init() override;
    void Apply(RosterSetInfo* value);

    void OnClickPitcher();
    void OnClickBatter();
    void OnClickRoster();
    void OnClickCard(const std::shared_ptr<PlayerBase>& card);
    void OnClickOpenCard(int slotPosition);
    void OnClickChangeCancel();

    std::function<void()> onClickRoster;
    PlayerRosterLineupUI::CardAction onClickCard;
    PlayerRosterLineupUI::OpenAction onClickOpenCard;
    std::function<void()> onClickChangeCancel;
    SelectRosterUI uiSelect;
    Engine::Ref<PlayerRosterLineupUI> uiLineup;
    RosterSetInfo* setInfo = nullptr;
};
