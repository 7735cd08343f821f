#pragma once

#include "base/net/MessageBody.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PROTOCOL_TYPE_AX.h"

// The shop's products and the use of items.
namespace Net::Body {

using ShopBodies = BodyList<>;

}  // namespace Net::Body
