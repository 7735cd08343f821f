/*
 * Times the decoding of one large card load message against building the same club by direct
 * manager calls. LoadTables provides enough player rows, CardIDs picks the ids and CardLoadBody
 * encodes them once; each pass then runs the message through the packet handler and, after a fresh
 * Prepare, BuildDirectly on the same ids. Both halves write to the same global managers, so the
 * reset before each keeps them comparable. CardLoadBody and BuildDirectly hold the same values and
 * must be changed together.
 */
#include "base/net/body/LoadBodies.h"
#include "base/play/PlayerPosition.h"
#include "bench/AllocationCounter.h"
#include "bench/SampleTables.h"
#include "club/account/UserInfo.h"
#include "club/card/PlayerBase.h"
#include "club/card/PlayerBaseSkill.h"
#include "club/collection/CardManager.h"
#include "club/roster/Roster.h"
#include "club/roster/UserTeamManager.h"
#include "club/stuff/StuffManager.h"
#include "core/app/AppTables.h"
#include "core/assets/AssetLoader.h"
#include "engine/log/Debug.h"
#include "net/requests/GProtocol.h"
#include "net/requests/GServer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <vector>

namespace {

constexpr int Cards = 255;
constexpr int Rosters = 3;
constexpr int Slots = 26;
// Ids of the copies of the sample player rows, so 255 different cards exist.
constexpr int CopyStep = 100000;

// The whole sample table set, with the player rows copied twice under new ids.
void LoadTables() {
    Engine::Debug::SetConsoleEnabled(false);
    AssetLoader::Destroy();
    namespace fs = std::filesystem;
    const std::string players = Bench::SampleTableText("Player");
    std::string copied = players;
    for (int copy = 1; copy <= 2; ++copy) {
        std::istringstream lines(players);
        std::string line;
        while (std::getline(lines, line)) {
            const auto comma = line.find(',');
            if (comma == std::string::npos) continue;
            // Only the id before the first comma changes: a row 12,x becomes 100012,x in the first
            // copy and 200012,x in the second.
            copied += std::to_string(std::stoi(line.substr(0, comma)) + copy * CopyStep) + line.substr(comma) + "\n";
        }
    }
    for (const auto& entry : fs::directory_iterator(fs::path(VESK_SOURCE_DIR) / "data/bundles/tbl")) {
        if (entry.path().extension() != ".csv") continue;
        const std::string name = entry.path().stem().string();
        Bench::ProvideTable(name, name == "Player" ? copied : Bench::SampleTableText(name));
    }
    // Comes after the loop so that the provided texts, with the longer Player one, are in place
    // when the tables initialize.
    AppTables::Initialize();
}

std::vector<int> CardIDs() {
    std::vector<int> ids;
    std::istringstream lines(Bench::SampleTableText("Player"));
    std::string line;
    std::vector<int> base;
    while (std::getline(lines, line))
        if (!line.empty()) base.push_back(std::stoi(line.substr(0, line.find(','))));
    // Takes the sample ids as they are, then plus 100000, then plus 200000, and stops at 255.
    // LoadTables makes two copies, so the sample needs at least 85 rows; with fewer, ids would
    // come out that have no row.
    for (int copy = 0; ids.size() < Cards; ++copy)
        for (int id : base)
            if (ids.size() < Cards) ids.push_back(id + copy * CopyStep);
    return ids;
}

// Lays out the 26 slots of a roster: 0 to 8 take the positions valued 1 to 9, 9 to 13 are five
// bench slots, 14 to 18 five SP and 19 to 25 seven RP. A larger Slots would only add RP.
PlayerPosition SlotPosition(int index) {
    if (index < 9) return static_cast<PlayerPosition>(index + 1);
    if (index < 14) return PlayerPosition::BENCH;
    return index < 19 ? PlayerPosition::SP : PlayerPosition::RP;
}

// Runs before each half of a pass; without it the second build would meet the cards and rosters
// left by the first.
void Prepare() {
    UserInfo::Initialize();
    UserTeamManager::Inst().Destroy();
    UserTeamManager::Inst().Initialize();
    StuffManager::Initialize();
    CardManager::Inst().Destroy();
    CardManager::Inst().Initialize(Cards);
    Net::GServer::OnDefault(4);
}

// A maximal card load: 255 cards with skills, a tendency node each, three rosters and their 78 slots.
std::vector<std::uint8_t> CardLoadBody(const std::vector<int>& ids) {
    Net::Body::E_LOAD_CARDDATA load;
    for (int id : ids) {
        Net::Body::LoadCard card;
        card.cardID = id;
        card.count = 2;
        card.enchant = 1;
        card.exp = 100;
        card.isNew = 1;
        card.acquired = 46000.5;
        card.skills = {3, 1, 0, 0, 1};
        load.cards.push_back(card);
        load.tendencies.push_back({.cardID = id, .nodeNo = 1, .points = 1});
    }
    for (int roster = 1; roster <= Rosters; ++roster)
        load.rosters.push_back({.rosterNo = static_cast<std::uint8_t>(roster), .uniformTID = 0, .buffs = {0, -1, -1, -1}});
    for (int roster = 1; roster <= Rosters; ++roster) {
        for (int index = 0; index < Slots; ++index) {
            // Each roster takes the next 26 ids: roster 1 uses indexes 0 to 25, roster 2 26 to 51
            // and roster 3 52 to 77. No index is used twice, and 177 of the 255 cards stay outside
            // the lineups.
            load.lineups.push_back({static_cast<std::uint8_t>(roster), static_cast<std::uint8_t>(SlotPosition(index)),
                                    static_cast<std::uint8_t>(index), ids[static_cast<std::size_t>((roster - 1) * Slots + index)]});
        }
    }
    return Net::MessageBytes(load);
}

// The same club built straight through the managers.
void BuildDirectly(const std::vector<int>& ids) {
    for (int id : ids) {
        const auto card = CardManager::Inst().BuildCard(id);
        if (!card) continue;
        card->playerCount = 2;
        card->SetPlayerEnchant(1);
        card->SetExp(100);
        card->btNew = 1;
        if (auto* skills = card->playerSkill()) {
            int index = 0;
            for (int level : {3, 1, 0, 0, 1}) skills->AddSkill(index++, level);
        }
    }
    // A second walk over the ids, as the message also keeps its tendencies in a list apart from
    // the cards.
    for (int id : ids)
        if (const auto card = CardManager::Inst().FindCard(id)) card->SetTendencyNodeBase(1, 1);
    for (int rosterNo = 1; rosterNo <= Rosters; ++rosterNo) {
        const auto roster = UserTeamManager::Inst().BuildRoster(rosterNo);
        roster->SetTeamUniform(0);
        int slot = 0;
        for (int buff : {0, -1, -1, -1}) roster->SetTeamBuff(slot++, buff);
        for (int index = 0; index < Slots; ++index)
            roster->ApplyLineup(index, SlotPosition(index),
                                CardManager::Inst().FindCard(ids[static_cast<std::size_t>((rosterNo - 1) * Slots + index)]), true);
    }
    UserTeamManager::Inst().SetBadgeID(UserTeamManager::Inst().badgeID());
}

// The codec against building the same cards and lineups through the managers: ratio ≤ 2 is the
// figure to hold.
void BM_CardLoadAgainstDirectBuild(benchmark::State& state) {
    LoadTables();
    const std::vector<int> ids = CardIDs();
    const std::vector<std::uint8_t> body = CardLoadBody(ids);
    double codecNanos = 0;
    double directNanos = 0;
    std::int64_t cards = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Prepare();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        Net::PacketRead reader(Net::SERVER_TYPE::GSERVER, static_cast<std::uint16_t>(Net::PROTOCOL_TYPE::E_LOAD_CARDDATA), body);
        Net::GProtocol::OnRecv_E_LOAD_CARDDATA(reader);
        codecNanos += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
        // Read here because the next Prepare destroys the loaded cards.
        cards = CardManager::Inst().cardCount();

        // The direct build runs with the benchmark timer paused and is measured by its own clock,
        // so the reported time is that of the codec half alone.
        state.PauseTiming();
        Prepare();
        const auto direct = std::chrono::steady_clock::now();
        BuildDirectly(ids);
        directNanos += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - direct).count();
        // The next pass opens with PauseTiming, so the timer has to be running again by then.
        state.ResumeTiming();
    }
    state.counters["cards"] = static_cast<double>(cards);
    state.counters["direct_ns"] = directNanos / static_cast<double>(state.iterations());
    // Both sums cover the same passes, so the count cancels out: 6 ms of codec against 4 ms direct
    // gives 1.5.
    state.counters["ratio"] = codecNanos / directNanos;
    AppTables::Destroy();
    AssetLoader::Destroy();
}
BENCHMARK(BM_CardLoadAgainstDirectBuild)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
