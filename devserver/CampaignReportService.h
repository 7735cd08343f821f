#pragma once

#include "devserver/HandlerRegistry.h"

#include <filesystem>
#include <map>
#include <vector>

namespace DevServer {

class CampaignTables;

// Which side of each campaign stage the user's club plays: the side without a computer team in
// CampaignStageSetting (id, away computer team, home computer team, ...).
class CampaignSides {
public:
    CampaignSides() = default;
    explicit CampaignSides(const std::filesystem::path& folder);
    // Unknown stages are played at home.
    bool UserIsAway(int stageID) const;

private:
    std::map<int, bool> userAway_;
};

// The reports of a watched campaign match: every turn end is stored, and the game end marks the
// club's next stage cleared when the club won it. The client names no stage, so the stage is the
// first one, in the tables' order, of an opened chapter that is not cleared yet.
class CampaignReportService {
public:
    static void Register(HandlerRegistry& registry, const CampaignTables& tables, const CampaignSides& sides);
};

}  // namespace DevServer
