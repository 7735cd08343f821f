#pragma once

#include "base/net/MessageBody.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PROTOCOL_TYPE_AX.h"

// The four bulk loads that follow a login.
namespace Net::Body {

using LoadBodies = BodyList<>;

}  // namespace Net::Body
