#include "fuzz/harness/AnswerFuzz.h"

#include "tests/net/LoadFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace AnswerFuzzTestLocal {

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Seed(const std::string& name) {
    std::ifstream in(std::filesystem::path(VESK_SOURCE_DIR) / "fuzz/corpus/answer" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class AnswerFuzz : public NetTest::LoadFixture {
protected:
    Engine::LogCapture log_;
};

// The devserver's login and bulk loads, as the fuzz target's seed holds them, log the client in.
TEST_F(AnswerFuzz, TheSeedOfALoginReachesTheLoginAndAnEmptyInputReadsNothing) {
    const Bytes login = Seed("login-then-loads.bin");
    ASSERT_GT(login.size(), 100u);
    const Net::AnswerFuzzSummary summary = Net::FuzzAnswerBytes(login);
    EXPECT_EQ(summary.answers, 5);
    EXPECT_EQ(summary.refused, 0);
    EXPECT_TRUE(summary.login);
    EXPECT_FALSE(CardManager::Inst().cards().empty());

    const Net::AnswerFuzzSummary empty = Net::FuzzAnswerBytes({});
    EXPECT_EQ(empty.answers, 0);
    EXPECT_FALSE(empty.login);
    EXPECT_TRUE(CardManager::Inst().cards().empty());
}

// The hand-written seeds of the match-server lists and probe follow their readers' layouts to the byte.
TEST_F(AnswerFuzz, TheMatchListSeedsReadWhole) {
    for (const char* name : {"user-join-lists.bin", "network-match-entry.bin", "match-latency-probe.bin"}) {
        SCOPED_TRACE(name);
        const Net::AnswerFuzzSummary summary = Net::FuzzAnswerBytes(Seed(name));
        EXPECT_EQ(summary.answers, 1);
        EXPECT_EQ(summary.refused, 0);
    }
}

// Every committed seed with seeded byte changes, and their bodies cut short, never crash.
TEST_F(AnswerFuzz, MutatedSeedsNeverCrash) {
    std::mt19937 random(84);
    int refused = 0;
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(VESK_SOURCE_DIR) / "fuzz/corpus/answer")) {
        const Bytes seed = Seed(entry.path().filename().string());
        if (seed.empty()) continue;
        ++seeds;
        for (int round = 0; round < 30; ++round) {
            Bytes input = seed;
            std::uniform_int_distribution<std::size_t> at(0, input.size() - 1);
            for (int flips = 0; flips < 1 + round % 8; ++flips) input[at(random)] = static_cast<std::uint8_t>(random());
            if (round % 3 == 0) input.resize(at(random));
            refused += Net::FuzzAnswerBytes(input).refused;
        }
    }
    EXPECT_GT(seeds, 10);
    EXPECT_GT(refused, 0);
}

}  // namespace

}  // namespace AnswerFuzzTestLocal
