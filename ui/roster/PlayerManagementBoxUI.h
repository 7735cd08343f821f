#pragma once

#include "base/EnumNames.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "club/roster/Roster.h"
#include "club/roster/RosterSetInfo.h"
#include "engine/object/Ref.h"
#include "ui/framework/ScreenAnswers.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIBase.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class PlayerBase;
class PlayerRosterUI;
class PlayerTeamBuffUI;
namespace Engine {
class RawImage;
}
namespace Unit {
class UnitStringUI;
}

namespace PlayerManageMent {
VESK_ENUM(MenuIconType, int, (Lineup, 0), (Combine, 1), (Equip, 2), (Inven, 3), (Max, 4))
}

// The roster hub's widgets: the lineup, the team-buff slots, the uniform and the menu. It holds
// no state; its taps go to the actions the box sets.
class PlayerManagementUI : public UIBase {
public:
    struct PlayerUniformUI {
        Engine::Ref<Unit::UnitStringUI> stringUI;
        Engine::Ref<Engine::RawImage> texture_Uniform;
    };
    struct MenuUI {
        Engine::Ref<Unit::UnitStringUI> stringUI;
    };

    void Init() override;
    void Apply(RosterSetInfo* setInfo);
    void OnClickUniform();
    void OnClickMenu(int type);

    Engine::Ref<PlayerRosterUI> uiRoster;
    Engine::Ref<PlayerTeamBuffUI> uiTeamBuff;
    PlayerUniformUI uiUniform;
    MenuUI uiMenu;

    std::function<void()> onClickRoster;
    std::function<void(const std::shared_ptr<PlayerBase>&)> onClickCard;
    std::function<void(int lineupIndex)> onClickOpenCard;
    std::function<void()> onClickChangeCancel;
    std::function<void(const Roster::TeamBuffSlotInfo*)> onClickBuff;
    std::function<void()> onClickUniform;
    std::function<void(PlayerManageMent::MenuIconType)> onClickMenu;
};

// The roster hub: the selected roster's lineup, buffs and uniform, and the edits of them. Every
// edit is a request; the hub redraws when the answer has changed the roster.
class PlayerManagementBoxUI : public UIBase {
public:
    static constexpr int Depth = 960;
    // The answers after which the hub draws the roster afresh.
    static constexpr Net::PROTOCOL_TYPE redrawAnswers[] = {
        Net::PROTOCOL_TYPE::A_TEAM_BUFF_SLOT_EQUIP,
        Net::PROTOCOL_TYPE::A_TEAM_BUFF_SLOT_UNEQUIP,
        Net::PROTOCOL_TYPE::A_UNIFORM_EQUIP,
        Net::PROTOCOL_TYPE::A_LINEUP_CHANGE_PLAYER,
        Net::PROTOCOL_TYPE::A_LINEUP_SWAP_LINEINDEX,
        Net::PROTOCOL_TYPE::A_LINEUP_SWAP_PLAYER,
        Net::PROTOCOL_TYPE::A_LINEUP_SWAP_POSITION,
        Net::PROTOCOL_TYPE::A_LINEUP_OPTIMIZE,
        Net::PROTOCOL_TYPE::A_ROSTER_CHANGE,
        Net::PROTOCOL_TYPE::A_PLAYER_LOCK,
        Net::PROTOCOL_TYPE::A_PLAYER_TENDENCY_NEW,
        Net::PROTOCOL_TYPE::A_PLAYER_TENDENCY_LEVELUP,
        Net::PROTOCOL_TYPE::A_PLAYER_TENDENCY_LINE_NEW,
        Net::PROTOCOL_TYPE::A_PLAYER_TENDENCY_CLEAR,
        Net::PROTOCOL_TYPE::A_PLAYER_ENCHANT_UP,
        Net::PROTOCOL_TYPE::A_PLAYER_STUFF_EQUIP,
        Net::PROTOCOL_TYPE::A_PLAYER_STUFF_UNEQUIP,
        Net::PROTOCOL_TYPE::A_PLAYER_STUFF_MAKE,
        Net::PROTOCOL_TYPE::A_PLAYER_STUFF_RELEASE,
        Net::PROTOCOL_TYPE::A_ITEM_PLAYER_EXP_USE,
    };

    // What the hub reaches beyond the UI, handed in by whoever opens it.
    struct Links {
        std::function<bool(int rosterNo, int sourceCard, int destCard)> sendSwapPlayer;
        std::function<bool(int rosterNo, int sourceCard, int destCard)> sendSwapPosition;
        std::function<bool(int rosterNo, int sourceIndex, int destIndex)> sendSwapLineIndex;
        std::function<bool(int buffTID, int rosterNo, int slotIndex)> sendBuffEquip;
        std::function<bool(int rosterNo, int slotIndex)> sendBuffUnequip;
        std::function<bool(int uniformID, int rosterNo)> sendUniformEquip;
        std::function<bool(int cardID, int rosterNo, int slotIndex, int position)> sendChangePlayer;
        // Entries of slot index, card id and position.
        std::function<bool(int rosterNo, const std::vector<std::array<int, 3>>& entries)> sendOptimize;
        ScreenAnswers answers{UI::PlayerManagementBoxUI};
        std::function<void()> openRosterChange;
        std::function<void(const std::shared_ptr<PlayerBase>& card)> openPlayerDetail;
        std::function<void()> openCardInven;
        std::function<void()> openEquipManager;
    };

    static PlayerManagementBoxUI* Open(const Links& links);
    static PlayerManagementBoxUI* Get();

    void Init() override;
    void Clear() override;
    bool Shuts() override;
    void SetLinks(const Links& value);
    void Apply();
    void Reset();
    void Refresh();
    void Close() { SetActive(false); }

    void OnClickRoster();
    void OnClickCard(const std::shared_ptr<PlayerBase>& card);
    void OnClickOpenCard(int lineupIndex);
    void OnClickChangeCancel();
    void OnClickBuff(const Roster::TeamBuffSlotInfo* slot);
    void OnClickBuffEquip(int slotIndex, int buffTID);
    void OnClickBuffRelease(int slotIndex);
    void OnClickUniform();
    void OnClickMenu(PlayerManageMent::MenuIconType type);
    void OnClickPlayerDetail(const std::shared_ptr<PlayerBase>& card);
    void OnClickChangePosition(const std::shared_ptr<PlayerBase>& card);
    void OnClickChangeLineup(const std::shared_ptr<PlayerBase>& card);
    void OnClickChangePlayer(const std::shared_ptr<PlayerBase>& card);
    void OnActionChangePlayer(const std::shared_ptr<PlayerBase>& chosen);
    void OnActionOpenPlayer(int lineupIndex, const std::shared_ptr<PlayerBase>& chosen);
    void ActionAutoLineup();
    // Copies of the candidates that may play the position, each with the buffs it would get here.
    std::vector<std::shared_ptr<PlayerBase>> MakeCandidates(const std::vector<std::shared_ptr<PlayerBase>>& source,
                                                            const std::function<bool(const PlayerBase&)>& fits) const;

    Engine::Ref<PlayerManagementUI> uiPlayerManagement;
    std::unique_ptr<RosterSetInfo> setInfo;
    Links links;

private:
    void OnAnswer(Net::PROTOCOL_TYPE answer);
    bool registered_ = false;
    // The copies the player change box lists; it keeps a pointer to them while open.
    std::vector<std::shared_ptr<PlayerBase>> candidates_;
};
