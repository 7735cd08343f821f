/*
 * Translates the fielders' sound requests into the match's own sound types and passes them to the
 * match's sound. Each request goes through a lookup that may give no answer, and a request without
 * one is dropped silently.
 */
#include "match/presentation/GameSoundAction.h"

#include "match/hub/GameSoundTypes.h"
#include "match/hub/MatchParts.h"

#include <optional>

namespace Match {

namespace {

using Commentary = Vesk::Mechanism::CallBackManager::Mechanism_Commentary;
using Effect = Vesk::Mechanism::CallBackManager::Mechanism_Effect_Sound;

// The situations only the fielders call for: the flow itself never asks for these.
std::optional<CommentarySituation> SituationOf(Commentary type) {
    // The names differ between the two sides, so the pairs are spelled out: NiceCatch becomes
    // Hustle and HitCatch becomes BallCatchByDefender. A new mechanism value stays silent until it
    // gets a case here.
    switch (type) {
        case Commentary::Error: return CommentarySituation::Error;
        case Commentary::Hold: return CommentarySituation::Hold;
        case Commentary::Throw: return CommentarySituation::DefenderThrow;
        case Commentary::HitCatch: return CommentarySituation::BallCatchByDefender;
        case Commentary::NiceCatch: return CommentarySituation::Hustle;
        case Commentary::Hit: return CommentarySituation::Hit;
        default: return std::nullopt;
    }
}

std::optional<EffectSoundType> SoundOf(Effect type) {
    switch (type) {
        case Effect::DefenseCatch: return EffectSoundType::DefenseCatch;
        case Effect::CatchMiss: return EffectSoundType::CatchMiss;
        case Effect::DefenseThrow: return EffectSoundType::DefenseThrow;
        case Effect::RunnerSliding: return EffectSoundType::RunnerSliding;
        case Effect::DefenderSliding: return EffectSoundType::DefenderSliding;
        default: return std::nullopt;
    }
}

}  // namespace

void GameSoundAction::PlayCommentary(Mechanism_Commentary type) {
    if (const auto situation = SituationOf(type)) sound_.PlayCommentary(*situation);
}

void GameSoundAction::PlayEffectSound(Mechanism_Effect_Sound type) {
    // The sound interface takes a plain int, which GameSound casts back to EffectSoundType, so the
    // number must be that enum's value and not the mechanism's.
    if (const auto sound = SoundOf(type)) sound_.PlaySound(static_cast<int>(*sound));
}

}  // namespace Match
