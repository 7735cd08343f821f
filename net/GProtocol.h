#pragma once

#include "base/MoneyType.h"
#include "net/PACKET_ENCRYPT_TYPE.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PROTOCOL_TYPE_AX.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"
#include "net/Result.h"
#include "net/SERVER_TYPE.h"
#include "tables/progression/AddStatData.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class IRecord;
class NetworkManager;
class PlayerBase;

namespace Net {

// How one request leaves: its number and server, its encryption, and whether it takes its
// message lock and shows the waiting overlay (all but a few requests do both).
struct SendSpec {
    static SendSpec Game(PROTOCOL_TYPE type, PACKET_ENCRYPT_TYPE eNC = PACKET_ENCRYPT_TYPE::pET_NONE) {
        return {static_cast<std::uint16_t>(type), SERVER_TYPE::GSERVER, eNC};
    }
    static SendSpec Match(PROTOCOL_TYPE_AX type, PACKET_ENCRYPT_TYPE eNC = PACKET_ENCRYPT_TYPE::pET_NONE) {
        return {static_cast<std::uint16_t>(type), SERVER_TYPE::ASERVER, eNC};
    }
    SendSpec& NoLock() { lock = false; return *this; }
    SendSpec& NoOverlay() { overlay = false; return *this; }

    std::uint16_t packetNo = 0;
    SERVER_TYPE server = SERVER_TYPE::GSERVER;
    PACKET_ENCRYPT_TYPE eNC = PACKET_ENCRYPT_TYPE::pET_NONE;
    bool lock = true;
    bool overlay = true;
};

// How one answer is taken in: whether it releases its request's lock, hides the waiting overlay
// and starts with a result byte.
struct RecvSpec {
    bool unlock = true;
    bool overlay = true;
    bool resultByte = true;
};

// Recurring records of game-server bodies.
struct MoneyPair {
    std::int32_t gold = 0;
    std::int32_t cash = 0;
};
struct MoneyTotal {
    MoneyType type = MoneyType::Gold;
    std::int32_t total = 0;
};
struct ItemEntry {
    std::int32_t itemTID = 0;
    std::int32_t count = 0;
};
struct ContentEntry {
    std::uint8_t kind = 0;  // 1 gold, 2 cash, 3 user experience, 4 player card, 5 item
    std::int32_t contentID = 0;
    std::int32_t count = 0;
};

// The steps and records that every game-server codec shares. A send takes its lock, shows the
// overlay, writes its fields on the manager's shared send stream and queues them; a receive
// releases the lock, hides the overlay and reads the result byte, and reads the fields only
// when the result is OK. No state of its own.
class GProtocol {
public:
    using FieldWriter = std::function<void(PacketWriter&)>;
    using FieldReader = std::function<void(PacketRead&)>;

    // A list count is one byte on the wire.
    static constexpr std::size_t MaxListCount = 255;

    // `listSizes` are the lengths of the lists the fields write: one over 255 makes the send
    // Failed before the lock, with nothing written. Locked when the number is still waiting
    // for its answer; Failed when the body could not be queued, leaving lock and overlay to
    // the watchdog.
    static Result Send(NetworkManager& network, const SendSpec& spec, std::initializer_list<std::size_t> listSizes,
                       const FieldWriter& fields);
    static Result Send(const SendSpec& spec, std::initializer_list<std::size_t> listSizes, const FieldWriter& fields);

    // The first receive steps; the result names the reader's server and message. An empty body
    // where a result byte is due raises EndOfStreamException, as any short body does.
    static Result OnRecv(PacketRead& reader, const RecvSpec& spec = {});
    // OnRecv, then `fields` when the result is OK.
    static Result Recv(PacketRead& reader, const RecvSpec& spec, const FieldReader& fields);

    static void WriteCount(PacketWriter& writer, std::size_t count);
    template <class T, class Write>
    static void WriteList(PacketWriter& writer, const std::vector<T>& list, const Write& write) {
        WriteCount(writer, list.size());
        for (const T& entry : list) write(writer, entry);
    }
    static std::uint8_t ReadCount(PacketRead& reader) { return reader.ReadByte(); }
    template <class Read>
    static auto ReadList(PacketRead& reader, const Read& read) {
        using T = decltype(read(reader));
        const std::uint8_t count = ReadCount(reader);
        std::vector<T> list;
        list.reserve(count);
        for (std::uint8_t i = 0; i < count; ++i) list.push_back(read(reader));
        return list;
    }

    // A card on the wire is its player table id; null when the collection does not hold it.
    static std::int32_t ReadCardID(PacketRead& reader) { return reader.ReadInt32(); }
    static std::shared_ptr<PlayerBase> FindCard(std::int32_t cardID);

    static MoneyPair ReadMoneyPair(PacketRead& reader);
    static void Apply(const MoneyPair& money);
    static MoneyTotal ReadMoneyTotal(PacketRead& reader);
    static void Apply(const MoneyTotal& money);
    static ItemEntry ReadItem(PacketRead& reader);
    static ContentEntry ReadContent(PacketRead& reader);
    static AddStatData ReadStat(PacketRead& reader);
    // A pitcher's record when the player table names a pitcher, a batter's otherwise.
    static std::shared_ptr<IRecord> ReadSeasonRecord(PacketRead& reader);

    static NetworkManager& netMgr();

private:
    static bool Lock(const SendSpec& spec);
    static void Unlock(const PacketRead& reader);
};

}  // namespace Net
