/*
 * Fills the record of one reception, from a local time record or from a network message, and
 * converts part of it to and from a word of flag bits. The bit tables at the top serve both
 * directions, so GetFlags and ParseFlag stay in step as long as both read them. The setup methods
 * write only some of the fields and leave the rest as they were, so Init has to run first when a
 * record is reused.
 */
#include "mechanism/throwing/DThrowCatchInfo.h"

#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/EventDefenderThrow.h"
#include "mechanism/throwing/DBaseDefenseTimeInfo.h"
#include "mechanism/throwing/DThrowInfo.h"

#include <array>
#include <utility>

namespace Vesk::Mechanism {

namespace {

using F = D_THROW_FLAG;
using D = DEFENSE_DIRECTION;

// Position is the coding: entry i stands for HOME_BASE_TAG_TYPE value i + 1, so value 4 maps to
// entry 3, THROW_CATCH_BANGBANG_LONG_1. Reordering the entries changes what both GetFlags and
// ParseFlag mean.
constexpr std::array<F, 6> CloseFlags{F::THROW_CATCH_BANGBNAG_SHORT_1, F::THROW_CATCH_BANGBNAG_SHORT_2,
                                      F::THROW_CATCH_BANGBNAG_SHORT_3, F::THROW_CATCH_BANGBANG_LONG_1,
                                      F::THROW_CATCH_BANGBANG_LONG_2,  F::THROW_CATCH_BANGBANG_LONG_3};

// Decoding order of the side bits: the first bit found wins.
constexpr std::array<std::pair<F, D>, 4> DirBits{{{F::THROW_CATCH_DIR_FRONT, D::Front},
                                                  {F::THROW_CATCH_DIR_BACK, D::Back},
                                                  {F::THROW_CATCH_DIR_FOREHAND, D::ForeHand},
                                                  {F::THROW_CATCH_DIR_BACKHAND, D::BackHand}}};
// The detailed side has its own bits, apart from DirBits, so one word can carry a plain side and a
// diagonal one together.
constexpr std::array<std::pair<F, D>, 8> DetailBits{{{F::THROW_CATCH_DETAIL_DIR_FRONT, D::Front},
                                                     {F::THROW_CATCH_DETAIL_DIR_BACK, D::Back},
                                                     {F::THROW_CATCH_DETAIL_DIR_FOREHAND, D::ForeHand},
                                                     {F::THROW_CATCH_DETAIL_DIR_BACKHAND, D::BackHand},
                                                     {F::THROW_CATCH_DETAIL_DIR_FRONT_FOREHAND, D::Front_ForeHand},
                                                     {F::THROW_CATCH_DETAIL_DIR_FRONT_BACKHAND, D::Front_BackHand},
                                                     {F::THROW_CATCH_DETAIL_DIR_BACK_FOREHAND, D::Back_ForeHand},
                                                     {F::THROW_CATCH_DETAIL_DIR_BACK_BACKHAND, D::Back_BackHand}}};

template <std::size_t N>
int BitOf(const std::array<std::pair<F, D>, N>& bits, D dir) {
    for (const auto& [flag, d] : bits) {
        if (d == dir) return static_cast<int>(flag);
    }
    // A direction absent from the table, such as None, gives 0, which changes nothing when OR-ed
    // into the word.
    return 0;
}

// Without a matching bit dir keeps its value, so a word that carries no side does not erase one
// already set.
template <std::size_t N>
void ParseDir(const std::array<std::pair<F, D>, N>& bits, int flags, D& dir) {
    for (const auto& [flag, d] : bits) {
        if (flags & flag) {
            dir = d;
            return;
        }
    }
}

// A missing fielder gives distance 0, the same value as two fielders on one spot.
float FootDistance(const DPlayer* a, const DPlayer* b) {
    return a && b ? Engine::Vector3::Distance(a->GetFootStepPos(), b->GetFootStepPos()) : 0.0f;
}

}  // namespace

void DThrowCatchInfo::Init() { *this = DThrowCatchInfo(); }

// The record's Target becomes the receiver and its Player the thrower. Side, angle, motion row and
// runner timing are not touched here; DThrowCatchManager::Setup works them out afterwards.
void DThrowCatchInfo::SetupInfo(const DBaseDefenseTimeInfo& record, float curTime, bool onBaseCatch, bool throwWide,
                                bool tossCatch, HOME_BASE_TAG_TYPE bangBang, E_PLAYER_POSITION bangBangRunner) {
    Player = record.Target;
    ThrowPlayer = record.Player;
    CatchAnimationStartTime = record.ActionStartTime;
    ActionTime = ReachTime = record.GetReachTime(curTime);
    TargetBase = record.Base;
    Dist = FootDistance(Player, ThrowPlayer);
    IsOnBaseCatch = onBaseCatch;
    IsThrowWide = throwWide;
    IsTossCatch = tossCatch;
    BangBangPlayAtHomeType = bangBang;
    BangBangPlayRunner = bangBangRunner;
    IsRunCatch = record.ThrowTargetRunCatch;
    IsTagNeed = record.tagNeed;
    IsHold = record.Hold;
}

void DThrowCatchInfo::SetupInfo_By_Network(const EventDefenderThrow& message, DPlayer* thrower, DPlayer* receiver) {
    Player = receiver;
    ThrowPlayer = thrower;
    // The message gives the flight as a duration, so the ball's start is added to get the arrival:
    // a start of 2.0 and a flight of 1.5 give 3.5.
    ActionTime = ReachTime = message.fBallStartTime + message.fBallReachTime;
    TargetBase = message.targetBase;
    Dist = FootDistance(receiver, thrower);
    IsOnBaseCatch = message.bOnBaseCatch;
    IsThrowWide = message.bThrowWide;
    IsRunCatch = message.bTargetRunCatch;
    // The message fields read here carry no tag need. ParseFlag can only raise it, so it must run
    // after this method, or this line would clear it again.
    IsTagNeed = false;
    IsHold = thrower && thrower->State == DEFENSE_STATE_TYPE::PitcherHold;
}

int DThrowCatchInfo::GetFlags(int flags) const {
    if (IsTagNeed) flags = flags | F::THROW_CATCH_TAG_NEED;
    if (IsTossCatch) flags = flags | F::THROW_CATCH_TOSS_CATCH;
    const int close = static_cast<int>(BangBangPlayAtHomeType);
    // The range test keeps the index inside the six entries; a value outside 1 to 6 adds no bit.
    if (close >= 1 && close <= 6) flags = flags | CloseFlags[static_cast<std::size_t>(close - 1)];
    return flags | BitOf(DirBits, Dir) | BitOf(DetailBits, DetailDir);
}

void DThrowCatchInfo::ParseFlag(int flags) {
    if (flags & F::THROW_CATCH_TAG_NEED) IsTagNeed = true;
    if (flags & F::THROW_CATCH_TOSS_CATCH) IsTossCatch = true;
    // Tested upward, so the longest close play found wins.
    for (std::size_t i = 0; i < CloseFlags.size(); ++i) {
        // Reverses the close - 1 of GetFlags. With the bits of entries 1 and 4 both set, the type
        // ends as 5.
        if (flags & CloseFlags[i]) BangBangPlayAtHomeType = static_cast<HOME_BASE_TAG_TYPE>(i + 1);
    }
    ParseDir(DirBits, flags, Dir);
    ParseDir(DetailBits, flags, DetailDir);
}

}  // namespace Vesk::Mechanism
