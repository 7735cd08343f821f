#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "club/records/PlayerRecord.h"

#include <string>

namespace Match {

class Player;
class PlayerSkill;

// What the skills need of a match beyond its manager, teams and state: the player manager, a
// match player's skills, in-match records and pitch count, the network flag of the play module
// and the match screen's skill log. The match flow that owns these gives the skill manager one
// link for the match's whole life.
class ISkillMatchLink {
public:
    virtual ~ISkillMatchLink() = default;

    // The player standing at a mechanism position (fielders 1 to 9, batter 10, runners 11 to 13),
    // or null.
    virtual Player* GetPlayer(Vesk::Mechanism::E_PLAYER_POSITION position) const = 0;
    // The match player's skills; null when it holds none.
    virtual PlayerSkill* GetPlayerSkill(const Player& player) const = 0;
    // A code of the player's in-match batter record (101..122) or pitcher record (201..229);
    // 0 without a record.
    virtual float GetRecordValue(const Player& player, UnitEnum::PlayerRecord code) const = 0;
    // The pitches the player has thrown in this match.
    virtual int GetPitchCount(const Player& player) const = 0;
    // A versus match, whose records carry no counter.
    virtual bool isNetworkGame() const = 0;
    // Hands the skill log text to the match screen.
    virtual void OnSkillLog(const std::string& text) = 0;
};

}  // namespace Match
