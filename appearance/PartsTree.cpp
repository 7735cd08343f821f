/*
 * Decides which of a player's part objects are visible for a given duty. A PartsFlag turns the
 * position and hand into a set of roles, and Equip carries that flag down the tree: each PartsBase
 * tests its own role and side, while hands, helmet and pants also settle their children or
 * variants. The result of Equip travels back up, because a shown glove hides the bare hand and a
 * shown foot guard selects the cut of the pants. Helmet and pants change variant by copying
 * another node's unit into their own through _Switch, so their TID and object change over time
 * while their type stays the same.
 */
#include "appearance/PartsTree.h"

#include "base/Format.h"
#include "appearance/ObjectShown.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"

using Vesk::Mechanism::E_PLAYER_POSITION;
using PartsRole = PlayerParts::PartsRole;
using IParts = PlayerParts::IParts;

namespace {

// The side a part is worn on when the duty uses it: true for the left-hander's side.
enum class Side { Both, RightHander, LeftHander };

// The suffix names the limb, not the player's hand: a right-hander wears the fielding glove on the
// left, so glove_infield_L answers RightHander. Arm bands, batter gloves and runner gloves reach
// the default and are shown on both limbs whatever the hand.
Side SideOf(partsType type) {
    switch (type) {
        case partsType::bat_L:
        case partsType::elbow_guard_L:
        case partsType::foot_guard_L:
        case partsType::glove_pitcher_L:
        case partsType::glove_1stbase_L:
        case partsType::glove_infield_L:
        case partsType::glove_outfield_L:
        case partsType::catcher_glove_L: return Side::RightHander;
        case partsType::bat_R:
        case partsType::elbow_guard_R:
        case partsType::foot_guard_R:
        case partsType::glove_pitcher_R:
        case partsType::glove_1stbase_R:
        case partsType::glove_infield_R:
        case partsType::glove_outfield_R:
        case partsType::catcher_glove_R: return Side::LeftHander;
        default: return Side::Both;
    }
}

}  // namespace

// The role is derived from the type so that the two agree; code that changes one must change the
// other, as _Switch does.
PlayerParts::PartsUnit::PartsUnit(partsType type, int tID, Engine::GameObject* gObj)
    : role(Utility::TransPartsRole(type)), type(type), tID(tID), gObj(gObj) {}

void PlayerParts::PartsUnit::DestroyObj() {
    if (Engine::GameObject* go = gObj.get()) Engine::Object::DestroyImmediate(go);
    gObj = nullptr;
}

PlayerParts::PartsFlag::PartsFlag(E_PLAYER_POSITION position, bool isLeftHand)
    : flag(Utility::MakePartsFlag(position)), position(position), isLeftHand(isLeftHand) {}

// --- PartsList

void PlayerParts::PartsList::Inactive() {
    for (auto& p : list)
        if (p) p->Inactive();
}

void PlayerParts::PartsList::Active(partsType type, bool value) {
    for (auto& p : list)
        if (p) p->Active(type, value);
}

// True when at least one entry ended up visible, which OverrapParts uses to decide whether its
// hand is covered.
bool PlayerParts::PartsList::Equip(const PartsFlag& flag) {
    bool any = false;
    for (auto& p : list)
        if (p && p->Equip(flag)) any = true;  // every entry is equipped, not only up to the first shown
    return any;
}

void PlayerParts::PartsList::Gather(std::vector<PartsUnit>& parts) const {
    for (const auto& p : list)
        if (p) p->Gather(parts);
}

// Searches depth first in list order, so when two nodes carry the same TID the earlier one is
// returned.
IParts* PlayerParts::PartsList::Find(int tID) {
    for (auto& p : list)
        if (p)
            if (IParts* found = p->Find(tID)) return found;
    return nullptr;
}

IParts* PlayerParts::PartsList::Find(partsType type) {
    for (auto& p : list)
        if (p)
            if (IParts* found = p->Find(type)) return found;
    return nullptr;
}

void PlayerParts::PartsList::Destory() {
    // The objects must be destroyed before the list is cleared, since the nodes through which they
    // are reached go away with it.
    for (auto& p : list)
        if (p) p->Destory();
    list.clear();
}

