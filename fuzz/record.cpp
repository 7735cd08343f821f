// A game-server answer body: its result byte, then the recurring records (card ids, money,
// items, contents, stats, season records, counted lists) in an order the input picks.
#include "fuzz/FuzzSupport.h"
#include "fuzz/harness/RecordFuzz.h"

namespace {

int TestOneInput(const uint8_t* data, size_t size) {
    Net::FuzzRecordBytes({data, size});
    return 0;
}

const Fuzz::Registration registration{"record", nullptr, TestOneInput};

}  // namespace
