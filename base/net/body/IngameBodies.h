#pragma once

#include "base/net/MessageBody.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PROTOCOL_TYPE_AX.h"

// The reports of a watched match to the game server.
namespace Net::Body {

using IngameBodies = BodyList<>;

}  // namespace Net::Body
