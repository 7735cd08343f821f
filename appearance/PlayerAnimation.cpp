/*
 * Lays clips from special controllers over named slots of an actor's override controller, choosing
 * them by parts of their names. SetReplaceMotion only records a wish; ReplaceAnimation resolves it
 * to a motion name, fetches and compiles the controller, and fills the batting or pitching slots.
 * Default replacements come from a table instead, and cut-scene clips go into one slot of their
 * own. An actor with an animation and an override controller must be set first, otherwise the
 * replacing methods change no clip.
 */
#include "appearance/PlayerAnimation.h"

#include "appearance/ResourceCaching.h"
#include "appearance/ResourcePathConfig.h"
#include "base/Format.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/asset/ControllerAsset.h"
#include "engine/log/Debug.h"
#include "mechanism/actors/Actor.h"
#include "tables/motion/Default_Motion_ReplaceTBL.h"

#include <array>

using Vesk::Mechanism::Actor;
using Vesk::Mechanism::ActorAnimation;
using Vesk::Mechanism::E_PLAYER_POSITION;
using Clips = std::vector<std::shared_ptr<Engine::AnimationClip>>;

namespace {

// Matches any part of the name and skips null clips.
bool AnyContains(const Clips& clips, std::string_view part) {
    for (const auto& clip : clips)
        if (clip && clip->name().find(part) != std::string::npos) return true;
    return false;
}

// One row of the pitching table: target, then the name parts for each stance layout.
struct PitchRow {
    std::string_view target;
    // The two strings in each pair are alternatives, and a clip matching either will do. The own
    // pair serves controllers with both stances or neither marked; the other two send both stances
    // to the single one available.
    std::array<std::string_view, 2> own, setOnly, windUpOnly;
};
constexpr std::array<PitchRow, 5> PitchRows = {{
    {"Pitcher_Right_Overhand_SetPosition_Throw", {"throw_1", "SetPosition_Throw"}, {"throw_1", "SetPosition_Throw"},
     {"throw_2", "WindUpPosition_Throw"}},
    {"Pitcher_Right_Overhand_WindUpPosition_Throw", {"throw_2", "WindUpPosition_Throw"},
     {"throw_1", "SetPosition_Throw"}, {"throw_2", "WindUpPosition_Throw"}},
    {"Pitcher_Right_Overhand_SetPosition_Wait", {"wait_1", "SetPosition_Wait"}, {"wait_1", "SetPosition_Wait"},
     {"wait_2", "WindUpPosition_Wait"}},
    {"Pitcher_Right_Overhand_WindUpPosition_Wait", {"wait_2", "WindUpPosition_Wait"}, {"wait_1", "SetPosition_Wait"},
     {"wait_2", "WindUpPosition_Wait"}},
    {"Pitcher_Right_Overhand_ThrowEnd", {"throw_end", "ThrowEnd"}, {"throw_end", "ThrowEnd"},
     {"throw_end", "ThrowEnd"}},
}};

}  // namespace

PlayerAnimation::PlayerAnimation(std::string motionName) : inputMotion_(std::move(motionName)) {}

PlayerAnimation::~PlayerAnimation() {
    // The setter is cleared only if it is still this object, so another one that has taken over
    // the actor's animation keeps its place.
    ActorAnimation* anim = actorAnim();
    if (anim && anim->setter() == this) anim->Setting(nullptr);
}

void PlayerAnimation::SetActor(Actor* actor) { actor_ = actor; }

ActorAnimation* PlayerAnimation::actorAnim() const { return actor_ ? actor_->actorAnim.get() : nullptr; }

Engine::Animator* PlayerAnimation::animator() const {
    ActorAnimation* anim = actorAnim();
    return anim ? anim->animator() : nullptr;
}

Engine::AnimatorOverrideController* PlayerAnimation::animOverrideCtrl() const {
    ActorAnimation* anim = actorAnim();
    return anim ? anim->animOverrideCtrl().get() : nullptr;
}

std::shared_ptr<Engine::RuntimeAnimatorController> PlayerAnimation::Compiled(
    const std::shared_ptr<Engine::Asset>& asset) {
    // An asset that is not a ControllerAsset becomes null in the cast and is passed on as null.
    return Engine::AnimatorController::FromAsset(std::dynamic_pointer_cast<Engine::ControllerAsset>(asset));
}

