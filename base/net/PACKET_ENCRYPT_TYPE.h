#pragma once

#include "base/EnumNames.h"

#include <cstdint>

namespace Net {

// How a frame's body is enciphered: the frame header's encryption byte. A received frame with
// any other byte is taken as plain.
VESK_ENUM(PACKET_ENCRYPT_TYPE, std::uint8_t, (pET_AES, 13), (pET_NONE, 14), (pET_XOR, 25))

}  // namespace Net
