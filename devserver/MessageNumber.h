#pragma once

#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PROTOCOL_TYPE_AX.h"

#include <cstdint>

namespace DevServer {

// A message's number, as frames and the handler registry carry it.
constexpr std::uint16_t Number(Net::PROTOCOL_TYPE type) { return static_cast<std::uint16_t>(type); }
constexpr std::uint16_t Number(Net::PROTOCOL_TYPE_AX type) { return static_cast<std::uint16_t>(type); }

}  // namespace DevServer
