#pragma once

#include "base/net/body/Records.h"
#include "match/data/xPlayerRecord.h"

#include <cstdint>
#include <optional>
#include <vector>

class UserPlayPattern;

namespace Match {
class GameKeeper;
class GameSituationInfo;
}  // namespace Match

// The blocks that the game server's reports and the match server's notices both build from the
// same match state.
namespace Net::ReportBlocks {

// A list over 255 entries cannot travel: the body carrying it is refused.
std::vector<Body::PlayerRecordEntry> PlayerRecords(const std::vector<Match::xPlayerRecord>& records);

Body::SituationEntry Situation(const Match::GameSituationInfo& info, std::uint8_t reserved);
// Nullopt, logged, when the keeper lacks an entry below its count: the body must not go out.
std::optional<std::vector<Body::SituationEntry>> Situations(const Match::GameKeeper& keeper, std::uint8_t reserved);

// A user without a pattern sends both lists empty.
Body::PlayPattern PlayPattern(UserPlayPattern* pattern);

}  // namespace Net::ReportBlocks
