/*
 * Keeps an account's campaign progress in the database and answers the requests about it.
 * CampaignTables, filled from the table files in its constructor, tells which stages a chapter
 * has, how it opens and what a stage gives. The rows of campaign and campaign_chapters tell what
 * the account has cleared, opened and collected. Handlers find the account, compare its rows with
 * the tables and write before they answer. Clears enter through CompleteStage, and the opening of
 * chapters and the rewards are decided from those rows.
 */
#include "devserver/CampaignService.h"

#include "devserver/GameService.h"
#include "devserver/ServerTableFile.h"
#include "devserver/Store.h"
#include "engine/log/Debug.h"
#include "tables/progression/CampaignChapterTBL.h"
#include "tables/progression/CampaignStageRewardTBL.h"
#include "tables/progression/CampaignStageTBL.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/body/CampaignBodies.h"

#include <algorithm>
#include <string>

namespace DevServer {

namespace {

using Net::PROTOCOL_TYPE;


// The account of a state request, without the failure answer the others give: an answer
// without a result byte cannot carry one.
std::int64_t StateUser(HandlerCall& call) {
    const std::int64_t userKey = call.connection.userKey;
    if (userKey == 0) Engine::Debug::LogWarning("[DevServer] campaign state asked before the login; answered empty");
    return userKey;
}

struct ChapterState {
    bool opened = false;
    bool rewardTaken = false;
};

// A chapter without a row reads as not opened and its reward as not taken, so callers need no
// separate case for it.
ChapterState ReadChapter(const Store& store, std::int64_t userKey, int chapterID) {
    Statement row = store.Prepare("SELECT opened, reward_taken FROM campaign_chapters WHERE user_key = ?1 AND chapter_id = ?2");
    row.Bind(1, userKey).Bind(2, chapterID);
    if (!row.Step()) return {};
    return {row.Int(0) != 0, row.Int(1) != 0};
}

// A row with cleared 0 counts like a missing one.
bool Cleared(const Store& store, std::int64_t userKey, int stageID) {
    Statement row = store.Prepare("SELECT 1 FROM campaign WHERE user_key = ?1 AND stage_id = ?2 AND cleared <> 0");
    row.Bind(1, userKey).Bind(2, stageID);
    return row.Step();
}

// Counts by the chapter's stage list, with one query for each stage, so cleared rows of other
// chapters do not add to it.
int ClearedIn(const Store& store, std::int64_t userKey, const CampaignTables::Chapter& chapter) {
    int cleared = 0;
    for (int stageID : chapter.stages)
        if (Cleared(store, userKey, stageID)) ++cleared;
    return cleared;
}

// Counts the account's rows without looking at the tables, so cleared stages count whatever
// chapter they belong to.
int ClearedTotal(const Store& store, std::int64_t userKey) {
    Statement row = store.Prepare("SELECT COUNT(*) FROM campaign WHERE user_key = ?1 AND cleared <> 0");
    row.Bind(1, userKey);
    return row.Step() ? static_cast<int>(row.Int(0)) : 0;
}

// The chapter's open term by the server's own counts; the client's claim proves nothing.
bool OpenTermHolds(const Store& store, std::int64_t userKey, const CampaignTables& tables,
                   const CampaignTables::Chapter& chapter) {
    switch (chapter.openType) {
        case 0: return true;
        case 1: {
            // Here openValue is a chapter id. If it names chapter 1 and that chapter has a
            // completeCount of 8, eight of its stages must be cleared; seven are not enough. An id
            // that is not in the tables keeps the chapter closed.
            const CampaignTables::Chapter* before = tables.FindChapter(chapter.openValue);
            return before && ClearedIn(store, userKey, *before) >= before->completeCount;
        }
        // Here openValue is a number of stages: with 30, the account needs 30 cleared stages in
        // the whole campaign.
        case 2: return ClearedTotal(store, userKey) >= chapter.openValue;
        default: return false;
    }
}

// An existing row keeps its reward_taken, so opening a chapter again does not make its reward
// available a second time.
void Open(Store& store, std::int64_t userKey, int chapterID) {
    store.Prepare("INSERT INTO campaign_chapters (user_key, chapter_id, opened) VALUES (?1, ?2, 1)"
                  " ON CONFLICT (user_key, chapter_id) DO UPDATE SET opened = 1")
        .Bind(1, userKey)
        .Bind(2, chapterID)
        .Run();
}

// Adds to what is held: 2 in the row and a count of 3 leave 5, and an item without a row starts at
// 3.
void AddItem(Store& store, std::int64_t userKey, int itemID, int count) {
    store.Prepare("INSERT INTO items (user_key, item_id, count) VALUES (?1, ?2, ?3)"
                  " ON CONFLICT (user_key, item_id) DO UPDATE SET count = count + ?3")
        .Bind(1, userKey)
        .Bind(2, itemID)
        .Bind(3, count)
        .Run();
}

// The skill0 of 1 applies to a new card; one already owned gains count and keeps its skill.
void AddCard(Store& store, std::int64_t userKey, int playerID, int count) {
    store.Prepare("INSERT INTO club_cards (user_key, player_id, count, skill0) VALUES (?1, ?2, ?3, 1)"
                  " ON CONFLICT (user_key, player_id) DO UPDATE SET count = count + ?3")
        .Bind(1, userKey)
        .Bind(2, playerID)
        .Bind(3, count)
        .Run();
}

// The column name becomes part of the statement, since a parameter cannot name a column, so
// callers must pass a fixed name. Without a club row the update changes nothing.
void AddToClub(Store& store, std::int64_t userKey, const char* column, int count) {
    store.Prepare(std::string("UPDATE clubs SET ") + column + " = " + column + " + ?1 WHERE user_key = ?2")
        .Bind(1, count)
        .Bind(2, userKey)
        .Run();
}

// Types 1 to 3 go to a column of the club and use the count alone, while 4 and 5 also need
// rewardID, as a player or an item.
void Grant(Store& store, std::int64_t userKey, const CampaignTables::StageReward& reward) {
    switch (reward.rewardType) {
        case 1: AddToClub(store, userKey, "gold", reward.rewardCount); break;
        case 2: AddToClub(store, userKey, "cash", reward.rewardCount); break;
        case 3: AddToClub(store, userKey, "exp", reward.rewardCount); break;
        case 4: AddCard(store, userKey, reward.rewardID, reward.rewardCount); break;
        case 5: AddItem(store, userKey, reward.rewardID, reward.rewardCount); break;
        default: break;
    }
}

void OnCampaign(HandlerCall& call, const CampaignTables& tables) {
    call.Read<Net::Body::R_CAMPAIGN>();
    const std::int64_t userKey = StateUser(call);
    // Done before the rows are read, so an account's first answer already has the chapters that
    // open without a condition.
    if (userKey) CampaignService::OpenStart(call.store, userKey, tables);
    Net::Body::A_CAMPAIGN answer;
    for (const auto& chapter : tables.chapters()) {
        const ChapterState state = userKey ? ReadChapter(call.store, userKey, chapter.chapterID) : ChapterState{};
        if (!state.opened) continue;
        answer.chapters.push_back({chapter.chapterID, ClearedIn(call.store, userKey, chapter),
                                   static_cast<std::uint8_t>(state.rewardTaken ? 1 : 0)});
    }
    call.Send(answer);
}

void OnCampaignStage(HandlerCall& call, const CampaignTables& tables) {
    const auto request = call.Read<Net::Body::R_CAMPAIGN_STAGE>();
    const std::int64_t userKey = StateUser(call);
    Net::Body::A_CAMPAIGN_STAGE answer;
    answer.chapterID = request.chapterID;
    const CampaignTables::Chapter* chapter = tables.FindChapter(request.chapterID);
    // An unknown or unopened chapter, or a connection before the login, gets its chapterID back
    // with an empty stage list.
    if (chapter && userKey && ReadChapter(call.store, userKey, request.chapterID).opened) {
        for (int stageID : chapter->stages) {
            Statement row =
                call.store.Prepare("SELECT reward_taken, clear_date FROM campaign WHERE user_key = ?1 AND stage_id = ?2 AND cleared <> 0");
            row.Bind(1, userKey).Bind(2, stageID);
            // Stages that are not cleared have no row here and are left out of the answer.
            if (row.Step()) answer.stages.push_back({stageID, static_cast<std::uint8_t>(row.Int(0) != 0 ? 1 : 0), row.Real(1)});
        }
    }
    call.Send(answer);
}

void OnNewChapter(HandlerCall& call, const CampaignTables& tables) {
    const auto request = call.Read<Net::Body::R_CAMPAIGN_NEW_CHAPTER>();
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    Net::Body::A_CAMPAIGN_NEW_CHAPTER answer;
    std::vector<std::int32_t>& opened = answer.chapterIDs;
    for (const std::int32_t id : request.chapterIDs) {
        const CampaignTables::Chapter* chapter = tables.FindChapter(id);
        // An id sent twice is opened and answered once: 2, 2, 3 can give 2, 3. Unknown ids are
        // passed over without failing the request.
        if (!chapter || std::find(opened.begin(), opened.end(), id) != opened.end()) continue;
        // A chapter whose term does not hold is missing from the answer, while the others still
        // open. Opening one changes no clears, so the order of the ids does not affect the
        // outcome.
        if (!OpenTermHolds(call.store, userKey, tables, *chapter)) continue;
        Open(call.store, userKey, id);
        opened.push_back(id);
    }
    call.Send(answer);
}

void OnChapterReward(HandlerCall& call, const CampaignTables& tables) {
    const std::int32_t chapterID = call.Read<Net::Body::R_CAMPAIGN_CHAPTER_REWARD>().chapterID;
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    const CampaignTables::Chapter* chapter = tables.FindChapter(chapterID);
    const ChapterState state = ReadChapter(call.store, userKey, chapterID);
    // The null check comes first because ClearedIn needs the chapter. Stages beyond completeCount
    // are not required.
    if (!chapter || !state.opened || ClearedIn(call.store, userKey, *chapter) < chapter->completeCount)
        return call.Fail(static_cast<int>(CampaignFailure::NotComplete));
    if (state.rewardTaken) return call.Fail(static_cast<int>(CampaignFailure::Claimed));
    // Marked as taken before the item is added, and a repeated request then stops at the Claimed
    // check above.
    call.store.Prepare("UPDATE campaign_chapters SET reward_taken = 1 WHERE user_key = ?1 AND chapter_id = ?2")
        .Bind(1, userKey)
        .Bind(2, chapterID)
        .Run();
    AddItem(call.store, userKey, chapter->rewardItemID, chapter->rewardItemCount);
    call.Send(Net::Body::A_CAMPAIGN_CHAPTER_REWARD{chapterID, chapter->rewardItemID, chapter->rewardItemCount});
}

void OnStageReward(HandlerCall& call, const CampaignTables& tables) {
    const std::int32_t stageID = call.Read<Net::Body::R_CAMPAIGN_STAGE_REWARD>().stageID;
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    const CampaignTables::StageReward* reward = tables.FindStage(stageID);
    Statement row = call.store.Prepare("SELECT reward_taken FROM campaign WHERE user_key = ?1 AND stage_id = ?2 AND cleared <> 0");
    row.Bind(1, userKey).Bind(2, stageID);
    // Step has to succeed before the column is read on the next line. A stage that is unknown and
    // one that is not cleared get the same failure.
    if (!reward || !row.Step()) return call.Fail(static_cast<int>(CampaignFailure::NotComplete));
    if (row.Int(0) != 0) return call.Fail(static_cast<int>(CampaignFailure::Claimed));
    // Refused before the update, so a stage with nothing to give is not marked as taken.
    if (reward->rewardID == 0 || reward->rewardCount <= 0) return call.Fail(static_cast<int>(CampaignFailure::NoReward));
    call.store.Prepare("UPDATE campaign SET reward_taken = 1 WHERE user_key = ?1 AND stage_id = ?2")
        .Bind(1, userKey)
        .Bind(2, stageID)
        .Run();
    Grant(call.store, userKey, *reward);
    call.Send(Net::Body::A_CAMPAIGN_STAGE_REWARD{stageID, reward->rewardID, reward->rewardCount});
}

// The client leaves: its session ends with the connection, so a reconnection ticket is void.
void OnDisconnect(HandlerCall& call) {
    if (call.connection.userKey != 0) {
        // Removes the account's sessions by its key, so this has to run before the key is set to
        // 0.
        call.store.Prepare("DELETE FROM sessions WHERE user_key = ?1").Bind(1, call.connection.userKey).Run();
        call.connection.userKey = 0;
    }
    // Set without a login too, so the notice closes the connection in either case.
    call.closeConnection = true;
}

}  // namespace

CampaignTables::CampaignTables(const std::filesystem::path& folder) {
    // Read by the client's row readers. A chapter without open terms the client knows never opens.
    ReadTableFile(folder, CampaignChapterTBL::fileName, [&](const TableRow& row) {
        const CampaignChapterData chapter = CampaignChapterTBL::ReadRow(row);
        if (chapter.chapterID <= 0) return;
        // The first open term is the one that counts; further terms in the row are not kept.
        const bool known = !chapter.lstOpenTerms.empty();
        chapters_.push_back({chapter.chapterID,
                             static_cast<int>(known ? chapter.lstOpenTerms.front().termsType : Campaign::OpenTermsType::Max),
                             known ? chapter.lstOpenTerms.front().termsValue : 0, chapter.completeCount, chapter.rewardItemID,
                             chapter.rewardItemCount, {}});
    });
    // Chapters have to be loaded by now, because a stage is kept when its chapter is found and
    // dropped otherwise.
    ReadTableFile(folder, CampaignStageTBL::fileName, [&](const TableRow& row) {
        const CampaignStageData stage = CampaignStageTBL::ReadRow(row);
        if (stage.stageID <= 0) return;
        for (auto& chapter : chapters_) {
            if (chapter.chapterID != stage.chapterID) continue;
            // Stages keep the order of the file, and StageOpen takes that order as the order of
            // play.
            chapter.stages.push_back(stage.stageID);
            stages_[stage.stageID].chapterID = stage.chapterID;
        }
    });
    ReadTableFile(folder, CampaignStageRewardTBL::fileName, [&](const TableRow& row) {
        const CampaignStageRewardData reward = CampaignStageRewardTBL::ReadRow(row);
        const auto it = stages_.find(reward.stageID);
        // A reward for a stage that was dropped or not listed is ignored, which is why the stages
        // are read first.
        if (it == stages_.end()) return;
        it->second.rewardType = static_cast<int>(reward.rewardType);
        it->second.rewardID = reward.addRewardItem.itemTID;
        it->second.rewardCount = reward.addRewardItem.itemCount;
    });
}

// Gives a pointer into chapters_, or null for an unknown id.
const CampaignTables::Chapter* CampaignTables::FindChapter(int chapterID) const {
    for (const auto& chapter : chapters_)
        if (chapter.chapterID == chapterID) return &chapter;
    return nullptr;
}

const CampaignTables::StageReward* CampaignTables::FindStage(int stageID) const {
    const auto it = stages_.find(stageID);
    return it == stages_.end() ? nullptr : &it->second;
}

void CampaignService::Register(HandlerRegistry& registry, const CampaignTables& tables) {
    // The handlers keep a reference to the tables, which must live as long as the registry can
    // call them.
    registry.Add(Number(PROTOCOL_TYPE::R_CAMPAIGN), [&tables](HandlerCall& call) { OnCampaign(call, tables); });
    registry.Add(Number(PROTOCOL_TYPE::R_CAMPAIGN_STAGE), [&tables](HandlerCall& call) { OnCampaignStage(call, tables); });
    registry.Add(Number(PROTOCOL_TYPE::R_CAMPAIGN_NEW_CHAPTER), [&tables](HandlerCall& call) { OnNewChapter(call, tables); });
    registry.Add(Number(PROTOCOL_TYPE::R_CAMPAIGN_CHAPTER_REWARD),
                 [&tables](HandlerCall& call) { OnChapterReward(call, tables); });
    registry.Add(Number(PROTOCOL_TYPE::R_CAMPAIGN_STAGE_REWARD), [&tables](HandlerCall& call) { OnStageReward(call, tables); });
    registry.Add(Number(PROTOCOL_TYPE::N_DISCONNECT), OnDisconnect);
}

void CampaignService::OpenStart(Store& store, std::int64_t userKey, const CampaignTables& tables) {
    for (const auto& chapter : tables.chapters()) {
        if (chapter.openType != 0) continue;
        // A row that exists is left as it is, with its reward_taken, so this can run at each
        // campaign request.
        store.Prepare("INSERT OR IGNORE INTO campaign_chapters (user_key, chapter_id, opened) VALUES (?1, ?2, 1)")
            .Bind(1, userKey)
            .Bind(2, chapter.chapterID)
            .Run();
    }
}

// Clearing a stage again moves clear_date to the new date and leaves reward_taken alone, so a
// replay does not renew the reward. Whether the account may play the stage is not checked here:
// OnGameEnd asks StageOpen first.
bool CampaignService::CompleteStage(Store& store, std::int64_t userKey, const CampaignTables& tables, int stageID,
                                    double clearDate) {
    if (!tables.FindStage(stageID)) return false;
    store.Prepare("INSERT INTO campaign (user_key, stage_id, cleared, clear_date) VALUES (?1, ?2, 1, ?3)"
                  " ON CONFLICT (user_key, stage_id) DO UPDATE SET cleared = 1, clear_date = ?3")
        .Bind(1, userKey)
        .Bind(2, stageID)
        .BindReal(3, clearDate)
        .Run();
    return true;
}

bool CampaignService::StageOpen(const Store& store, std::int64_t userKey, const CampaignTables& tables, int stageID) {
    const CampaignTables::StageReward* stage = tables.FindStage(stageID);
    const CampaignTables::Chapter* chapter = stage ? tables.FindChapter(stage->chapterID) : nullptr;
    if (!chapter || !ReadChapter(store, userKey, chapter->chapterID).opened) return false;
    const auto at = std::find(chapter->stages.begin(), chapter->stages.end(), stageID);
    if (at == chapter->stages.end()) return false;
    // With stages 101, 102 and 103 and 101 cleared, 101 and 102 are open and 103 is not. The test
    // for the first stage has to come before the look at the one in front of it, which does not
    // exist there.
    return Cleared(store, userKey, stageID) || at == chapter->stages.begin() || Cleared(store, userKey, *(at - 1));
}

void CampaignService::SeedSample(Store& store, std::string_view identifier, const CampaignTables& tables) {
    Statement club = store.Prepare("SELECT c.user_key FROM clubs c JOIN accounts a ON a.user_key = c.user_key"
                                   " WHERE a.account_key = ?1");
    club.Bind(1, Store::AccountKey(identifier));
    // An identifier without an account, or an account without a club, is left unseeded.
    if (!club.Step()) return;
    const std::int64_t userKey = club.Int(0);
    // Seeded once: a club that has played keeps its own progress.
    Statement played = store.Prepare("SELECT 1 FROM campaign WHERE user_key = ?1");
    played.Bind(1, userKey);
    // One row in campaign is enough to stop, even one that is not cleared.
    if (played.Step()) return;
    const auto& chapters = tables.chapters();
    for (size_t i = 0; i < chapters.size(); ++i) {
        store.Prepare("INSERT OR IGNORE INTO campaign_chapters (user_key, chapter_id, opened) VALUES (?1, ?2, 1)")
            .Bind(1, userKey)
            .Bind(2, chapters[i].chapterID)
            .Run();
        // With four chapters all four are opened, but the stages of the first and the fourth alone
        // are cleared, so the sample shows finished and untouched chapters. A single chapter is
        // both first and last and is cleared.
        if (i != 0 && i + 1 != chapters.size()) continue;
        for (int stageID : chapters[i].stages) CompleteStage(store, userKey, tables, stageID, 0.0);
    }
}

}  // namespace DevServer
