#pragma once

#include "base/net/MessageBody.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PROTOCOL_TYPE_AX.h"

// The mailbox.
namespace Net::Body {

using MailBodies = BodyList<>;

}  // namespace Net::Body
