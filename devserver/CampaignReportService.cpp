/*
 * Stores what a client reports during a campaign match and credits a won stage. The handlers read
 * a message, check that the connection has an account, insert rows and then prune the account's
 * old ones. Most reports pass through the Report struct into campaign_reports, while player
 * changes go straight to campaign_changes. A game end goes further: StageOpen decides whether the
 * stage counts, CampaignSides tells which score is the user's, and CompleteStage writes the clear.
 */
#include "devserver/CampaignReportService.h"

#include "base/Format.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/body/IngameBodies.h"
#include "devserver/CampaignService.h"
#include "devserver/ClubStore.h"
#include "devserver/GameService.h"
#include "devserver/ServerTableFile.h"
#include "devserver/Store.h"
#include "engine/log/Debug.h"
#include "tables/progression/CampaignStageSettingTBL.h"

#include <cstdint>

namespace DevServer {

namespace {

using Net::PROTOCOL_TYPE;
namespace Body = Net::Body;

// What one report row holds: the kind, the half it names, and a side and a value where the kind
// has them.
struct Report {
    // The handlers fill this struct by position, so the order of the fields has to match their
    // braces. Two swapped int fields would still compile and store wrong columns.
    ReportKind kind = ReportKind::TurnEnd;
    int stageID = 0;
    int inning = 0;
    int inningType = 0;
    int inningScore = 0;
    int side = 0;
    int value = 0;
};

// The binds follow the column list of the statement, where stage_id comes after the score and not
// second as in Report.
void StoreReport(HandlerCall& call, const Report& report) {
    call.store
        .Prepare("INSERT INTO campaign_reports (user_key, kind, inning, inning_type, inning_score, stage_id, side, value)"
                 " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)")
        .Bind(1, call.connection.userKey)
        .Bind(2, static_cast<int>(report.kind))
        .Bind(3, report.inning)
        .Bind(4, report.inningType)
        .Bind(5, report.inningScore)
        .Bind(6, report.stageID)
        .Bind(7, report.side)
        .Bind(8, report.value)
        .Run();
    CampaignReportService::KeepNewest(call.store, call.connection.userKey);
}

Report TurnRow(ReportKind kind, int stageID, const Body::TurnReport& turn) {
    return {kind, stageID, turn.playInning, turn.playInningType, turn.playInningScore, 0, 0};
}

// A notice has no answer to refuse with: one before the login is dropped.
bool SignedIn(const HandlerCall& call) {
    // A userKey of 0 marks a connection that has not logged in.
    if (call.connection.userKey != 0) return true;
    Engine::Debug::LogWarning("[DevServer] campaign report before the login; ignored");
    return false;
}

void OnTurnEnd(HandlerCall& call) {
    const auto report = call.Read<Body::N_INGAME_TURNEND>();
    if (SignedIn(call)) StoreReport(call, TurnRow(ReportKind::TurnEnd, report.stageID, report.turn));
}

// The stage the report names is credited only when the account may play it, and the win is
// judged by that stage's sides.
void OnGameEnd(HandlerCall& call, const CampaignTables& tables, const CampaignSides& sides) {
    const auto report = call.Read<Body::N_INGAME_GAMEEND>();
    if (!SignedIn(call)) return;
    const std::int64_t userKey = call.connection.userKey;
    // Stored before the stage is checked, so a game end for a stage that is not open still leaves
    // its row.
    StoreReport(call, TurnRow(ReportKind::GameEnd, report.stageID, report.turn));
    if (!CampaignService::StageOpen(call.store, userKey, tables, report.stageID)) {
        Engine::Debug::LogWarning(
            Text::Format("[DevServer] the game end of stage {0}, which the account cannot play; not credited", report.stageID));
        return;
    }
    const bool away = sides.UserIsAway(report.stageID);
    // A draw is no win for either side. With 5 away runs and 3 home runs the stage is cleared for
    // a user who plays away and not for one at home.
    const bool won = away ? report.awayRuns > report.homeRuns : report.homeRuns > report.awayRuns;
    // A loss writes nothing here, so a stage cleared earlier stays cleared.
    if (won) CampaignService::CompleteStage(call.store, userKey, tables, report.stageID, ClubStore::OADateNow());
}

void OnHighlightSkipped(HandlerCall& call) {
    const auto report = call.Read<Body::N_INGAME_HIGHLIGHT_SKIPPED>();
    if (SignedIn(call))
        StoreReport(call, {ReportKind::HighlightSkipped, 0, report.playInning, report.playInningType, report.playInningScore, 0, 0});
}

void OnHoldCondition(HandlerCall& call) {
    const auto report = call.Read<Body::N_INGAME_HOLDCONDITION>();
    // A side other than 0 is stored as 1, so a report with side 7 lands in the same column value
    // as side 1.
    if (SignedIn(call)) StoreReport(call, {ReportKind::HoldCondition, 0, 0, 0, 0, report.side != 0 ? 1 : 0, report.holdCondition});
}

void OnPlayType(HandlerCall& call) {
    const auto report = call.Read<Body::N_INGAME_PLAYTYPE_CHANGE>();
    if (SignedIn(call)) StoreReport(call, {ReportKind::PlayType, 0, 0, 0, 0, 0, report.playType});
}

// A match that asks waits for the answer: the server takes the half as sent.
void OnInningChange(HandlerCall& call) {
    const auto request = call.Read<Body::R_INGAME_INNING_CHANGE>();
    if (!SessionUser(call)) return;
    StoreReport(call, {ReportKind::InningChange, 0, request.inning, request.inningType, 0, 0, 0});
    // The answer takes inningType before inning, the reverse of the row above.
    call.Send(Body::A_INGAME_INNING_CHANGE{request.inningType, request.inning});
}

void OnPlayerChange(HandlerCall& call) {
    const auto report = call.Read<Body::N_INGAME_PLAYER_CHANGE>();
    if (!SignedIn(call)) return;
    const int side = report.side != 0 ? 1 : 0;
    for (const Body::PlayerChangeEntry& change : report.changes) {
        call.store
            .Prepare("INSERT INTO campaign_changes (user_key, side, inning, out_card, in_card) VALUES (?1, ?2, ?3, ?4, ?5)")
            .Bind(1, call.connection.userKey)
            .Bind(2, side)
            .Bind(3, change.inning)
            .Bind(4, change.outCardTID)
            .Bind(5, change.inCardTID)
            .Run();
    }
    // Pruned once after the loop, so the table may hold more than the kept rows while a long list
    // is inserted. An empty list inserts nothing and comes here as well.
    CampaignReportService::KeepNewest(call.store, call.connection.userKey);
}

}  // namespace

void CampaignReportService::KeepNewest(Store& store, std::int64_t userKey, int keep) {
    for (const auto& [table, id] : {std::pair{"campaign_reports", "report_id"}, std::pair{"campaign_changes", "change_id"}}) {
        // A bound parameter cannot stand for a table or column name, so the names go into the
        // text; they come from the fixed pairs above.
        const std::string t(table), i(id);
        // The subquery finds the newest row that is one too many, and it goes with the older ones.
        // With keep 2 and ids 5, 6, 8 and 9, offset 2 gives 6, so 5 and 6 are deleted. With keep
        // rows or fewer the subquery is NULL, the comparison does not hold and nothing is deleted.
        store
            .Prepare("DELETE FROM " + t + " WHERE user_key = ?1 AND " + i + " <= (SELECT " + i + " FROM " + t +
                     " WHERE user_key = ?1 ORDER BY " + i + " DESC LIMIT 1 OFFSET ?2)")
            .Bind(1, userKey)
            .Bind(2, keep)
            .Run();
    }
}

CampaignSides::CampaignSides(const std::filesystem::path& folder) {
    // The home side's computer team comes first; no computer team (0) is the user's club.
    ReadTableFile(folder, CampaignStageSettingTBL::fileName, [&](const TableRow& row) {
        const CampaignStageSettingData setting = CampaignStageSettingTBL::ReadRow(row);
        // The user is away when the home side has a computer team and the away side has none. Two
        // computer teams, or none at all, count as playing at home.
        if (setting.stageID > 0) userAway_[setting.stageID] = setting.homeData.isAi() && !setting.awayData.isAi();
    });
}

bool CampaignSides::UserIsAway(int stageID) const {
    const auto it = userAway_.find(stageID);
    return it != userAway_.end() && it->second;
}

void CampaignReportService::Register(HandlerRegistry& registry, const CampaignTables& tables, const CampaignSides& sides) {
    registry.Add(Number(PROTOCOL_TYPE::N_INGAME_TURNEND), OnTurnEnd);
    // The handler holds references, so the tables and the sides must outlive the registry's use of
    // it.
    registry.Add(Number(PROTOCOL_TYPE::N_INGAME_GAMEEND),
                 [&tables, &sides](HandlerCall& call) { OnGameEnd(call, tables, sides); });
    registry.Add(Number(PROTOCOL_TYPE::N_INGAME_HIGHLIGHT_SKIPPED), OnHighlightSkipped);
    registry.Add(Number(PROTOCOL_TYPE::N_INGAME_HOLDCONDITION), OnHoldCondition);
    registry.Add(Number(PROTOCOL_TYPE::N_INGAME_PLAYTYPE_CHANGE), OnPlayType);
    registry.Add(Number(PROTOCOL_TYPE::R_INGAME_INNING_CHANGE), OnInningChange);
    registry.Add(Number(PROTOCOL_TYPE::N_INGAME_PLAYER_CHANGE), OnPlayerChange);
}

}  // namespace DevServer
