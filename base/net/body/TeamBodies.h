#pragma once

#include "base/net/MessageBody.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PROTOCOL_TYPE_AX.h"

// Team buffs and decks, the upgrade tree, badges and uniforms.
namespace Net::Body {

using TeamBodies = BodyList<>;

}  // namespace Net::Body
