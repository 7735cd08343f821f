/*
 * Drives the common send and receive steps of GProtocol with probe bodies that note what stood
 * when they were written or read. Send makes a trial write, takes the lock, shows the waiting
 * overlay, writes again and queues; Recv releases the lock and overlay as its spec says and reads
 * the fields if the result allows. The fixture runs this against a local server, stepping the
 * network until an answer arrives. Lock and overlay are global, so a test that leaves them set
 * releases them itself. The GProtocolRecords tests need no server and cover record conversion,
 * list encoding and the fuzz entry.
 */
#include "net/requests/GProtocol.h"

#include "club/records/BatterRecord.h"
#include "club/records/PitcherRecord.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/Resources.h"
#include "engine/asset/TextAsset.h"
#include "engine/ui/RectTransform.h"
#include "fuzz/harness/RecordFuzz.h"
#include "tables/card/PlayerTBL.h"
#include "tests/net/LocalServerSession.h"
#include "tests/net/NetworkFixture.h"
#include "tests/net/requests/WaitingOverlay.h"
#include "ui/overlay/WaitingUI.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace NetTest {

namespace GProtocolTestLocal {

namespace {

using Net::GProtocol;
using Net::PROTOCOL_TYPE;
using Net::Result;
using Net::SendSpec;
using Net::SERVER_TYPE;

// The lock is held under this request number, while the probe answer carries A_PLAYER_LOCK. The
// two must stay a pair, or receiving the answer would not release the lock.
constexpr PROTOCOL_TYPE Request = PROTOCOL_TYPE::R_PLAYER_LOCK;

// A lock request that notes what stood each time it is written: the send's trial write first,
// then the write onto the send stream.
struct ProbeLock {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = Request;

    std::vector<std::int32_t> ids;
    std::string text;  // after the ids; a long one makes the body too large to queue
    std::function<void()> onWrite;

    void Read(Net::PacketRead&) {}
    void Write(Net::PacketWriter& writer) const {
        // Calling an empty std::function throws, and a probe without a callback is valid.
        if (onWrite) onWrite();
        // The body is this leading byte, the list with its one-byte count, then the text if there
        // is one.
        writer.Serialize(std::uint8_t{1});
        Net::WriteList(writer, ids);
        if (!text.empty()) writer.SerializeA(text);
    }
    // Compares the IDs alone; std::function has no equality of its own, so a defaulted comparison
    // would not work.
    bool operator==(const ProbeLock& other) const { return ids == other.ids; }
};

// An answer that notes whether its fields were read.
template <bool WithResult>
struct ProbeAnswer {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_PLAYER_LOCK;
    static constexpr bool ResultByte = WithResult;

    bool read = false;

    // Consumes nothing, so bytes after the result byte stay in the reader even when the fields
    // count as read.
    void Read(Net::PacketRead&) { read = true; }
    void Write(Net::PacketWriter&) const {}
    bool operator==(const ProbeAnswer&) const = default;
};

// The codec steps against the local server, which answers a card request before any login with
// its failure code, and the shipped waiting overlay.
class GProtocolTest : public NetworkFixture {
protected:
    void SetUp() override {
        NetworkFixture::SetUp();
        // The resource root is global, so the old one is kept for TearDown to restore.
        previousRoot_ = Engine::Resources::root();
        Engine::Resources::SetRoot(std::filesystem::path(VESK_SOURCE_DIR) / "data" / "resources");
        // The overlay comes from the shipped resources, so the root has to be set before it is
        // made. Waiting() dereferences WaitingUI::main unchecked, hence the assertion.
        ASSERT_TRUE(MakeWaitingOverlay());
        server = std::make_unique<DevServer::LocalServer>(SessionServerOptions(persistent / "server"));
        // The port is asked of the running server, so the server has to be created before the
        // address is set.
        manager->UpdateAddress(SERVER_TYPE::GSERVER, "127.0.0.1", static_cast<std::uint16_t>(server->gamePort()));
        // Reads whatever packet arrives as the lock answer, ignoring its number, which fits as
        // long as tests here send nothing but lock requests. The default spec reads a result byte
        // and releases both lock and overlay.
        manager->CallBackRecv([this](PROTOCOL_TYPE, Net::PacketRead& reader) {
            ProbeAnswer<true> answer;
            answers.push_back(GProtocol::Recv(reader, {}, answer));
            fieldsRead = answer.read;
            leftUnread = reader.Remaining();
        });
    }
    void TearDown() override {
        // The client side goes down while the server it talks to still exists; the server and then
        // the global overlay pointer and assets follow.
        NetworkFixture::TearDown();
        server.reset();
        WaitingUI::main = nullptr;
        AssetLoader::Destroy();
        Engine::Resources::SetRoot(previousRoot_);
    }