// Null means either an index out of range or an entry that was not built; _Switch accepts both and
// then keeps what it has.
IParts* PlayerParts::PartsList::Item(int index) const {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(index)].get();
}

// --- PartsBase

bool PlayerParts::PartsBase::isActive() const {
    Engine::GameObject* go = gObj();
    return go && go->activeSelf();
}

void PlayerParts::PartsBase::Destory() { unit.DestroyObj(); }

void PlayerParts::PartsBase::Inactive() { _Active(false); }

void PlayerParts::PartsBase::Active(partsType type, bool value) {
    if (type == unit.type) _Active(value);
}

// Two tests must pass: the duty's role set holds the part's role, and the hand fits the side. For
// a catcher, catcher_glove_L passes the role test and is shown if isLeftHand is false; for a
// pitcher it fails the first test and the hand no longer matters.
bool PlayerParts::PartsBase::Equip(const PartsFlag& flag) {
    bool shown = flag.IsActive(unit.role);
    if (shown) {
        switch (SideOf(unit.type)) {
            case Side::RightHander: shown = !flag.isLeftHand; break;
            case Side::LeftHander: shown = flag.isLeftHand; break;
            case Side::Both: break;
        }
    }
    _Active(shown);
    // Reports the object's real state rather than the wish: a glove without an object answers
    // false, so it cannot hide the hand beneath it.
    return isActive();
}

// Hands out copies of the unit, so a later _Switch on this node does not alter what was gathered.
// Parts without an object are left out.
void PlayerParts::PartsBase::Gather(std::vector<PartsUnit>& parts) const {
    if (isValid()) parts.push_back(unit);
}

IParts* PlayerParts::PartsBase::Find(int tID) { return unit.tID == tID ? this : nullptr; }

IParts* PlayerParts::PartsBase::Find(partsType type) { return unit.type == type ? this : nullptr; }

void PlayerParts::PartsBase::_Active(bool value) { SetShown(gObj(), value); }

void PlayerParts::PartsBase::_Switch(IParts* obj) {
    auto* other = dynamic_cast<PartsBase*>(obj);
    // A missing variant, or the one already worn, leaves the node untouched, so repeated Equip
    // calls for the same hand cost nothing here.
    if (!other || !other->isValid() || other->unit.tID == unit.tID) return;
    // Both nodes must be of one type, because the owner is looked up by type and its role and side
    // tests depend on it.
    if (other->unit.type != unit.type) {
        Engine::Debug::LogError(Text::Format("[PARTS] Parts switching error! : {0} != {1}", unit.type, other->unit.type));
        return;
    }
    // The visible state has to be read and the old object hidden while the unit still refers to
    // it. If TID 10 is shown and the other node holds 11, 10 is hidden, the unit becomes 11, and
    // 11 is shown; copying first would leave 10 on screen.
    const bool shown = isActive();
    _Active(false);
    unit.role = other->unit.role;
    unit.type = other->unit.type;
    unit.tID = other->unit.tID;
    unit.gObj = other->unit.gObj;
    _Active(shown);
}

// --- OverrapParts

PlayerParts::OverrapParts::OverrapParts(partsType type, int itID, Engine::GameObject* gObj,
                                        std::vector<std::unique_ptr<PartsBase>> parts)
    : PartsBase(type, itID, gObj), list(parts.size()) {
    // Gloves that were not built are dropped here, and the rest keep their order, which Find and
    // Gather follow.
    for (auto& p : parts)
        if (p) list.Add(std::move(p));
}

void PlayerParts::OverrapParts::Inactive() {
    list.Inactive();
    _Active(false);
}

void PlayerParts::OverrapParts::Active(partsType type, bool value) {
    list.Active(type, value);
    if (type == unit.type) _Active(value);
}

bool PlayerParts::OverrapParts::Equip(const PartsFlag& flag) {
    // All gloves are settled before the hand. If one is visible the hand is hidden and the node
    // still reports true; otherwise the hand goes through its own role and side test.
    if (list.Equip(flag)) {
        _Active(false);
        return true;
    }
    return PartsBase::Equip(flag);
}

void PlayerParts::OverrapParts::Gather(std::vector<PartsUnit>& parts) const {
    list.Gather(parts);
    PartsBase::Gather(parts);
}