void PlayerAnimation::SetReplaceMotion(const std::string& motionName) {
    // The wish is stored even when empty, which brings the default motion back at the next
    // ReplaceAnimation. Only a non-empty name that differs from the last one tried raises the
    // refresh mark.
    inputMotion_ = motionName;
    if (!motionName.empty() && motionName != replaceMotion_) isRefresh_ = true;
}

std::shared_ptr<Engine::RuntimeAnimatorController> PlayerAnimation::FindSrcAnimator() {
    if (!actor_) return nullptr;
    return Compiled(ResourceCaching::FindDefaultAnimation(actor_->playerRole));
}

std::string PlayerAnimation::DefaultPitcherMotion(Vesk::Mechanism::PlayerPitcherHand hand) {
    // The mechanism's delivery, not the card's enumeration of the same name.
    using Delivery = Vesk::Mechanism::PlayerPitcherHand;
    // An unlisted delivery gives an empty name, which ReplaceAnimation takes as nothing to
    // replace.
    switch (hand) {
        case Delivery::R_Over: return std::string(ResourcePathConfig::P_DefaultMotion_Over_R);
        case Delivery::R_Side: return std::string(ResourcePathConfig::P_DefaultMotion_Side_R);
        case Delivery::R_Under: return std::string(ResourcePathConfig::P_DefaultMotion_Under_R);
        case Delivery::L_Over: return std::string(ResourcePathConfig::P_DefaultMotion_Over_L);
        case Delivery::L_Side: return std::string(ResourcePathConfig::P_DefaultMotion_Side_L);
        case Delivery::L_Under: return std::string(ResourcePathConfig::P_DefaultMotion_Under_L);
        default: return {};
    }
}

std::string PlayerAnimation::MotionToApply() const {
    // An explicit wish comes before the delivery's default. The default is for a pitcher who is
    // not batting; anyone else without a wish gets an empty name.
    if (!inputMotion_.empty()) return inputMotion_;
    if (actor_ && actor_->isPitcher() && !actor_->isBatter()) return DefaultPitcherMotion(actor_->pitcherHand);
    return {};
}

bool PlayerAnimation::ReplaceAnimation() {
    // The mark is cleared and the name stored before the lookup, so a motion that cannot be found
    // also counts as tried, and asking for it again does not raise the mark.
    isRefresh_ = false;
    replaceMotion_ = MotionToApply();
    // Having no motion is a success, not an error; overrides set earlier stay as they are.
    if (replaceMotion_.empty()) return true;
    auto controller = Compiled(ResourceCaching::FindSpecialAnimation(replaceMotion_));
    if (!controller) {
        Engine::Debug::LogError(Text::Format("[PLAYER] find failed Special Motion : {0}", replaceMotion_));
        return false;
    }
    return ReplaceAnimation(controller);
}

bool PlayerAnimation::ReplaceAnimation(const std::shared_ptr<Engine::RuntimeAnimatorController>& controller) {
    if (!actor_ || !actorAnim() || !animOverrideCtrl() || !controller) return false;
    const Clips clips = controller->animationClips();
    // Batting is tested first, so a pitcher at bat gets batting clips. An actor who is neither
    // gets no new clip but is still refreshed.
    if (actor_->isBatter()) {
        ReplaceBatting(clips, actor_->isLeftHand);
    } else if (actor_->isPitcher()) {
        ReplacePitching(clips);
    }
    RefreshAnimator();
    return true;
}

// The hand picks only the target slots; the clips are searched by the same words for both hands. A
// word without a matching clip leaves its slot unchanged.
void PlayerAnimation::ReplaceBatting(const Clips& clips, bool leftHand) {
    ReplaceSpecialMotion("wait", "", clips, leftHand ? "Batter_Left_Batting_Wait" : "Batter_Right_Batting_Wait");
    ReplaceSpecialMotion("ready", "", clips, leftHand ? "Batter_Left_Batting_Ready" : "Batter_Right_Batting_Ready");
    ReplaceSpecialMotion("hit", "", clips,
                         leftHand ? "Batter_Left_BattingZone5_Hit" : "Batter_Right_BattingZone5_Hit");
}

void PlayerAnimation::ReplacePitching(const Clips& clips) {
    const bool setStance = AnyContains(clips, "throw_1");
    const bool windUpStance = AnyContains(clips, "throw_2");
    for (const PitchRow& row : PitchRows) {
        // Equal answers mean the controller has both stances or neither, and each slot then looks
        // for its own clip. With throw_1 present and throw_2 absent, setOnly applies, so the
        // wind-up throw slot is also filled with the throw_1 clip instead of being left without a
        // match.
        const auto& parts = setStance == windUpStance ? row.own : setStance ? row.setOnly : row.windUpOnly;
        ReplaceSpecialMotion(parts[0], parts[1], clips, row.target);
    }
}

