/*
 * Copies match state into the plain blocks that network bodies carry, narrowing most numbers to
 * bytes or 16-bit values on the way. The functions keep no state and send nothing; the caller puts
 * the returned block into its body. Situations builds its list through Situation, which also
 * serves callers that hold a single entry.
 */
#include "net/match/MatchReportBlocks.h"

#include "club/records/UserPlayPattern.h"
#include "engine/log/Debug.h"
#include "match/data/GameSituation.h"
#include "match/record/GameKeeper.h"

namespace Net::ReportBlocks {

std::vector<Body::PlayerRecordEntry> PlayerRecords(const std::vector<Match::xPlayerRecord>& records) {
    std::vector<Body::PlayerRecordEntry> block;
    block.reserve(records.size());
    // Order and duplicates are kept. A value must lie between 0 and 255 to arrive intact, since
    // the cast keeps only the low eight bits: 300 would travel as 44.
    for (const Match::xPlayerRecord& r : records)
        block.push_back({r.cardTID, static_cast<std::uint8_t>(r.recordType), static_cast<std::uint8_t>(r.recordValue)});
    return block;
}

Body::SituationEntry Situation(const Match::GameSituationInfo& info, std::uint8_t reserved) {
    Body::SituationEntry entry;
    entry.cardTID = info.cardTID;
    entry.inning = static_cast<std::uint8_t>(info.inning);
    entry.inningType = info.inningType;
    entry.situation = static_cast<std::uint8_t>(info.situation);
    entry.reserved = reserved;
    entry.position = info.position;
    entry.index = static_cast<std::uint8_t>(info.index);
    entry.overall = static_cast<std::uint8_t>(info.overall);
    entry.extraValue = static_cast<std::uint8_t>(info.extraValue);
    return entry;
}

// All or nothing: a list cut short is never returned. A keeper with no situations gives an empty
// list, which is a valid result and not nullopt.
std::optional<std::vector<Body::SituationEntry>> Situations(const Match::GameKeeper& keeper, std::uint8_t reserved) {
    std::vector<Body::SituationEntry> block;
    for (int i = 0; i < keeper.situationCount(); ++i) {
        const Match::GameSituation::Entry entry = keeper.GetSituation(i);
        if (!entry) {
            Engine::Debug::LogError("!!!--ERROR--!!!");
            return std::nullopt;
        }
        block.push_back(Situation(*entry, reserved));
    }
    return block;
}

Body::PlayPattern PlayPattern(UserPlayPattern* pattern) {
    Body::PlayPattern block;
    if (!pattern) return block;
    for (const auto& zone : pattern->GetHotColdData()) {
        Body::PlayPatternZone& z = block.zones.emplace_back();
        // The block's zone was added before this test, so a missing zone leaves a default entry
        // and later zones keep their positions.
        if (!zone) continue;
        z.isPitcher = zone->isPitcher;
        z.isLeft = zone->isLeft;
        for (int i = 0; i < UserPlayPattern::LocationCount; ++i) {
            z.total[i] = static_cast<std::int16_t>(zone->total[i]);
            z.count[i] = static_cast<std::int16_t>(zone->count[i]);
        }
    }
    const auto& directions = pattern->directionHitBall();
    for (std::size_t d = 0; d < directions.size(); ++d) {
        Body::PlayPatternDirection& direction = block.directions.emplace_back();
        direction.index = static_cast<std::uint8_t>(d);
        for (int i = 0; i < UserPlayPattern::DirectionCount; ++i)
            direction.direction[i] = static_cast<std::int16_t>(directions[d].direction[i]);
    }
    return block;
}

}  // namespace Net::ReportBlocks
