#pragma once

#include "devserver/ServerTables.h"

namespace DevServer {

class HandlerCall;

// R_PLAYER_STUFF_RELEASE: the piece is taken apart at its release row's price, worn or not, and
// half of its recipe's materials come back. A piece without a release row stays; all or nothing,
// within the request's transaction.
void AnswerStuffRelease(HandlerCall& call, const ServerTables& tables);

}  // namespace DevServer
