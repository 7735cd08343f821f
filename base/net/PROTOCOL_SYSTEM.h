#pragma once

#include "base/EnumNames.h"

// The system message numbers, below every game and match message number in the frame's
// message-number field. The transport handles them by itself.
VESK_ENUM(PROTOCOL_SYSTEM, int,
          (PROTOCOL_SYSTEM_BEGIN, 0),
          (NET_CONNECT, 1),
          (NETCONNECT_RESULT, 2),
          (NET_USER_RECONNECT, 3),
          (NET_USER_RECONNECT_RESULT, 4),
          (HEART_BEAT, 5),
          (NET_SERVER_CONNECT, 6),
          (NET_SERVER_CONNECT_RESULT, 7),
          (NET_RESUME_CHECK_CONNECTION, 8),
          (NET_RESUME_CHECK_CONNECTION_RESULT, 9),
          (PTEST, 10),
          (PROTOCOL_SYSTEM_END, 100))
