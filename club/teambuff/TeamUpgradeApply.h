#pragma once

class TeamUpgradeManager;
class TeamUpgradeRuneBase;
enum class TeamUpgradeType : int;

namespace Manage {

// Puts the effects of completed team-upgrade nodes on the managers that own the counts:
// lineup and team-buff slots of every roster, the card and equipment inventories, and the two
// time reductions. Roster effects need a confirmed login to the game server: the login's
// bulk-load count (Net::GServer) reports each change. Until a login is confirmed the rosters
// come from the bulk loads with their slots already opened, so nothing is added to them.
class TeamUpgradeApply {
public:
    static TeamUpgradeManager& teamUpgradeMgr();

    // Types 1 to 18 in ascending order.
    static void ApplyTeamUpgradeAll();
    static void ApplyTeamUpgrade(TeamUpgradeType type);
    static void ApplyTeamUpgrade(int teamUpgradeID);
    static void ApplyTeamUpgrade(const TeamUpgradeRuneBase* tuBase);

    static bool isLogin() { return isLogin_; }
    static void OnLogin(bool value) { isLogin_ = value; }

private:
    static inline bool isLogin_ = false;
};

}  // namespace Manage
