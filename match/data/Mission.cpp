/*
 * Runs the state of one mission: while it is doing, Checking asks the terms and passes a changed
 * answer to OnState, which makes every state change after construction.
 */
#include "match/data/Mission.h"

namespace Match {

Mission::Mission(int _uID, std::unique_ptr<ITerms> _terms, std::unique_ptr<IControls> _controls)
    : uID_(_uID), controls_(std::move(_controls)), terms_(std::move(_terms)) {}

void Mission::Checking(GameManager* /*gMgr*/, bool isMatchEnd) {
    // Without terms a mission never clears by itself and stays as it is until OnBreaking or
    // OnState is called.
    if (state_ != eState::eDoing || !terms_) return;
    const eState answer = terms_->Checking(isMatchEnd);
    if (answer != eState::eRemain) OnState(answer);
}

void Mission::Setting(GameManager* gMgr) {
    if (state_ == eState::eDoing && controls_) controls_->Setting(gMgr);
}

// A mission already cleared stays cleared.
void Mission::OnBreaking() {
    if (state_ == eState::eDoing) OnState(eState::eBreak);
}

void Mission::OnState(eState _state) {
    if (_state == state_) return;
    const eState from = state_;
    state_ = _state;
    LOG(uID_, terms_ ? terms_->typeInfo() : std::string(), terms_ ? terms_->valueInfo() : std::string(),
        EnumName(from), EnumName(state_));
}

void Mission::LOG(int, const std::string&, const std::string&, const std::string&, const std::string&) const {}

}  // namespace Match
