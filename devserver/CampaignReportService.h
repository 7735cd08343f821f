#pragma once

#include "devserver/HandlerRegistry.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

namespace DevServer {

class CampaignTables;

// Which side of each campaign stage the user's club plays: the side without a computer team in
// CampaignStageSetting (id, home computer team, away computer team, ...).
class CampaignSides {
public:
    CampaignSides() = default;
    explicit CampaignSides(const std::filesystem::path& folder);
    // Unknown stages are played at home.
    bool UserIsAway(int stageID) const;

private:
    std::map<int, bool> userAway_;
};

// The kinds of the rows of campaign_reports.
enum class ReportKind : int {
    TurnEnd = 0,
    GameEnd = 1,
    PlayType = 2,
    InningChange = 3,
    HighlightSkipped = 4,
    HoldCondition = 5,
};

// The reports of a watched campaign match, each stored as it came (the substitutions in
// campaign_changes): the game end marks the stage it names cleared when the account may play that
// stage (cleared already, or the next to clear in an open chapter) and the club won it by that
// stage's sides. An inning change is answered with the half it names.
class CampaignReportService {
public:
    // The reports and substitutions an account keeps: a client may send them without end, so
    // each new one drops the oldest past this many.
    static constexpr int KeptRows = 4096;

    static void Register(HandlerRegistry& registry, const CampaignTables& tables, const CampaignSides& sides);
    // Drops the account's reports and substitutions older than its newest `keep` of each.
    static void KeepNewest(Store& store, std::int64_t userKey, int keep = KeptRows);
};

}  // namespace DevServer
