#pragma once

#include "match/state/MatchTypes.h"
#include "mechanism/hub/CallBackManager.h"

namespace Match {

// The versus-match notices the match flow sends, and the mechanism's sender of play records.
// The match protocol implements it; a local match may have none.
class IMatchProtocol : public Vesk::Mechanism::CallBackManager::Sender {
public:
    virtual void OnSend_N_MATCH_STATUS(MatchStatus status) = 0;
    virtual void OnSend_N_MATCH_PREPARE2THROW_PITCHER_COMPLETE() = 0;
    virtual void OnSend_N_MATCH_PREPARE2THROW_BATTER_COMPLETE() = 0;
    virtual void OnSend_N_MATCH_PAUSE(bool pause, bool awayIsMine, int flag) = 0;
};

}  // namespace Match
