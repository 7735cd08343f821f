#pragma once

#include "base/play/PlayerPosition.h"
#include "club/roster/Roster.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/cards/PlayerCardUI.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <memory>

class PlayerBase;
class PlayerCard;

namespace Engine {
class Image;
}
namespace Vesk::UI {
class UILabel;
}

// One lineup slot of the roster hub: the card in it, or the open or locked look of an empty
// slot, and the marks of a change mode. Which slot it shows is set in the template.
class PlayerRosterCardUI : public UIBase {
public:
    static constexpr int addRatingString = 1101073;
    static constexpr int lockedToast = 1101064;

    void Init() override;
    // Nothing without an entry.
    void Apply(const Roster::PlayerLineupInfo* entry);
    void SetCard(const Roster::PlayerLineupInfo& entry);
    void SetOrderIndex(const Roster::PlayerLineupInfo& entry);
    void SetState(const Roster::PlayerLineupInfo& entry);
    void SetSelect(bool isValid, Card::SelectType type);
    void SetDim(bool value);
    void SetAddRating(const Roster::PlayerLineupInfo& entry);
    static bool IsActiveByAddRating(const Roster::PlayerLineupInfo* entry);
    static int GetAddRating(const Roster::PlayerLineupInfo* entry);

    void OnClickCard();
    void OnClickOpen();
    void OnClickLock();

    PlayerLineupIndexType lineupIndex() const { return slotPosition; }
    int playerTID() const;

    std::function<void(const std::shared_ptr<PlayerBase>&)> onClickCard;
    std::function<void(int slotPosition)> onClickOpen;
    PlayerLineupIndexType slotPosition = PlayerLineupIndexType::Max;
    Engine::Ref<Engine::GameObject> go_Card;
    Engine::Ref<Engine::GameObject> lockGroup;
    Engine::Ref<Engine::GameObject> openGroup;
    Engine::Ref<Vesk::UI::UILabel> label_SlotIndex;
    Engine::Ref<Vesk::UI::UILabel> label_Position;
    Engine::Ref<Engine::Image> sprite_Dim;
    Engine::Ref<PlayerCard> uiCard;
    std::shared_ptr<PlayerBase> player;
};
