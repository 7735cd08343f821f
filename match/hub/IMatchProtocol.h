#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/MatchTypes.h"
#include "match/hub/ChangeData.h"
#include "mechanism/hub/CallBackManager.h"

#include <vector>

namespace Match {

// The versus-match notices the match flow sends, and the mechanism's sender of play records.
// The match protocol implements it; a local match may have none.
class IMatchProtocol : public Vesk::Mechanism::CallBackManager::Sender {
public:
    virtual void OnSend_N_MATCH_STATUS(MatchStatus status) = 0;
    virtual void OnSend_N_MATCH_PREPARE2THROW_PITCHER_COMPLETE() = 0;
    virtual void OnSend_N_MATCH_PREPARE2THROW_BATTER_COMPLETE() = 0;
    virtual void OnSend_N_MATCH_PAUSE(bool pause, bool awayIsMine, int flag) = 0;
    virtual void OnSend_N_MATCH_PLAYER_CHANGE(bool awayIsMine, const std::vector<ChangeData>& changes) = 0;
    // The batting and fielding commands of a versus match; the messages carry the match state.
    virtual void OnSend_N_MATCH_SWING() = 0;
    virtual void OnSend_N_MATCH_BUNT() = 0;
    virtual void OnSend_N_MATCH_SWITCH_DEFFORM() = 0;
    virtual void OnSend_N_MATCH_BALL_COUNT(int flag) = 0;
    // The judgement notices of a versus match. They go out only in a network game in which this
    // client controls the side concerned, so a protocol of a local match may leave them empty.
    virtual void OnSend_N_MATCH_ATTACKER_BASE_REACH(Vesk::Mechanism::E_PLAYER_POSITION /*role*/) {}
    virtual void OnSend_N_MATCH_DEFENDER_BASE_TAG(Vesk::Mechanism::E_PLAYER_POSITION /*role*/,
                                                  Vesk::Mechanism::E_PLAYER_POSITION /*throwErrorPlayer*/,
                                                  bool /*out*/) {}
    virtual void OnSend_N_MATCH_DEFENDER_BASE_REACH(Vesk::Mechanism::E_PLAYER_POSITION /*role*/,
                                                    Vesk::Mechanism::E_PLAYER_POSITION /*throwErrorPlayer*/,
                                                    bool /*out*/) {}
};

}  // namespace Match
