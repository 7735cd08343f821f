#pragma once

#include <memory>
#include <string_view>
#include <vector>

class PlayerBase;
class Roster;
class StatUnit;
struct UniformListData;

namespace Engine {
class Texture2D;
}

namespace TeamUniform {

// The uniform and badge rules: which row an id means, whether a badge completes a uniform's
// set, how the set bonus reaches a roster's lineup cards, and what equipping a badge does.
class Utility {
public:
    using CardList = std::vector<std::shared_ptr<PlayerBase>>;

    // 0 is the user team's own uniform; then below 1 none.
    static const UniformListData* FindTeamUniform(int uTID);
    static bool IsUniformBadgeSet(int badgeID, int uniformID);
    static bool IsUniformBadgeSet(int badgeID, const UniformListData* uniData);
    // The account's badge is the uniform's badge and the card meets the uniform's terms.
    static bool IsEnableAtPlayer(int uniformID, const PlayerBase* player);
    static bool IsEnableAtPlayer(const UniformListData* uniData, const PlayerBase* player);

    // Puts the uniform on the roster and its set bonus on the lineup cards; false without a roster.
    static bool ApplyUniform(int uniformID, int rosterNo);
    static bool ApplyUniform(const UniformListData* uniData, int rosterNo);
    static bool ApplyUniform(int uniformID, Roster* roster);
    static bool ApplyUniform(const UniformListData* uniData, Roster* roster);
    // The roster's own uniform again: the bonus when the roster's badge is its badge, else
    // every lineup card's UniformBadgeSet unit to zero.
    static bool ApplyUniform(Roster* roster);
    static bool ApplyUniform(int uniformID, const CardList& players);
    static bool ApplyUniform(const UniformListData* uniData, const CardList& players);
    static bool ApplyUniform(const UniformListData* uniData, PlayerBase* player);
    // Sets the bonus statistic(s) in the unit when the card qualifies, else zeroes the unit;
    // false without a unit.
    static bool ApplyUniform(const UniformListData* uniData, PlayerBase* player, StatUnit* statUnit);

    // On the account and every roster, then the selected roster's uniform again.
    static bool ApplyTeamBadge(int badgeID);

    // The badge texture under "Texture/TeamBadge"; null for an empty name, and null (logged)
    // for a name that would reach outside that folder.
    static std::shared_ptr<Engine::Texture2D> GetBadgeImage(std::string_view name);
};

}  // namespace TeamUniform
