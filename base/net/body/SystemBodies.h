#pragma once

#include "base/net/MessageBody.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PROTOCOL_TYPE_AX.h"

// The system messages both connections carry (handshake, heartbeat, reconnection).
namespace Net::BodySys {

using SystemBodies = BodyList<>;

}  // namespace Net::BodySys
