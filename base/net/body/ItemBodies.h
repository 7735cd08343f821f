#pragma once

#include "base/net/MessageBody.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PROTOCOL_TYPE_AX.h"

// Experience items, jokers and the items they turn into.
namespace Net::Body {

using ItemBodies = BodyList<>;

}  // namespace Net::Body
