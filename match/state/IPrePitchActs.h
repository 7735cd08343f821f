#pragma once

namespace Match {

// The pre-pitch steps of the steal, over-lead and pick-off acts that the play modules start as a
// pitch is about to be thrown. The acts register one while a match runs; without it no runner
// moves before the pitch and no pick-off is made. Not owned.
class IPrePitchActs {
public:
    virtual ~IPrePitchActs() = default;

    virtual void OnStealRunner() = 0;
    virtual void OnOverLeadRunner() = 0;
    virtual void OnHoldBase() = 0;
    // Whether a pick-off attempt is under way.
    virtual bool OnHoldActive() const = 0;

    static IPrePitchActs* Current() { return current_; }
    static void SetCurrent(IPrePitchActs* acts) { current_ = acts; }

private:
    static inline IPrePitchActs* current_ = nullptr;
};

}  // namespace Match
