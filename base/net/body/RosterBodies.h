#pragma once

#include "base/net/MessageBody.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PROTOCOL_TYPE_AX.h"

// Rosters and lineups.
namespace Net::Body {

using RosterBodies = BodyList<>;

}  // namespace Net::Body