    static int Waiting() { return WaitingUI::main->count(); }

    // A lock request of `ids`, noting what stood when its fields were written.
    Result SendLock(const std::vector<std::int32_t>& ids, std::string text = {}) {
        // One note is added per write: a send that gets through leaves two, and one stopped after
        // the trial write leaves one.
        const ProbeLock body{ids, std::move(text),
                             [this] { duringFields.push_back({Packet::IsLock(Request), Waiting(), manager->SendQCount()}); }};
        return GProtocol::Send(*manager, SendSpec::Of<ProbeLock>(), body);
    }

    struct Stood {
        bool locked;
        int waiting;
        int queued;
        bool operator==(const Stood&) const = default;
    };
    std::vector<Stood> duringFields;
    std::vector<Result> answers;
    bool fieldsRead = false;
    // Starts away from 0, so the later check for 0 can pass only after an answer was handled.
    std::size_t leftUnread = 99;
    std::unique_ptr<DevServer::LocalServer> server;
    std::filesystem::path previousRoot_;
};

TEST_F(GProtocolTest, ASendLocksThenShowsTheOverlayThenQueuesAndTheFailedAnswerReadsOneByte) {
    manager->ConnectToServerEx(RecordConnect(), SERVER_TYPE::GSERVER);
    ASSERT_TRUE(StepUntil([&] { return Called("connect GSERVER True"); }));

    EXPECT_EQ(SendLock({101, 102}).client(), 0);
    // The trial write sees nothing taken yet. The second write sees the lock held and the overlay
    // up but an empty queue, which fixes the order of the steps.
    EXPECT_EQ(duringFields, (std::vector<Stood>{{false, 0, 0}, {true, 1, 0}}));
    EXPECT_EQ(manager->SendQCount(), 1);

    // Locked: nothing written, nothing shown, the queued request untouched.
    const std::vector<std::uint8_t> queued(manager->SendQ().front()._buff.begin(), manager->SendQ().front()._buff.end());
    EXPECT_EQ(SendLock({103}).client(), Result::ClientLocked);
    EXPECT_EQ(duringFields.size(), 3u);  // the trial write only
    EXPECT_EQ(Waiting(), 1);
    ASSERT_EQ(manager->SendQCount(), 1);
    EXPECT_EQ(std::vector<std::uint8_t>(manager->SendQ().front()._buff.begin(), manager->SendQ().front()._buff.end()),
              queued);
    // The leading 1, a count of 2, then 101 and 102 as 4-byte integers with the low byte first.
    EXPECT_EQ(queued, (std::vector<std::uint8_t>{1, 2, 101, 0, 0, 0, 102, 0, 0, 0}));

    // The request has stayed in the queue so far; stepping the network is what sends it and brings
    // the answer.
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    const Result answer = answers.front();
    EXPECT_EQ(answer.server(), static_cast<int>(DevServer::GameFailure::NoSession));
    EXPECT_EQ(answer.packetName(), "PROTOCOL_TYPE.A_PLAYER_LOCK");
    // A failed result stops the read before the fields, and nothing remains because the server
    // sent the result byte alone. Lock and overlay are released all the same, so the player can
    // try again.
    EXPECT_FALSE(fieldsRead);
    EXPECT_EQ(leftUnread, 0u);
    EXPECT_FALSE(Packet::IsLock(Request));
    EXPECT_EQ(Waiting(), 0);
}

TEST_F(GProtocolTest, AFailedQueueLeavesLockAndOverlayAndAnOversizeListIsRefusedFirst) {
    Engine::LogCapture log;
    // A body the writer takes whole but too large for one frame: refused by the queue.
    const Result failed = SendLock({}, std::string(65534, 'x'));
    // The trial write passes, so lock and overlay are already set when the queue refuses. Send
    // does not roll them back, which is why the test releases both by hand before going on.
    EXPECT_EQ(failed.client(), Result::ClientFailed);
    EXPECT_TRUE(Packet::IsLock(Request));
    EXPECT_EQ(Waiting(), 1);
    EXPECT_EQ(manager->SendQCount(), 0);
    Packet::Unlock(Request);
    WaitingUI::Break();

    duringFields.clear();
    // 256 does not fit the one-byte list count, whose limit is 255. The trial write fails before
    // anything is locked or shown, unlike the refusal by the queue above.
    EXPECT_EQ(SendLock(std::vector<std::int32_t>(256, 7)).client(), Result::ClientFailed);
    EXPECT_EQ(duringFields, (std::vector<Stood>{{false, 0, 0}}));  // the trial write found it
    EXPECT_FALSE(Packet::IsLock(Request));
    EXPECT_EQ(Waiting(), 0);
    EXPECT_EQ(manager->SendQCount(), 0);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "PacketWriter: a list of 256 entries refused in message 7200"));

