#pragma once

#include "base/net/MessageBody.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PROTOCOL_TYPE_AX.h"

// A player card's lock, tendency tree, enchanting and equipment.
namespace Net::Body {

using CardBodies = BodyList<>;

}  // namespace Net::Body
