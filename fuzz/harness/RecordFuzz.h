#pragma once

#include <cstdint>
#include <span>

namespace Net {

// What one pass of arbitrary bytes through the answer steps and the recurring records gave.
struct RecordFuzzSummary {
    int serverCode = -1;    // the result byte, -1 when the body was empty
    int records = 0;        // records read whole before the body ran out
    bool ranOut = false;    // a read stopped at the end of the body, as a short answer does
};

// The fuzz targets' entry for game-server answers: reads `data` as an answer body (its result
// byte, then records whose kinds a script byte before each picks: card id, money pair, money
// kind and total, item, content, stat, season record, a counted list of items). Never throws or
// crashes for any input; nothing is applied to the managers.
RecordFuzzSummary FuzzRecordBytes(std::span<const std::uint8_t> data);

}  // namespace Net
