#pragma once

#include "net/connection/FrameCodec.h"

#include <cstdint>
#include <span>

namespace Net {

// What one pass of arbitrary bytes through the frame and body layers gave.
struct FrameFuzzSummary {
    int frames = 0;                          // frames the decoder accepted from the raw bytes
    FrameError error = FrameError::None;     // the decoder's rejection, if any
    int fieldsRead = 0;                      // body fields read before each body ran out
    int bodiesRoundTripped = 0;              // bodies cut from the bytes, framed and decoded again
    bool roundTripMismatch = false;          // a re-decoded body or header differed: a codec fault
};

// The fuzz targets' entry: decodes `data` as a received stream (cut into reads whose size the
// first byte picks), reads every accepted body and then `data` itself as a body with a read
// script taken from the bytes, deciphers `data` as an AES body, and frames slices of `data` with
// every encryption kind and decodes them again. Never throws or crashes for any input; errors go
// to the log as they would from a connection.
FrameFuzzSummary FuzzFrameBytes(std::span<const std::uint8_t> data);

}  // namespace Net
