#pragma once

#include "devserver/HandlerRegistry.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string_view>
#include <vector>

namespace DevServer {

class Store;

// The campaign's design rows the game server judges by, read once from the CSV files the
// client's tables are packed from; read only afterwards.
class CampaignTables {
public:
    struct Chapter {
        int chapterID = 0;
        int openType = 0;  // 0 none, 1 the chapter `openValue` complete, 2 `openValue` stages cleared in all
        int openValue = 0;
        int completeCount = 0;
        int rewardItemID = 0;
        int rewardItemCount = 0;
        std::vector<int> stages;  // in the stage table's order
    };
    struct StageReward {
        int chapterID = 0;
        int rewardType = 0;  // 1 gold, 2 cash, 3 team experience, 4 player card, 5 item
        int rewardID = 0;
        int rewardCount = 0;
    };

    CampaignTables() = default;
    // Missing files leave the campaign empty and are logged.
    explicit CampaignTables(const std::filesystem::path& folder);

    // In the chapter table's order.
    const std::vector<Chapter>& chapters() const { return chapters_; }
    const Chapter* FindChapter(int chapterID) const;
    const StageReward* FindStage(int stageID) const;

private:
    std::vector<Chapter> chapters_;
    std::map<int, StageReward> stages_;
};

// Failure codes of the campaign's reward claims.
enum class CampaignFailure : std::uint8_t {
    NotComplete = 9,  // the chapter or stage is not cleared (or not open, or unknown)
    Claimed = 10,     // the reward was taken already
    NoReward = 11,    // the stage has no reward to claim
};

// The game server's campaign: which chapters are open, the stages cleared and the rewards taken,
// judged by the server's own clear counts. The disconnect notice ends the session.
class CampaignService {
public:
    static void Register(HandlerRegistry& registry, const CampaignTables& tables);
    // Opens the chapters without an open term (the first); a new club calls it.
    static void OpenStart(Store& store, std::int64_t userKey, const CampaignTables& tables);
    // A stage cleared by a match: marks it and opens nothing (the client claims new chapters).
    // False for a stage the tables do not know.
    static bool CompleteStage(Store& store, std::int64_t userKey, const CampaignTables& tables, int stageID, double clearDate);
    // Whether the account may play the stage: its chapter is open and the stage is cleared, the
    // chapter's first, or the one after a cleared stage. False for a stage the tables do not know.
    static bool StageOpen(const Store& store, std::int64_t userKey, const CampaignTables& tables, int stageID);
    // The sample club's campaign: every chapter open, the first and the last cleared with their
    // chapter and stage rewards (an item and a card among them) still to claim. Runs inside the
    // caller's transaction; nothing for an account without a club.
    static void SeedSample(Store& store, std::string_view identifier, const CampaignTables& tables);
};

}  // namespace DevServer
