/*
 * Reads arbitrary bytes as an answer body: the result code first, then records until the body is
 * used up or a read throws. Each record is preceded by a byte that picks its kind, and the summary
 * keeps what was read before a throw.
 */
#include "fuzz/harness/RecordFuzz.h"

#include "base/net/PacketRead.h"
#include "base/net/body/Records.h"
#include "club/records/IRecord.h"
#include "engine/log/Exception.h"
#include "net/requests/GProtocol.h"

#include <vector>

namespace Net {

namespace {

// Must match the switch below: kinds 0 to 6 have a case and 7 falls to the default, so a byte of
// 13 picks 5, a stat.
constexpr int RecordKinds = 8;

void ReadRecord(PacketRead& reader, int kind) {
    switch (kind) {
        case 0: ReadValue<std::int32_t>(reader); break;  // a card id
        case 1: ReadValue<Body::MoneyPair>(reader); break;
        case 2: ReadValue<Body::MoneyTotal>(reader); break;
        case 3: ReadValue<Body::ItemEntry>(reader); break;
        case 4: ReadValue<Body::ContentEntry>(reader); break;
        case 5: GProtocol::ToStats({ReadValue<Body::StatEntry>(reader)}); break;
        case 6: GProtocol::MakeSeasonRecord(ReadValue<Body::SeasonRecord>(reader)); break;
        default: ReadList<Body::ItemEntry>(reader); break;
    }
}

}  // namespace

RecordFuzzSummary FuzzRecordBytes(std::span<const std::uint8_t> data) {
    RecordFuzzSummary summary;
    PacketRead reader(SERVER_TYPE::GSERVER, static_cast<std::uint16_t>(PROTOCOL_TYPE::A_PLAYER_LOCK),
                      std::vector<std::uint8_t>(data.begin(), data.end()));
    try {
        summary.serverCode = Result(reader, 0).server();
        while (reader.Remaining() > 0) {
            // Takes at least the kind byte each turn, so the loop ends; a record cut short throws
            // before it is counted.
            ReadRecord(reader, reader.ReadByte() % RecordKinds);
            ++summary.records;
        }
    } catch (const Engine::Exception&) {
        summary.ranOut = true;
    }
    return summary;
}

}  // namespace Net