    EXPECT_EQ(SendLock(std::vector<std::int32_t>(255, 7)).client(), 0);
    ASSERT_EQ(manager->SendQCount(), 1);
    // The leading byte and the count byte, then 255 IDs of 4 bytes: 1022 in all.
    EXPECT_EQ(manager->SendQ().front()._buff.size(), 2u + 255u * 4u);
}

TEST_F(GProtocolTest, TheReceiveVariants) {
    struct Case {
        const char* what;
        Net::RecvSpec spec;
        std::vector<std::uint8_t> body;
        bool unlocked;
        int waiting;
        int server;
        bool fieldsRead;
    };
    // The spec's flags are, in order, release the lock, hide the overlay and expect a result byte.
    // In "lock only" the body holds a 3 but no result byte is expected, so it is not taken for a
    // failure and the server code stays 0.
    const Case cases[] = {
        {"usual, OK", {}, {0, 4}, true, 0, 0, true},
        {"usual, failed", {}, {3, 4}, true, 0, 3, false},
        {"no result byte", {true, true, false}, {0, 4}, true, 0, 0, true},
        {"lock only", {true, false, false}, {3}, true, 1, 0, true},
        {"neither", {false, false, true}, {0}, false, 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts locked and with one overlay showing, so whatever differs afterwards is
        // the work of Recv.
        Packet::Lock(Request);
        WaitingUI::Active(true);
        Net::PacketRead reader(SERVER_TYPE::GSERVER, static_cast<std::uint16_t>(PROTOCOL_TYPE::A_PLAYER_LOCK), c.body);
        bool read = false;
        Result result;
        // Whether an answer has a result byte is a constant of its type, so the runtime flag has
        // to choose between two instantiations.
        if (c.spec.resultByte) {
            ProbeAnswer<true> answer;
            result = GProtocol::Recv(reader, c.spec, answer);
            read = answer.read;
        } else {
            ProbeAnswer<false> answer;
            result = GProtocol::Recv(reader, c.spec, answer);
            read = answer.read;
        }
        EXPECT_EQ(!Packet::IsLock(Request), c.unlocked);
        EXPECT_EQ(Waiting(), c.waiting);
        EXPECT_EQ(result.server(), c.server);
        EXPECT_EQ(result.packetNo, static_cast<int>(PROTOCOL_TYPE::A_PLAYER_LOCK));
        EXPECT_EQ(read, c.fieldsRead);
        // Some cases leave the lock or the overlay in place on purpose; without this they would
        // leak into the next case.
        Packet::Unlock(Request);
        WaitingUI::Break();
    }
}

std::vector<std::uint8_t> WrittenBytes(const Net::PacketWriter& writer) { return {writer.Body().begin(), writer.Body().end()}; }

TEST(GProtocolRecords, ASeasonRecordBecomesAPitchersOrABattersSheetByThePlayerTable) {
    Engine::Debug::SetConsoleEnabled(false);
    AssetLoader::Destroy();
    // 201 pitches (main position 11), 202 plays the field.
    AssetLoader::resc().AddResc(
        "TBL/Player", std::make_shared<Engine::TextAsset>("Player", "201,9,3,4,2021,5,202105,3007,27,11,4,3,6,p,s,1,1\n"
                                                                    "202,8,3,4,2021,5,202105,3008,28,2,0,0,6,p,s,1,1\n"));
    // The table reads the text registered just above, so both rows must be in place before this
    // call.
    ASSERT_TRUE(PlayerTBL::Inst().Initialize());
    Net::Body::SeasonRecord wire{.teamTID = 9001, .playerTID = 201};
    // Each value is its position plus one, so a counter's number tells which slot it was read
    // from.
    for (std::size_t i = 0; i < Net::Body::SeasonRecord::Values; ++i) wire.values[i] = static_cast<std::int32_t>(i + 1);

    // The cast gives null for the other kind of sheet, so the assertion below also checks which
    // kind was made.
    const auto pitcher = std::dynamic_pointer_cast<PitcherRecord>(GProtocol::MakeSeasonRecord(wire));
    ASSERT_TRUE(pitcher);
    EXPECT_EQ(std::vector<int>({pitcher->uniqueID(), pitcher->cardTID(), pitcher->teamTID()}),
              std::vector<int>({201, 201, 9001}));
    EXPECT_EQ(pitcher->GetRecord(PitcherRecord::Type::Game), 1);
    EXPECT_EQ(pitcher->GetRecord(PitcherRecord::Type::PError), 18);
    // The player ID alone changes and the values stay the same, so the kind of sheet comes from
    // the table and not from the message.
    wire.playerTID = 202;
    const auto batter = std::dynamic_pointer_cast<BatterRecord>(GProtocol::MakeSeasonRecord(wire));
    ASSERT_TRUE(batter);
    EXPECT_EQ(batter->uniqueID(), 202);
    EXPECT_EQ(batter->GetRecord(BatterRecord::Type::Game), 1);
    // The batter's sheet keeps its 15 counters; the last three values are not its own.
    EXPECT_EQ(batter->GetRecord(BatterRecord::Type::BError), 15);

    // Wire type 51 maps to AllStat and the value 9 is carried over unchanged.
    const std::vector<AddStatData> stats = GProtocol::ToStats({{.type = 51, .value = 9}});
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_EQ(stats[0].statType, AddStatType::AllStat);
    EXPECT_EQ(stats[0].statValue, 9);
    PlayerTBL::Inst().Destroy();
    AssetLoader::Destroy();
    Engine::Debug::SetConsoleEnabled(true);
}

TEST(GProtocolRecords, ListsCountWithOneUnsignedByte) {
    // The empty list, a single entry and the largest count one byte can hold; read as signed, 255
    // would come out as -1.
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{255}}) {
        SCOPED_TRACE(size);
        std::vector<Net::Body::ItemEntry> items;
        for (std::size_t i = 0; i < size; ++i) items.push_back({static_cast<std::int32_t>(i), 1});
        Net::PacketWriter writer(0);
        Net::WriteList(writer, items);
        // A marker after the list: reading one entry too many or too few would miss the 42.
        writer.Serialize(std::uint8_t{42});  // the next field
        Net::PacketRead reader(SERVER_TYPE::GSERVER, 0, WrittenBytes(writer));
        const auto read = Net::ReadList<Net::Body::ItemEntry>(reader);
        EXPECT_EQ(read, items);
        EXPECT_EQ(reader.ReadByte(), 42);
    }
}

