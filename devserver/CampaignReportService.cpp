#include "devserver/CampaignReportService.h"

#include "devserver/CampaignService.h"
#include "devserver/ClubStore.h"
#include "devserver/ServerTableFile.h"
#include "devserver/Store.h"
#include "engine/log/Debug.h"
#include "tables/progression/CampaignStageSettingTBL.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PacketRead.h"

#include <cstdint>
#include <optional>

namespace DevServer {

namespace {

using Net::PROTOCOL_TYPE;

constexpr std::uint16_t Number(PROTOCOL_TYPE type) { return static_cast<std::uint16_t>(type); }

struct TurnEnd {
    int inning = 0;
    int inningType = 0;
    int inningScore = 0;
};

// A counted block of fixed-size entries.
void SkipBlock(Net::PacketRead& body, int entryBytes) {
    const int count = body.ReadByte();
    body.ReadBytes(count * entryBytes);
}

// Reads the whole turn-end layout, so a malformed report fails here instead of being stored.
TurnEnd ReadTurnEnd(Net::PacketRead& body) {
    TurnEnd turn;
    turn.inning = body.ReadByte();
    turn.inningType = body.ReadByte();
    turn.inningScore = body.ReadInt16();
    body.ReadBytes(2);
    for (int i = 0; i < 4; ++i) SkipBlock(body, 6);  // pitchers and batters of both sides
    SkipBlock(body, 9);                              // the user's streaks
    body.ReadBytes(8 + 24 + 12);  // count and pitches, the three runners, the decision pitchers
    SkipBlock(body, 2 + 9 * 4);   // play-pattern zones
    SkipBlock(body, 1 + 3 * 2);   // play-pattern directions
    SkipBlock(body, 12);          // play-by-play
    SkipBlock(body, 7);           // away pitchers' stamina
    SkipBlock(body, 7);           // home pitchers' stamina
    return turn;
}

void StoreReport(HandlerCall& call, const TurnEnd& turn, int kind, std::optional<int> stageID) {
    // Kind 0 a turn end, 1 a game end with its stage.
    call.store
        .Prepare("INSERT INTO campaign_reports (user_key, kind, inning, inning_type, inning_score, stage_id)"
                 " VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
        .Bind(1, call.connection.userKey)
        .Bind(2, kind)
        .Bind(3, turn.inning)
        .Bind(4, turn.inningType)
        .Bind(5, turn.inningScore)
        .Bind(6, stageID.value_or(0))
        .Run();
}

bool SignedIn(const HandlerCall& call) {
    if (call.connection.userKey != 0) return true;
    Engine::Debug::LogWarning("[DevServer] campaign report before the login; ignored");
    return false;
}

std::optional<int> NextStage(const Store& store, std::int64_t userKey, const CampaignTables& tables) {
    for (const auto& chapter : tables.chapters()) {
        Statement opened = store.Prepare(
            "SELECT 1 FROM campaign_chapters WHERE user_key = ?1 AND chapter_id = ?2 AND opened <> 0");
        opened.Bind(1, userKey).Bind(2, chapter.chapterID);
        if (!opened.Step()) continue;
        for (int stageID : chapter.stages) {
            Statement cleared =
                store.Prepare("SELECT 1 FROM campaign WHERE user_key = ?1 AND stage_id = ?2 AND cleared <> 0");
            cleared.Bind(1, userKey).Bind(2, stageID);
            if (!cleared.Step()) return stageID;
        }
    }
    return std::nullopt;
}

void OnTurnEnd(HandlerCall& call) {
    const TurnEnd turn = ReadTurnEnd(call.body);
    if (SignedIn(call)) StoreReport(call, turn, 0, std::nullopt);
}

void OnGameEnd(HandlerCall& call, const CampaignTables& tables, const CampaignSides& sides) {
    const TurnEnd turn = ReadTurnEnd(call.body);
    const int awayRuns = call.body.ReadInt16();
    const int homeRuns = call.body.ReadInt16();
    if (!SignedIn(call)) return;
    const std::int64_t userKey = call.connection.userKey;
    const std::optional<int> stageID = NextStage(call.store, userKey, tables);
    StoreReport(call, turn, 1, stageID);
    if (!stageID) return;
    const bool away = sides.UserIsAway(*stageID);
    const bool won = away ? awayRuns > homeRuns : homeRuns > awayRuns;
    if (won) CampaignService::CompleteStage(call.store, userKey, tables, *stageID, ClubStore::OADateNow());
}

}  // namespace

CampaignSides::CampaignSides(const std::filesystem::path& folder) {
    ReadTableFile(folder, CampaignStageSettingTBL::fileName, [&](const TableRow& row) {
        const CampaignStageSettingData setting = CampaignStageSettingTBL::ReadRow(row);
        if (setting.stageID > 0) userAway_[setting.stageID] = setting.homeData.aiTeamID < 1 && setting.awayData.aiTeamID >= 1;
    });
}

bool CampaignSides::UserIsAway(int stageID) const {
    const auto it = userAway_.find(stageID);
    return it != userAway_.end() && it->second;
}

void CampaignReportService::Register(HandlerRegistry& registry, const CampaignTables& tables, const CampaignSides& sides) {
    registry.Add(Number(PROTOCOL_TYPE::N_INGAME_TURNEND), OnTurnEnd);
    registry.Add(Number(PROTOCOL_TYPE::N_INGAME_GAMEEND),
                 [&tables, &sides](HandlerCall& call) { OnGameEnd(call, tables, sides); });
}

}  // namespace DevServer
