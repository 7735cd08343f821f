/*
 * Moves the batter's model along with the animation's root, but only in a fixed set of states. The
 * constructor registers the state names and keeps their hashes twice: per instance in registration
 * order, and once for all instances in sorted order. Each state update looks up the playing
 * state's hash in the sorted list and, on a match, copies the root position to the model.
 */
#include "mechanism/batter/AnimatorBatter.h"

#include "engine/animation/Animator.h"
#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "mechanism/actors/ActorObject.h"

#include <algorithm>
#include <array>

namespace Vesk::Mechanism {

AnimatorBatter::AnimatorBatter() : PlayerStateMachineBase("ATTACKER.BATTER") {
    // Built once: every bind of a batter's animator makes this behaviour again.
    static const std::vector<std::string> names = MoveStateNames();
    ListMovePos.reserve(names.size());
    dicState.reserve(names.size());
    // Runs for every instance, unlike the two static lists, because ListMovePos belongs to the
    // instance.
    for (const std::string& name : names) ListMovePos.push_back(AddHash(name, true));
    // Built from the first instance's hashes only; later ones reuse it, which holds because all
    // register the same names. Being static, it stays in place when that first instance is gone.
    static const std::vector<int> sorted = [this] {
        std::vector<int> hashes = ListMovePos;
        std::sort(hashes.begin(), hashes.end());
        return hashes;
    }();
    movePosSorted_ = &sorted;
}

std::vector<std::string> AnimatorBatter::MoveStateNames() {
    static constexpr std::array<const char*, 9> zones{"Top_Left",    "Top_Center", "Top_Right",
                                                      "Center_Left", "Center",     "Center_Right",
                                                      "Bottom_Left", "Bottom_Center", "Bottom_Right"};
    static constexpr std::array<const char*, 4> kinds{".hit_normal_swing", ".hit_power_swing", ".miss_swing",
                                                      ".miss_swing_out"};
    // 9 zones x 4 kinds x 2 sides give 72 names; 8 cancel and bunt, 10 box-clearing and 2 not-out
    // names bring the list to 92.
    std::vector<std::string> names;
    for (const char* zone : zones) {
        for (const char* kind : kinds) {
            names.push_back(std::string("NORMAL.SWING.RIGHT.StrikeZone_") + zone + kind);
            names.push_back(std::string("NORMAL.SWING.LEFT.StrikeZone_") + zone + kind);
        }
    }
    for (const char* n : {"NORMAL.CANCEL.cancel_normal", "NORMAL.CANCEL.cancel_normal_L", "NORMAL.CANCEL.cancel_in",
                          "NORMAL.CANCEL.cancel_in_L", "BUNT.BUNT_SWING.HIT_SWING.swing",
                          "BUNT.BUNT_SWING.HIT_SWING.swing_L", "BUNT.BUNT_SWING.HIT_SWING.foul",
                          "BUNT.BUNT_SWING.HIT_SWING.foul_L"}) {
        names.emplace_back(n);
    }
    // The sub-machine's name is spelled so in the controller.
    for (const char* side : {"RIGHT.", "LEFT."}) {
        for (const char* n : {"BatterBox_Normal", "BatterBox_Stop", "BatterBox_Run_Action", "BatterBox_Run_End",
                              "BatterBox_Swing"}) {
            names.push_back(std::string("BATTER_EVENT.CLAER_BATTERBOX.") + side + n);
        }
    }
    names.emplace_back("NORMAL.SWING.Batter_Right_Notout");
    names.emplace_back("NORMAL.SWING.Batter_Left_Notout");
    return names;
}

void AnimatorBatter::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int) {
    ActorObject* m = model();
    // Without a usable model the animator's own object takes the root position, whether the state
    // is listed or not.
    if (!m || !m->isValid()) {
        animator.transform()->SetPosition(animator.rootPosition());
        return;
    }
    // The search needs sorted input, which ListMovePos does not promise.
    if (std::binary_search(movePosSorted_->begin(), movePosSorted_->end(), stateInfo.fullPathHash)) {
        m->SetPosition(animator.rootPosition());
    }
}

}  // namespace Vesk::Mechanism

using Vesk::Mechanism::AnimatorBatter;

VESK_TYPE(AnimatorBatter, "Vesk.Mechanism.AnimatorBatter", Vesk::Mechanism::PlayerStateMachineBase) {}
