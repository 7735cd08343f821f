#pragma once

#include "base/net/MessageBody.h"
#include "base/net/body/AccountBodies.h"
#include "base/net/body/CampaignBodies.h"
#include "base/net/body/CardBodies.h"
#include "base/net/body/IngameBodies.h"
#include "base/net/body/ItemBodies.h"
#include "base/net/body/LoadBodies.h"
#include "base/net/body/MailBodies.h"
#include "base/net/body/RosterBodies.h"
#include "base/net/body/SeasonBodies.h"
#include "base/net/body/ShopBodies.h"
#include "base/net/body/SystemBodies.h"
#include "base/net/body/TeamBodies.h"
#include "base/net/body/VersusBodies.h"

// Every body type of both servers and of the system messages, for what walks them all: the
// catalogue test, the body fuzz target. Include a feature's own header where one feature will do.
namespace Net {

using AllBodies = JoinBodies<Body::AccountBodies, Body::LoadBodies, Body::CampaignBodies, Body::ItemBodies,
                             Body::MailBodies, Body::CardBodies, Body::RosterBodies, Body::ShopBodies,
                             Body::SeasonBodies, Body::TeamBodies, Body::IngameBodies, BodySys::SystemBodies,
                             BodyAx::AccountBodies, BodyAx::SeasonBodies, BodyAx::VersusBodies>::type;

}  // namespace Net
