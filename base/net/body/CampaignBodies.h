#pragma once

#include "base/net/MessageBody.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PROTOCOL_TYPE_AX.h"

// The campaign's chapters, stages and rewards.
namespace Net::Body {

using CampaignBodies = BodyList<>;

}  // namespace Net::Body