IParts* PlayerParts::OverrapParts::Find(int tID) {
    if (IParts* found = list.Find(tID)) return found;
    return PartsBase::Find(tID);
}

IParts* PlayerParts::OverrapParts::Find(partsType type) {
    if (IParts* found = list.Find(type)) return found;
    return PartsBase::Find(type);
}

// --- HelmetParts

PlayerParts::HelmetParts::HelmetParts(partsType type, int itID, Engine::GameObject* gObj,
                                      std::unique_ptr<PartsBase> helmetLeft, std::unique_ptr<PartsBase> helmetRight)
    : PartsBase(type, itID, gObj) {
    // The order of these two calls must match the values of helmetVar, since the variant is
    // fetched by casting var to an index. A null variant is still added to keep the positions
    // right.
    list.Add(std::move(helmetLeft));
    list.Add(std::move(helmetRight));
    // Both variants are hidden before one is adopted, so the other cannot stay visible beside it.
    // _Switch then gives the adopted one the state the node's own object had.
    list.Inactive();
    _Switch(list.Item(static_cast<int>(var)));
}

bool PlayerParts::HelmetParts::Equip(const PartsFlag& flag) {
    // The sides cross: a left-handed batter turns the right ear to the pitcher and so gets the
    // right variant.
    var = flag.isLeftHand ? helmetVar::right : helmetVar::left;
    _Switch(list.Item(static_cast<int>(var)));
    return PartsBase::Equip(flag);
}

void PlayerParts::HelmetParts::Gather(std::vector<PartsUnit>& parts) const {
    // After a switch the node's own unit refers to the same object as one of the list entries, so
    // that object appears twice in the result.
    list.Gather(parts);
    PartsBase::Gather(parts);
}

IParts* PlayerParts::HelmetParts::Find(int tID) {
    if (IParts* found = list.Find(tID)) return found;
    return PartsBase::Find(tID);
}

// Returns the node itself and not a variant, so a caller working by type reaches the object
// currently worn.
IParts* PlayerParts::HelmetParts::Find(partsType type) { return PartsBase::Find(type); }

// --- PantsParts

PlayerParts::PantsParts::PantsParts(partsType type, int itID, Engine::GameObject* gObj,
                                    std::unique_ptr<PartsBase> pantsOff, std::unique_ptr<PartsBase> pantsLeft,
                                    std::unique_ptr<PartsBase> pantsRight, std::unique_ptr<PartsBase> guardL,
                                    std::unique_ptr<PartsBase> guardR)
    : PartsBase(type, itID, gObj), guardL(std::move(guardL)), guardR(std::move(guardR)) {
    // Added in the order of pantsVar (off, left, right), because Equip uses the value as the
    // index. Inside this body guardL and guardR name the parameters, which are already moved from
    // and null.
    list.Add(std::move(pantsOff));
    list.Add(std::move(pantsLeft));
    list.Add(std::move(pantsRight));
    list.Inactive();
    _Switch(list.Item(static_cast<int>(var)));
}

// The list needs no call here: the constructor hid every cut, and _Switch hides the old one
// whenever it adopts another.
void PlayerParts::PantsParts::Inactive() {
    if (guardL) guardL->Inactive();
    if (guardR) guardR->Inactive();
    _Active(false);
}

void PlayerParts::PantsParts::Active(partsType type, bool value) {
    if (guardL) guardL->Active(type, value);
    if (guardR) guardR->Active(type, value);
    if (type == partsType::pants) _Active(value);
}

bool PlayerParts::PantsParts::Equip(const PartsFlag& flag) {
    // Starts from off each time so that a cut chosen for an earlier duty does not linger. The
    // guards must be equipped first, as their visibility picks the cut: a right-handed batter with
    // a built foot_guard_L gets left, while a fielder fails the guards' batter role and gets off.
    // Should both guards report shown, right wins.
    var = pantsVar::off;
    if (guardL && guardL->Equip(flag)) var = pantsVar::left;
    if (guardR && guardR->Equip(flag)) var = pantsVar::right;
    _Switch(list.Item(static_cast<int>(var)));
    return PartsBase::Equip(flag);
}

void PlayerParts::PantsParts::Gather(std::vector<PartsUnit>& parts) const {
    if (guardL) guardL->Gather(parts);
    if (guardR) guardR->Gather(parts);
    list.Gather(parts);
    PartsBase::Gather(parts);
}

