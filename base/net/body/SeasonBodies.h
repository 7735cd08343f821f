#pragma once

#include "base/net/MessageBody.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PROTOCOL_TYPE_AX.h"

// The season mode on the game server, and its events on the match server.
namespace Net::Body {

using SeasonBodies = BodyList<>;

}  // namespace Net::Body

namespace Net::BodyAx {

using SeasonBodies = BodyList<>;

}  // namespace Net::BodyAx
