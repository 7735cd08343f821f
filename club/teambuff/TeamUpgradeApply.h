#pragma once

#include <functional>

class TeamUpgradeManager;
class TeamUpgradeRuneBase;
enum class TeamUpgradeType : int;

namespace Manage {

// Puts the effects of completed team-upgrade nodes on the managers that own the counts:
// lineup and team-buff slots of every roster, the card and equipment inventories, and the two
// time reductions. Roster effects need a confirmed login to the game server, which the network
// layer reports through `loginState`; unset, the client counts as not logged in.
class TeamUpgradeApply {
public:
    static TeamUpgradeManager& teamUpgradeMgr();

    // Types 1 to 18 in ascending order.
    static void ApplyTeamUpgradeAll();
    static void ApplyTeamUpgrade(TeamUpgradeType type);
    static void ApplyTeamUpgrade(int teamUpgradeID);
    static void ApplyTeamUpgrade(const TeamUpgradeRuneBase* tuBase);

    static bool isLogin() { return loginState && loginState(); }

    static inline std::function<bool()> loginState;
};

}  // namespace Manage