IParts* PlayerParts::PantsParts::Find(int tID) {
    if (guardL)
        if (IParts* found = guardL->Find(tID)) return found;
    if (guardR)
        if (IParts* found = guardR->Find(tID)) return found;
    if (IParts* found = list.Find(tID)) return found;
    return PartsBase::Find(tID);
}

// The cuts are skipped on purpose of the lookup: the type pants leads to this node, which holds
// the current cut, while a search by TID can still reach each cut.
IParts* PlayerParts::PantsParts::Find(partsType type) {
    if (guardL)
        if (IParts* found = guardL->Find(type)) return found;
    if (guardR)
        if (IParts* found = guardR->Find(type)) return found;
    return PartsBase::Find(type);
}

// --- Utility

PartsRole PlayerParts::Utility::TransPartsRole(partsType type) {
    // Each type has exactly one role. Arm bands, elbow guards and foot guards count as batter, so
    // they vanish once the player becomes a runner. Types not listed are common and appear on
    // every duty except ePP_NONE.
    switch (type) {
        case partsType::helmet: return PartsRole::offense;
        case partsType::bat_L:
        case partsType::bat_R:
        case partsType::arm_band_L:
        case partsType::arm_band_R:
        case partsType::elbow_guard_L:
        case partsType::elbow_guard_R:
        case partsType::foot_guard_L:
        case partsType::foot_guard_R:
        case partsType::glove_batter_L:
        case partsType::glove_batter_R: return PartsRole::batter;
        case partsType::glove_runner_L:
        case partsType::glove_runner_R: return PartsRole::runner;
        case partsType::cap: return PartsRole::defense;
        case partsType::glove_pitcher_L:
        case partsType::glove_pitcher_R: return PartsRole::pitcher;
        case partsType::glove_1stbase_L:
        case partsType::glove_1stbase_R: return PartsRole::infielder_1B;
        case partsType::glove_infield_L:
        case partsType::glove_infield_R: return PartsRole::infielder;
        case partsType::glove_outfield_L:
        case partsType::glove_outfield_R: return PartsRole::outfielder;
        case partsType::catcher_helmet:
        case partsType::catcher_chest_guard:
        case partsType::catcher_foot_guard:
        case partsType::catcher_glove_L:
        case partsType::catcher_glove_R: return PartsRole::catcher;
        default: return PartsRole::common;
    }
}

Bit32Flag PlayerParts::Utility::MakePartsFlag(E_PLAYER_POSITION position) {
    // The numeric value of a role is its bit number, the same cast that PartsFlag::IsActive uses
    // to read it back.
    auto bits = [](std::initializer_list<PartsRole> roles) {
        Bit32Flag f;
        for (PartsRole r : roles) f.Active(static_cast<int>(r));
        return f;
    };
    using P = E_PLAYER_POSITION;
    // ePP_NONE activates no role, so even common parts are hidden. The catcher lacks defense,
    // which keeps the cap off while catcher_helmet is worn, and first base has its own role, so
    // the ordinary infield glove stays hidden there. Other positions get the cap but no fielding
    // glove.
    switch (position) {
        case P::ePP_NONE: return Bit32Flag{};
        case P::ePP_P: return bits({PartsRole::common, PartsRole::defense, PartsRole::pitcher});
        case P::ePP_C: return bits({PartsRole::common, PartsRole::catcher});
        case P::ePP_1B: return bits({PartsRole::common, PartsRole::defense, PartsRole::infielder_1B});
        case P::ePP_2B:
        case P::ePP_3B:
        case P::ePP_SS: return bits({PartsRole::common, PartsRole::defense, PartsRole::infielder});
        case P::ePP_LF:
        case P::ePP_CF:
        case P::ePP_RF: return bits({PartsRole::common, PartsRole::defense, PartsRole::outfielder});
        case P::ePP_BATTER: return bits({PartsRole::common, PartsRole::offense, PartsRole::batter});
        case P::ePP_RUNNER_1B:
        case P::ePP_RUNNER_2B:
        case P::ePP_RUNNER_3B: return bits({PartsRole::common, PartsRole::offense, PartsRole::runner});
        default: return bits({PartsRole::common, PartsRole::defense});
    }
}