bool PlayerAnimation::ReplaceSpecialMotion(std::string_view namePart, std::string_view secondPart, const Clips& clips,
                                           std::string_view target) {
    Engine::AnimatorOverrideController* table = animOverrideCtrl();
    if (!table) return false;
    for (const auto& clip : clips) {
        if (!clip) continue;
        const std::string& name = clip->name();
        // The empty check is needed because an empty string is found in every name and would make
        // the first clip match. The first clip in list order that fits either part wins; namePart
        // has no priority over secondPart.
        const bool match = name.find(namePart) != std::string::npos ||
                           (!secondPart.empty() && name.find(secondPart) != std::string::npos);
        if (!match) continue;
        table->SetOverride(target, clip);
        return true;
    }
    return false;
}

bool PlayerAnimation::ReplaceDefaultAnimation() {
    if (!actor_ || !actorAnim() || !animOverrideCtrl()) return false;
    // Whoever is not batting takes the Defense rows.
    const MOTION_REPLACE_TYPE kind = actor_->isBatter() ? MOTION_REPLACE_TYPE::Offense : MOTION_REPLACE_TYPE::Defense;
    std::string animatorName;
    // No animator name for this kind means there is nothing to replace, hence true; a named
    // controller that cannot be had is a failure.
    if (!Default_Motion_ReplaceTBL::Inst().GetAnimatorName(kind, animatorName)) return true;
    auto controller = Compiled(ResourceCaching::FindSpecialAnimation(animatorName));
    if (!controller) return false;
    std::vector<Default_Motion_ReplaceClip> list;
    if (!Default_Motion_ReplaceTBL::Inst().GetClipList(kind, list)) return false;
    for (const Default_Motion_ReplaceClip& entry : list) {
        // Entries are independent: one whose clip is not found is passed over and its slot keeps
        // its current clip.
        if (auto clip = controller->FindClipContaining(entry.ReplaceClip))
            animOverrideCtrl()->SetOverride(entry.OriginalClip, clip);
    }
    RefreshAnimator();
    return true;
}

// The cut-scenes' controller is only searched for clips, many times a match: compiled once for
// the cached asset, again when the cache holds another. Never freed, like the caches it mirrors.
std::shared_ptr<Engine::RuntimeAnimatorController> PlayerAnimation::DirectingController() {
    struct Kept {
        std::weak_ptr<Engine::Asset> asset;
        std::shared_ptr<Engine::RuntimeAnimatorController> controller;
    };
    static auto* kept = new Kept();
    const std::shared_ptr<Engine::Asset> asset = ResourceCaching::FindDirectingAnimation();
    if (!asset) return nullptr;
    // The weak pointer does not keep a dropped asset alive, and once the asset is gone lock gives
    // null, which never equals the new one, so the controller is compiled again. A compile that
    // gave null is also tried again on the next call.
    if (!kept->controller || kept->asset.lock() != asset) {
        kept->controller = Compiled(asset);
        kept->asset = asset;
    }
    return kept->controller;
}

bool PlayerAnimation::ReplaceDirectingAnimation(std::string_view clipName) {
    auto controller = DirectingController();
    if (!controller) {
        Engine::Debug::LogError("[Directing] Animator not found");
        return false;
    }
    return ReplaceDirectingAnimation(controller, clipName);
}

bool PlayerAnimation::ReplaceDirectingAnimation(const std::shared_ptr<Engine::RuntimeAnimatorController>& controller,
                                                std::string_view clipName) {
    if (!actor_ || !actorAnim() || !animOverrideCtrl() || !controller) return false;
    // A clip name without a match still returns true and leaves Directing_Motion with its previous
    // clip. Unlike the other replacements, this one does not rebind the animator.
    if (auto clip = controller->FindClipContaining(clipName)) animOverrideCtrl()->SetOverride("Directing_Motion", clip);
    return true;
}

// Called once after a whole batch of overrides rather than after each clip; without an animator it
// does nothing.
void PlayerAnimation::RefreshAnimator() {
    if (Engine::Animator* a = animator()) a->Rebind();
}