TEST(GProtocolRecords, TheFuzzEntryReadsAnyBytesWithoutThrowing) {
    Engine::Debug::SetConsoleEnabled(false);
    struct Case {
        std::vector<std::uint8_t> bytes;
        int serverCode;
        int records;
        bool ranOut;
    };
    // The first byte is the result and the second picks what to read. No bytes at all give -1, a
    // result of 3 ends the read there, and the third case holds the two integers 1 and 2 of one
    // entry. Entries cut short are not counted as records.
    const Case cases[] = {
        {{}, -1, 0, true},
        {{3}, 3, 0, false},
        {{0, 3, 1, 0, 0, 0, 2, 0, 0, 0}, 0, 1, false},        // one item entry
        {{0, 6, 1, 2}, 0, 0, true},                           // a season record cut short
        {{0, 7, 255, 1, 2, 3}, 0, 0, true},                   // a count of 255 with almost nothing after
    };
    for (const Case& c : cases) {
        const Net::RecordFuzzSummary summary = Net::FuzzRecordBytes(c.bytes);
        EXPECT_EQ(summary.serverCode, c.serverCode);
        EXPECT_EQ(summary.records, c.records);
        EXPECT_EQ(summary.ranOut, c.ranOut);
    }
    // A fixed seed makes every run try the same bytes, so a failure can be repeated.
    std::uint32_t seed = 12345;
    for (int round = 0; round < 200; ++round) {
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(round % 97));
        // Unsigned arithmetic wraps by definition, and the top byte of each new state is used.
        // Lengths run from 0 to 96.
        for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>((seed = seed * 1103515245u + 12345u) >> 24);
        // Nothing is compared here: an exception that escapes makes GoogleTest fail the test.
        Net::FuzzRecordBytes(bytes);
    }
    Engine::Debug::SetConsoleEnabled(true);
}

}  // namespace

}  // namespace GProtocolTestLocal

}  // namespace NetTest
