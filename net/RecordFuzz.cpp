/*
 * Runs arbitrary bytes through the record readers and counts the records read. A Result is read
 * first; then each record is led by a byte that picks its reader, until the bytes are used up or
 * an engine exception ends the run.
 */
#include "net/RecordFuzz.h"

#include "club/records/IRecord.h"
#include "engine/log/Exception.h"
#include "net/GProtocol.h"
#include "base/net/PacketRead.h"

#include <vector>

namespace Net {

namespace {

constexpr int RecordKinds = 8;

void ReadRecord(PacketRead& reader, int kind) {
    switch (kind) {
        case 0: GProtocol::ReadCardID(reader); break;
        case 1: GProtocol::ReadMoneyPair(reader); break;
        case 2: GProtocol::ReadMoneyTotal(reader); break;
        case 3: GProtocol::ReadItem(reader); break;
        case 4: GProtocol::ReadContent(reader); break;
        case 5: GProtocol::ReadStat(reader); break;
        case 6: GProtocol::ReadSeasonRecord(reader); break;
        // Reached by kind 7 only, as the caller reduces the byte modulo RecordKinds; a new case
        // needs that constant raised.
        default: GProtocol::ReadList(reader, [](PacketRead& r) { return GProtocol::ReadItem(r); }); break;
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
            // A byte of 10 gives kind 2, a money total.
            ReadRecord(reader, reader.ReadByte() % RecordKinds);
            ++summary.records;
        }
    } catch (const Engine::Exception&) {
        summary.ranOut = true;
    }
    return summary;
}

}  // namespace Net
