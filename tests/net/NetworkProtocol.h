#pragma once

#include "net/match/MatchProtocol.h"

namespace NetTest {

// The match modules of this build are all local ones, so a test's protocol is told its match is
// played over the match server: the real flow and mechanism then send their notices.
class NetworkProtocol : public Match::MatchProtocol {
public:
    using MatchProtocol::MatchProtocol;

protected:
    bool networkGame() const override { return true; }
};

}  // namespace NetTest
