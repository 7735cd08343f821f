#pragma once

namespace Match {

// The pre-pitch steps of the steal, over-lead and pick-off acts that the play modules start as a
// pitch is about to be thrown. The match's acts are one; the match manager hands them to every
// play module it builds. Without them no runner moves before the pitch and no pick-off is made.
class IPrePitchActs {
public:
    virtual ~IPrePitchActs() = default;

    virtual void OnStealRunner() = 0;
    virtual void OnOverLeadRunner() = 0;
    virtual void OnHoldBase() = 0;
    // Starts the pick-off the match state holds; whether one is under way.
    virtual bool OnHoldActive() = 0;
};

}  // namespace Match
