// A game-server answer body: its result byte, then the recurring records (card ids, money,
// items, contents, stats, season records, counted lists) in an order the input picks.
#include "fuzz/FuzzSupport.h"
#include "fuzz/harness/RecordFuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Net::FuzzRecordBytes({data, size});
    return 0;
}
