#pragma once

#include "base/net/MessageBody.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PROTOCOL_TYPE_AX.h"

// The match server's versus messages.
namespace Net::BodyAx {

using VersusBodies = BodyList<>;

}  // namespace Net::BodyAx
