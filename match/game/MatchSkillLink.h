#pragma once

#include "match/skills/ISkillMatchLink.h"

namespace Match {

class GameManager;

// The skills' view of the running match: its player manager, the players' own skills and
// in-match records, the play module's network flag and the match screen's skill log. Built and
// owned by the match manager it reads.
class MatchSkillLink : public ISkillMatchLink {
public:
    explicit MatchSkillLink(GameManager& gameMgr) : gameMgr_(gameMgr) {}

    Player* GetPlayer(Vesk::Mechanism::E_PLAYER_POSITION position) const override;
    PlayerSkill* GetPlayerSkill(const Player& player) const override;
    float GetRecordValue(const Player& player, UnitEnum::PlayerRecord code) const override;
    int GetPitchCount(const Player& player) const override;
    bool isNetworkGame() const override;
    void OnSkillLog(const std::string& text) override;

private:
    GameManager& gameMgr_;
};

}  // namespace Match
