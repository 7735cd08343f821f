// Bytes from a game or match server: frames cut from a received stream, their bodies read,
// AES bodies deciphered, and slices framed and decoded again, which must give them back.
#include "fuzz/FuzzSupport.h"
#include "fuzz/harness/FrameFuzz.h"

#include <cstdlib>

namespace {

int TestOneInput(const uint8_t* data, size_t size) {
    const Net::FrameFuzzSummary summary = Net::FuzzFrameBytes({data, size});
    if (summary.roundTripMismatch) std::abort();
    return 0;
}

const Fuzz::Registration registration{"frame", nullptr, TestOneInput};

}  // namespace
