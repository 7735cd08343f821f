#include "engine/object/BlockPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace BlockPoolTestLocal {

namespace {

struct Block {
    unsigned char* at;
    std::size_t size;
};

bool Overlap(const Block& a, const Block& b) { return a.at < b.at + b.size && b.at < a.at + a.size; }

// Blocks taken back from the free lists, of sizes inside and past the pooled ones, are each
// whole and apart from every other live block, whatever order they were freed in.
TEST(BlockPool, LiveBlocksNeverShareMemory) {
    const std::size_t sizes[] = {1, 15, 16, 17, 40, 100, 255, 768, 769, 5000};
    std::vector<Block> live;
    for (int round = 0; round < 3; ++round) {
        for (std::size_t size : sizes) {
            for (int k = 0; k < 5; ++k) {
                auto* at = static_cast<unsigned char*>(Engine::BlockPool::Allocate(size));
                ASSERT_NE(at, nullptr);
                EXPECT_EQ(reinterpret_cast<std::uintptr_t>(at) % alignof(std::max_align_t), 0u);
                std::memset(at, static_cast<int>(live.size() & 0xFF), size);
                live.push_back({at, size});
            }
        }
        for (std::size_t i = 0; i < live.size(); ++i) {
            for (std::size_t j = i + 1; j < live.size(); ++j) ASSERT_FALSE(Overlap(live[i], live[j])) << i << " " << j;
            const auto fill = static_cast<unsigned char>(i & 0xFF);
            EXPECT_TRUE(std::all_of(live[i].at, live[i].at + live[i].size, [fill](unsigned char c) { return c == fill; }));
        }
        // Free every other block, the later ones first, and keep the rest for the next round.
        std::vector<Block> kept;
        for (std::size_t i = live.size(); i-- > 0;) {
            if (i % 2 == 0) Engine::BlockPool::Free(live[i].at, live[i].size);
            else kept.push_back(live[i]);
        }
        live.clear();
        for (const Block& b : kept) {
            std::memset(b.at, static_cast<int>(live.size() & 0xFF), b.size);
            live.push_back(b);
        }
    }
    for (const Block& b : live) Engine::BlockPool::Free(b.at, b.size);
}

}  // namespace

}  // namespace BlockPoolTestLocal
