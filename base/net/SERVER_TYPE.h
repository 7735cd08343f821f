#pragma once

#include "base/EnumNames.h"

namespace Net {

// The two servers; SERVER_MAX is no server and the number of servers.
VESK_ENUM(SERVER_TYPE, int, (GSERVER, 0), (ASERVER, 1), (SERVER_MAX, 2))

}  // namespace Net
