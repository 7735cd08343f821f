// The versus room's ball count: the defending user's count after an intentional walk reaches the
// other user with the outs, the pitcher's pitches and his line as the room knows them.
#include "devserver/VersusRoom.h"

#include "base/net/PacketRead.h"
#include "engine/log/Debug.h"
#include "base/net/PROTOCOL_TYPE_AX.h"

#include <algorithm>
#include <exception>

namespace DevServer {

namespace {

using Net::PROTOCOL_TYPE_AX;

// The pitcher record types of a line, in the order of the event.
constexpr int LineTypes[] = {1, 9, 7, 8, 11, 12, 5};  // Outs, ER, PHit, PHomerun, Balls, BallD, OpponentBat

// The turn-end report's head: score, stamina, pitch count, batter, game, hit result, then the count.
constexpr std::size_t PitchCountAt = 3;
constexpr std::size_t OutsAt = 13;
constexpr std::size_t BlocksAt = 16;

struct Record {
    std::int32_t cardTID;
    int type;
    int value;
};

std::vector<Record> ReadBlock(Net::PacketRead& body) {
    std::vector<Record> block(body.ReadByte());
    for (Record& r : block) {
        r.cardTID = body.ReadInt32();
        r.type = body.ReadByte();
        r.value = body.ReadByte();
    }
    return block;
}

}  // namespace

void VersusRoom::Tally(int seat, const std::vector<std::uint8_t>& report) {
    if (report.size() < BlocksAt) {
        Engine::Debug::LogWarning("[DevServer] versus turn-end report of " + std::to_string(report.size()) +
                                  " bytes: the count is not taken from it");
        return;
    }
    try {
        Net::PacketRead head(Net::SERVER_TYPE::ASERVER, 0, {report.begin() + PitchCountAt, report.begin() + OutsAt + 1});
        count_.pitchCount = std::max(head.ReadInt32(), 0);
        head.ReadBytes(static_cast<int>(OutsAt - PitchCountAt - 4));
        count_.outs = head.ReadByte();

        // Home pitchers, home batters, away pitchers, away batters: the seat's own pitchers only.
        Net::PacketRead body(Net::SERVER_TYPE::ASERVER, 0, {report.begin() + BlocksAt, report.end()});
        std::vector<Record> pitchers;
        for (int block = 0; block < 4; ++block) {
            std::vector<Record> records = ReadBlock(body);
            if (block == (seat == Home ? 0 : 2)) pitchers = std::move(records);
        }
        for (const Record& r : pitchers) {
            const auto at = std::find(std::begin(LineTypes), std::end(LineTypes), r.type);
            currentPitcher_[seat] = r.cardTID;
            if (at == std::end(LineTypes)) continue;
            int& value = lines_[seat][r.cardTID][static_cast<std::size_t>(at - std::begin(LineTypes))];
            value = std::min(value + r.value, 255);
        }
    } catch (const std::exception& e) {
        Engine::Debug::LogWarning(std::string("[DevServer] versus turn-end report cut short: ") + e.what());
    }
}

void VersusRoom::OnBallCount(HandlerCall& call) {
    const int seat = SeatOf(call);
    call.body.ReadBoolean();  // decrease stamina: the room keeps no stamina
    const std::uint8_t strikes = call.body.ReadByte();
    const std::uint8_t balls = call.body.ReadByte();
    call.body.ReadInt16();  // the pitcher's stamina used
    std::vector<std::uint8_t> body{static_cast<std::uint8_t>(count_.outs), strikes, balls};
    const int pitches = std::min(count_.pitchCount, 0xFFFF);
    body.push_back(static_cast<std::uint8_t>(pitches & 0xFF));
    body.push_back(static_cast<std::uint8_t>(pitches >> 8));
    const auto line = lines_[seat].find(currentPitcher_[seat]);
    for (std::size_t i = 0; i < std::size(LineTypes); ++i)
        body.push_back(static_cast<std::uint8_t>(line == lines_[seat].end() ? 0 : line->second[i]));
    Other(call, seat, static_cast<std::uint16_t>(PROTOCOL_TYPE_AX::E_MATCH_BALL_COUNT), body);
}

}  // namespace DevServer
