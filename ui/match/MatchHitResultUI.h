#pragma once

#include "base/play/MatchTypes.h"
#include "engine/object/Ref.h"
#include "match/flow/GameInterface.h"
#include "ui/framework/UIBase.h"
#include "ui/match/IGameStateUI.h"

#include <optional>
#include <string>
#include <vector>

class MatchHitResultItem;

namespace Match {
class Player;
}
namespace Unit {
class UnitStringUI;
}

// The announcement of a turn's result (strike-out, home runs, nice play) with the player's
// card and a record line, fed by the match's "OnTurnResult" hook.
class MatchHitResultUI : public UIBase, public IGameStateUI {
public:
    static constexpr int strikeOutRecordText = 910059;
    static constexpr int homerunRecordText = 910060;
    static constexpr int homerunStreakText = 910061;

    // Attaches OnTurnResult to the running match's hook.
    void Init() override;

    // (TurnResult, Match::Player* or anything else for none); a missing or mistyped result is
    // logged and changes nothing.
    void OnTurnResult(const Match::GameInterface::Args& args);
    void Set(const Match::Player* player, Match::TurnResult res, float rec);
    static std::optional<std::string> GetRecord(const Match::Player* player, Match::TurnResult res);
    static std::optional<std::string> GetStreakRecord(const Match::Player* player, Match::TurnResult res);
    void Reset();

    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType) override {}
    void OnExit(Match::GameStateType) override {}
    using UIBase::SetActive;
    void SetActive(Match::GameStateType state);
    void SetStrings() {}

    std::vector<Engine::Ref<MatchHitResultItem>> item_Results;
    Engine::Ref<Unit::UnitStringUI> unit_Strings;
    Match::TurnResult currResult = Match::TurnResult::Max;

private:
    static bool IsHomerun(Match::TurnResult res);
};
