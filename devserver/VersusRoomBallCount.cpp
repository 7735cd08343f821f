// The versus room's ball count: the defending user's count after an intentional walk reaches the
// other user with the outs, the pitcher's pitches and his line as the room knows them.
#include "devserver/VersusRoom.h"

#include "engine/log/Debug.h"

#include <algorithm>

namespace DevServer {

namespace {

namespace Ax = Net::BodyAx;

// The pitcher record types of a line, in the order of the event.
constexpr int LineTypes[] = {1, 9, 7, 8, 11, 12, 5};  // Outs, ER, PHit, PHomerun, Balls, BallD, OpponentBat

}  // namespace

void VersusRoom::Tally(int seat, const Ax::N_MATCH_INGAME_TURNEND& report) {
    count_.pitchCount = std::max(report.pitchCount, 0);
    count_.outs = report.outCount;
    // The seat's own pitchers only.
    for (const Net::Body::PlayerRecordEntry& r : seat == Home ? report.homePitchers : report.awayPitchers) {
        const auto at = std::find(std::begin(LineTypes), std::end(LineTypes), r.recordType);
        currentPitcher_[seat] = r.cardTID;
        if (at == std::end(LineTypes)) continue;
        int& value = lines_[seat][r.cardTID][static_cast<std::size_t>(at - std::begin(LineTypes))];
        value = std::min(value + r.recordValue, 255);
    }
}

void VersusRoom::OnBallCount(HandlerCall& call) {
    // The stamina the notice carries is not kept: the room keeps no stamina.
    const auto notice = call.Read<Ax::N_MATCH_BALL_COUNT>();
    const int seat = SeatOf(call);
    Ax::E_MATCH_BALL_COUNT count;
    count.outs = static_cast<std::uint8_t>(count_.outs);
    count.strikes = notice.strikes;
    count.balls = notice.balls;
    count.pitchCount = static_cast<std::uint16_t>(std::min(count_.pitchCount, 0xFFFF));
    const auto line = lines_[seat].find(currentPitcher_[seat]);
    for (std::size_t i = 0; i < std::size(LineTypes); ++i)
        count.records[i] = static_cast<std::uint8_t>(line == lines_[seat].end() ? 0 : line->second[i]);
    Other(call, seat, count);
}

}  // namespace DevServer
