#pragma once

#include "base/play/MatchTypes.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <memory>
#include <string>

class PlayerBase;
class PlayerCard;

namespace Engine {
class Text;
}
namespace Match {
class Player;
}

// One announcement of the hit-result panel: the result it stands for, the player's card, a
// record line and a streak line. Hides itself after its template's delay.
class MatchHitResultItem : public UIBase {
public:
    void Set(const Match::Player* player, int teamID);
    void ApplyCard(const std::shared_ptr<PlayerBase>& card);
    using UIBase::SetActive;
    // Showing restarts the self-hiding timer.
    void SetActive(bool value) override;
    // Hidden for Max, then shown exactly when res is the result this item announces.
    void SetActive(Match::TurnResult res);
    void SetActiveRecord(Match::TurnResult res, bool value);
    void SetRecord(const std::string& record, const std::string& streak);
    void EndAnimation() { SetActive(false); }

    Match::TurnResult enum_Result = Match::TurnResult::Max;
    Engine::Ref<Engine::Text> text_Record;
    Engine::Ref<Engine::Text> text_StreakRec;
    Engine::Ref<Engine::GameObject> go_CardRoot;
    Engine::Ref<Engine::GameObject> go_Record;
    Engine::Ref<PlayerCard> uiCard;
};
