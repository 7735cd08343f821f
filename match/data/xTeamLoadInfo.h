#pragma once

#include "match/data/xPlayerData.h"
#include "match/data/xPlayerRecord.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class IRecord;

namespace Match {

// Runs of one inning, packed in one 32-bit little-endian word: the inning in the low half,
// the runs in the high half.
struct xInningScore {
    xInningScore() = default;
    xInningScore(int inning, int score)
        : inning(static_cast<std::uint16_t>(inning)), score(static_cast<std::uint16_t>(score)) {}

    std::uint32_t Packed() const { return static_cast<std::uint32_t>(inning) | (static_cast<std::uint32_t>(score) << 16); }
    static xInningScore FromPacked(std::uint32_t word) {
        return xInningScore(static_cast<int>(word & 0xFFFFu), static_cast<int>(word >> 16));
    }

    std::uint16_t inning = 0;
    std::uint16_t score = 0;
    bool operator==(const xInningScore&) const = default;
};

// One substitution of a loaded game.
struct xChangeData {
    // Ascending sequence.
    static int Compare(const xChangeData& left, const xChangeData& right);

    int seqNO = 0;
    std::uint8_t inning = 0;
    int inCardTID = 0;
    int outCardTID = 0;
    bool operator==(const xChangeData&) const = default;
};

// One team's state in a saved or server-sent game. Only the inning scores exist when made;
// the other lists stay none until a codec fills them. The season records are shared with the
// recorders they are handed to.
struct xTeamLoadInfo {
    xTeamLoadInfo() { inningScore.reserve(12); }

    int score() const;

    int userID = 0;
    int teamTID = 0;
    std::vector<xInningScore> inningScore;
    int errorCount = 0;
    int hitCount = 0;
    int ballCount = 0;
    int runCount = 0;
    int pitchCount = 0;
    int batterIndex = 0;
    int holdCondition = 0;
    std::optional<std::vector<xPlayerData>> players;
    std::optional<std::vector<xPlayerRecord>> batterRecords;
    std::optional<std::vector<xPlayerRecord>> pitcherRecords;
    std::optional<std::vector<xStreakRecord>> streakRecords;
    std::optional<std::vector<xChangeData>> changeDatas;
    std::optional<std::vector<std::shared_ptr<IRecord>>> seasonRecords;
};

}  // namespace Match
