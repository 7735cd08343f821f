#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/MBaseType.h"
#include "engine/math/Vector3.h"
#include "match/acts/GameAct.h"

#include <optional>

namespace Match {

// Which runners steal on the next pitch and how long each waits before he breaks. The computer
// would send a runner who wins the race of his run against delivery and the catcher's throw,
// looked up with the game situation in the steal tables; a computer batting side steals so,
// the user's through the game interface.
class GameAct::Steal : public GameAct::Act {
public:
    static constexpr const char* tag = "[Steal]";

    using Act::Act;

    // Runner roles 11 to 13 only.
    void SetStealRunner(Vesk::Mechanism::E_PLAYER_POSITION position, bool steal);
    void SetStealDelayTime(Vesk::Mechanism::E_PLAYER_POSITION position, float value);

    // When the batter gets ready: leads taken, flags cleared, the computer's choices and delays.
    void OnLeadRunner();
    void CheckStealBaseByAI();
    bool IsEnableStealAI(Vesk::Mechanism::E_PLAYER_POSITION position) const;
    float CalcStealDelayTime(Vesk::Mechanism::E_PLAYER_POSITION position) const;
    // The race class: 1 the runner wins clearly, 2 the throw does, 0 a close race.
    static int RaceClass(float runTime, float pitchTime, float throwTime);
    // The situation and rate lookups and the draw for a runner from that base in that race.
    bool TryStealRate(int startBase, int race) const;
    void OnStealRunner();
    void OnResetRunner();
    // Drops steals that would run into a standing runner.
    void OnVerifyStealState();
    void Reset() {}

    bool isSteal1Bto2B = false;
    bool isSteal2Bto3B = false;
    bool isSteal3BtoHB = false;
    bool isEnable1Bto2B = false;
    bool isEnable2Bto3B = false;
    bool isEnable3BtoHB = false;
    float delayTime1Bto2B = 0.0f;
    float delayTime2Bto3B = 0.0f;
    float delayTime3BtoHB = 0.0f;

private:
    // The pitch's delivery, worked out on the first runner that needs it, is the same for every
    // runner weighed against that pitch.
    bool IsEnableStealAI(Vesk::Mechanism::E_PLAYER_POSITION position, std::optional<float>& delivery) const;
    float DeliveryTime() const;
    // The catcher's throw from his foot-step point with the tag-ready time; 0 without a catcher.
    static float ThrowTime(Vesk::Mechanism::MBaseType target);
    bool* StealFlag(Vesk::Mechanism::E_PLAYER_POSITION position);
    float* DelayTime(Vesk::Mechanism::E_PLAYER_POSITION position);
};

}  // namespace Match
