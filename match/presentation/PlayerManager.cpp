/*
 * Makes the 3D figures of both clubs and binds them to the mechanism's actors as players take
 * their roles. Load builds a hidden figure per card and routes the animation events of a pitch to
 * the match flow. The Create methods then pick the player from the team now batting or fielding,
 * reuse his figure through PrepareFigure, create the actor and show it. Figures are found by side
 * and card number, animation objects by side and the player's unique id. Destroy forgets the
 * figures and the match, while the animation objects stay until the destructor has detached them
 * from the actors.
 */
#include "match/presentation/PlayerManager.h"

#include "appearance/PlayerAnimation.h"
#include "appearance/ResourceCaching.h"
#include "base/EnumNames.h"
#include "club/card/PlayerBase.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/asset/PrefabAsset.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/serialize/Prefab.h"
#include "match/hub/GameManager.h"
#include "match/hub/IActState.h"
#include "match/hub/MatchUtility.h"
#include "match/setup/RescLoader.h"
#include "match/state/Player.h"
#include "match/state/Team.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/actors/ActorAnimation.h"
#include "mechanism/actors/AnimatorEvent.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/Instance.h"
#include "tables/parts/PlayerPartsTBL.h"

#include <algorithm>

using Match::Player;
using Match::Team;
using Vesk::Mechanism::AnimatorEvent;
using Vesk::Mechanism::E_PLAYER_POSITION;
using Vesk::Mechanism::Instance;

// The figure belongs to the scene and may be destroyed there, so an entry can outlive it; users of
// go.get() must expect null.
PlayerHash::PlayerHash(int cardTID, Engine::GameObject* object) : nCardTID(cardTID), go(object) {}

PlayerManager::PlayerManager(Match::GameManager* gm) : gameMgr(gm) {}

PlayerManager::~PlayerManager() {
    // The event table is shared, so it is cleared only if this manager's Load filled it. A manager
    // that never loaded, as in a simulation, leaves other handlers alone.
    if (boundEvents_) Vesk::Mechanism::ActorAnimation::AnimEvent().Remove();
    // The hub's actors outlive this manager: every actor still naming one of the setters freed
    // here lets go of it, whichever actor the setter itself last heard of.
    auto owned = [this](const Vesk::Mechanism::ActorAnimation::ISetter* setter) {
        return setter && std::any_of(animations_.begin(), animations_.end(), [setter](const auto& entry) {
                   return entry.second.get() == setter;
               });
    };
    // This has to run in the destructor's body, while animations_ still holds the setters to
    // compare with; the members are freed right after it.
    for (Vesk::Mechanism::Actor* actor : Instance::Actors()) {
        if (actor && actor->actorAnim && owned(actor->actorAnim->setter())) actor->actorAnim->Setting(nullptr);
    }
}

// Looking up a player here creates an empty slot when he has none, which PrepareFigure then fills.
// The side is part of the key so that equal ids in the two clubs stay apart.
std::unique_ptr<PlayerAnimation>& PlayerManager::AnimationSlot(const Player& player) {
    return animations_[{player.isHomeTeam, player.uniqueId()}];
}

void PlayerManager::Initialize(bool simulator) {
    if (simulator) return;
    // The load runs later, when the loader reaches it, and uses this manager, which must still
    // exist by then. A simulation registers nothing and so gets neither figures nor event
    // handlers.
    Match::RescLoader::ADD(Match::RescType::Player, [this] { return Load(); });
}

bool PlayerManager::Load() {
    if (gameMgr) {
        if (Team* home = gameMgr->homeTeam()) MakePlayerObjectHash(*home, true);
        if (Team* away = gameMgr->awayTeam()) MakePlayerObjectHash(*away, false);
    }
    AnimatorEvent& events = Vesk::Mechanism::ActorAnimation::AnimEvent();
    // Handlers bound by an earlier load are removed first, so a pitch moment does not also reach
    // them.
    events.Remove();
    using Type = AnimatorEvent::Type;
    // The match's handlers are asked at each call: they are bound only while the match runs.
    Match::GameManager* mgr = gameMgr;
    // Each handler keeps the manager pointer taken at load; Destroy clears gameMgr but not this
    // copy. The handlers stay bound until the destructor or another Load removes them.
    auto toFlow = [&events, mgr](Type type, void (Match::IActState::*handler)()) {
        events.Register(type, [mgr, handler] {
            Match::IActState* flow = mgr ? mgr->actState() : nullptr;
            if (!flow) {
                Engine::Debug::LogError("PlayerManager : a pitch moment without the match's act-state handler (GameManager::actState)");
                return;
            }
            (flow->*handler)();
        });
    };
    boundEvents_ = true;
    toFlow(Type::ThrowStart, &Match::IActState::OnPitchingStart);
    toFlow(Type::Throw, &Match::IActState::OnPitching);
    toFlow(Type::ThrowEnd, &Match::IActState::OnPitchingEnd);
    toFlow(Type::CatcherCatchReady, &Match::IActState::OnCatcherCatch);
    toFlow(Type::CatcherReturn, &Match::IActState::OnCatcherReturn);
    toFlow(Type::CatcherReturn1B, &Match::IActState::OnCatcherReturn1B);
    toFlow(Type::CatcherReturn3B, &Match::IActState::OnCatcherReturn3B);
    toFlow(Type::Hit, &Match::IActState::OnHitBall);
    toFlow(Type::RunToFirstBase, &Match::IActState::OnRunToFirstBase);
    // This event goes to the mechanism's event manager instead of the match flow. It is looked up
    // at each call, and the event is dropped when there is none.
    events.Register(Type::AttachBall2Hand, [] {
        if (Vesk::Mechanism::EventManager* em = Instance::EVENT_MANAGER()) em->OnAttachBall2Hand();
    });
    return true;
}

void PlayerManager::MakePlayerObjectHash(const Team& team, bool bHomeTeam) {
    auto build = [&](const Player& player, E_PLAYER_POSITION role) {
        Engine::GameObject* go = CreatePlayerObject(role, bHomeTeam);
        // The card is listed even when no figure could be made. PrepareFigure later finds the
        // entry with a null figure and fills it in.
        AddPlayerHash(bHomeTeam, player.cardTID(), false, go);
        // Figures are made ahead of time and hidden; ShowActor brings one up when its player takes
        // a role.
        if (go) go->SetActive(false);
    };
    for (const auto& p : team.batters())
        if (p) build(*p, E_PLAYER_POSITION::ePP_BATTER);
    for (const auto& p : team.pitchers())
        if (p) build(*p, E_PLAYER_POSITION::ePP_P);
}

Engine::GameObject* PlayerManager::CreatePlayerObject(E_PLAYER_POSITION ePosition, bool bHomeTeam) {
    const std::shared_ptr<Engine::PrefabAsset> model = ResourceCaching::FindDefaultModel(ResourceCaching::res_model::player);
    if (!model) return nullptr;
    Engine::GameObject* go = Engine::Prefab::Instantiate(*model);
    if (!go) return nullptr;
    // A role without a parent object leaves the figure at the top of the scene under the model's
    // own name.
    if (Engine::GameObject* parent = GetPlayerParents(ePosition, bHomeTeam)) {
        go->transform()->SetParent(parent->transform(), false);
        go->SetName(EnumName(ePosition));
    }
    return go;
}

Engine::GameObject* PlayerManager::GetPlayerParents(E_PLAYER_POSITION eRole, bool bHome) {
    const int role = static_cast<int>(eRole);
    // Roles 1 to 13 go under their club's root, so role 11 of the away team lands under "[_AWAY]".
    // The two base coaches share one root for both clubs, and other roles have none.
    if (role >= 1 && role <= 13) return Engine::GameObject::Find(bHome ? "[_HOME]" : "[_AWAY]");
    if (eRole == E_PLAYER_POSITION::ePP_COACH_1B || eRole == E_PLAYER_POSITION::ePP_COACH_3B)
        return Engine::GameObject::Find("[COACH]");
    return nullptr;
}

// The index tells whether the card is listed and go whether its figure still exists: an index of 0
// or more with a null go means the figure is gone. An unlisted card gives -1 and null.
int PlayerManager::GetPlayerObject(bool bHomeTeam, int nCardTID, bool, Engine::GameObject*& go) const {
    const std::vector<PlayerHash>& list = List(bHomeTeam);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].nCardTID != nCardTID) continue;
        go = list[i].go.get();
        return static_cast<int>(i);
    }
    go = nullptr;
    return -1;
}

void PlayerManager::AddPlayerHash(bool bHomeTeam, int nCardTID, bool bAtk, Engine::GameObject* go) {
    Engine::GameObject* existing = nullptr;
    // The test is on the index and not on the figure, so a card whose figure is gone still counts
    // as listed and is not added twice.
    if (GetPlayerObject(bHomeTeam, nCardTID, bAtk, existing) >= 0) return;
    List(bHomeTeam).emplace_back(nCardTID, go);
}

// Gives the card's figure, making a new one if needed, and readies its name and motion for the
// role. CreatePlayer and CreateDirectingPlayer both start here, so a player keeps one figure
// through all his roles.
Engine::GameObject* PlayerManager::PrepareFigure(Player& player, E_PLAYER_POSITION ePosition, bool bLeftThrow) {
    const bool home = player.isHomeTeam;
    Engine::GameObject* go = nullptr;
    GetPlayerObject(home, player.cardTID(), false, go);
    if (!go) {
        go = CreatePlayerObject(ePosition, home);
        // A figure destroyed by the scene is replaced in place, so the card keeps one entry.
        Engine::GameObject* stale = nullptr;
        const int index = GetPlayerObject(home, player.cardTID(), false, stale);
        if (index >= 0) List(home)[static_cast<std::size_t>(index)].go = go;
        else AddPlayerHash(home, player.cardTID(), false, go);
    }
    if (!go) return nullptr;
    // The name must follow the role, because ActiveFigureNamed finds the current batter by it.
    go->SetName(EnumName(ePosition));
    const std::string motion = PlayerPartsTBL::GetSpecialMotionName(player.cardTID(), ePosition, bLeftThrow);
    std::unique_ptr<PlayerAnimation>& anim = AnimationSlot(player);
    // An existing animation object is updated in place, since an actor may still point to it;
    // replacing it would leave that pointer dangling.
    if (anim) anim->SetReplaceMotion(motion);
    else anim = std::make_unique<PlayerAnimation>(motion);
    return go;
}

// Returns whether the player was bound to his actor. The order matters: the figure and its
// animation object must exist before the actor is created from them, and the AI is set up only
// after the player has been bound. The caller shows the figure afterwards.
bool PlayerManager::CreatePlayer(Player* player, E_PLAYER_POSITION ePosition, bool bLeftThrow, bool) {
    if (!player || !player->playerBase()) return false;
    Engine::GameObject* go = PrepareFigure(*player, ePosition, bLeftThrow);
    if (!go) return false;
    const PlayerBase& card = *player->playerBase();
    Vesk::Mechanism::Actor* actor =
        Instance::CreateActor(player->isHomeTeam, player->uniqueId(), go, ePosition, bLeftThrow, static_cast<Vesk::Mechanism::PlayerPitcherHand>(card.pitcherHand()),
                              AnimationSlot(*player).get(), player->uniformTID, card.playerNO(), card.playerTID());
    if (!actor) return false;
    // Holding a reference here keeps the controller loaded until Destroy, even when no actor uses
    // it any more.
    HoldSourceController(*actor);
    const bool bound = player->Initialize(actor, bLeftThrow);
    Instance::SetupAI(actor);
    return bound;
}

void PlayerManager::HoldSourceController(const Vesk::Mechanism::Actor& actor) {
    if (!actor.actorAnim || !actor.actorAnim->animOverrideCtrl()) return;
    const std::shared_ptr<Engine::RuntimeAnimatorController>& source =
        actor.actorAnim->animOverrideCtrl()->runtimeAnimatorController();
    // Each controller is kept once, however many actors share it: nine fielders with the same
    // source add one entry.
    if (!source || std::find(sourceControllers_.begin(), sourceControllers_.end(), source) != sourceControllers_.end()) {
        return;
    }
    sourceControllers_.push_back(source);
}

bool PlayerManager::IsSwitchBatter(const Player& player) {
    if (!player.playerBase()) return false;
    const PlayerHand hand = player.playerBase()->playerHand();
    return hand == PlayerHand::RTBH || hand == PlayerHand::LTBH;
}

bool PlayerManager::BatsLeft(const Player& batter, const Player* pitcher) {
    if (!batter.playerBase()) return false;
    // A switch batter stands opposite the pitcher's throwing arm: against a left-hander this gives
    // false, against a right-hander true. Without a known pitcher the card's own hand decides
    // below.
    if (IsSwitchBatter(batter) && pitcher && pitcher->playerBase())
        return !pitcher->playerBase()->IsLeftThrowHand(true);
    return Match::MatchUtility::IsLeftHand(false, batter.playerBase()->playerHand());
}

void PlayerManager::ShowActor(Player& player) {
    Instance::SetActorActive(player.actor(), true);
}

Engine::GameObject* PlayerManager::ActiveFigureNamed(std::string_view name) const {
    // Only the clubs' figures take a role's name, so their lists are searched, not the whole
    // scene with every figure's bones. Two at once: the scene's order decides, as it would.
    Engine::GameObject* found = nullptr;
    for (const bool home : {true, false}) {
        for (const PlayerHash& figure : List(home)) {
            Engine::GameObject* go = figure.go.get();
            // Earlier batters may keep the batter's name while hidden, so inactive figures are
            // passed over.
            if (!go || !go->activeInHierarchy() || go->name() != name) continue;
            if (found) return Engine::GameObject::Find(name);
            found = go;
        }
    }
    return found;
}

// The previous batter is hidden before the new one is looked up, so he disappears even when nobody
// follows. A batter whom SetRunner has already made a runner carries that role's name and stays
// visible.
void PlayerManager::CreateBatter() {
    if (Engine::GameObject* previous = ActiveFigureNamed(EnumName(E_PLAYER_POSITION::ePP_BATTER)))
        previous->SetActive(false);
    Team* attack = attackTeam();
    Player* batter = attack ? attack->curBatter() : nullptr;
    if (!batter) return;
    Team* defense = defenseTeam();
    const bool left = BatsLeft(*batter, defense ? defense->pitcher() : nullptr);
    if (CreatePlayer(batter, E_PLAYER_POSITION::ePP_BATTER, left, true)) ShowActor(*batter);
}

void PlayerManager::CreatePitcher() {
    Team* defense = defenseTeam();
    Player* p = defense ? defense->GetDefender(PlayerPosition::P) : nullptr;
    if (!p || !p->playerBase()) return;
    // The pitcher's side comes from his pitching hand, while the fielders in CreateDefender use
    // the throwing hand.
    const bool left = Match::MatchUtility::IsLeftPitch(p->playerBase()->pitcherHand());
    if (CreatePlayer(p, E_PLAYER_POSITION::ePP_P, left, false)) ShowActor(*p);
}

void PlayerManager::CreateDefender() {
    Team* defense = defenseTeam();
    if (!defense) return;
    if (Player* catcher = defense->GetDefender(PlayerPosition::C)) {
        // Catchers always throw right-handed on the field.
        if (!CreatePlayer(catcher, E_PLAYER_POSITION::ePP_C, false, false)) return;
        ShowActor(*catcher);
    }
    // The field position is cast straight to the mechanism's role, so both enums must give the
    // same numbers to these positions.
    for (int pos = static_cast<int>(PlayerPosition::FB); pos <= static_cast<int>(PlayerPosition::RF); ++pos) {
        Player* p = defense->GetDefender(static_cast<PlayerPosition>(pos));
        if (!p || !p->playerBase()) continue;
        const bool left = p->playerBase()->IsLeftThrowHand(false);
        if (CreatePlayer(p, static_cast<E_PLAYER_POSITION>(pos), left, false)) ShowActor(*p);
    }
}

void PlayerManager::CreateRunner(E_PLAYER_POSITION eRole, int nCardTID) {
    Team* attack = attackTeam();
    if (!attack) return;
    const auto& batters = attack->batters();
    for (std::size_t i = 0; i < batters.size(); ++i) {
        const auto& p = batters[i];
        // The number is compared with the card's playerTID(), and the first batter that matches
        // becomes the runner.
        if (!p || !p->playerBase() || p->playerBase()->playerTID() != nCardTID) continue;
        p->SetActorPosition(eRole);
        SetRunner(eRole, static_cast<int>(i));
        return;
    }
}

void PlayerManager::SetRunner(E_PLAYER_POSITION eType, int nOrder) {
    Team* attack = attackTeam();
    // The order is an index into the batter slots, starting at 0; anything outside them is
    // ignored.
    if (!attack || nOrder < 0 || nOrder >= Team::BatterSlots) return;
    Player* p = attack->batters()[static_cast<std::size_t>(nOrder)].get();
    if (!p || !p->playerBase()) return;
    const bool left = Match::MatchUtility::IsLeftHand(false, p->playerBase()->playerHand());
    if (!CreatePlayer(p, eType, left, true)) return;
    ShowActor(*p);
    // The event is sent last because it carries the position of the actor that CreatePlayer has
    // just bound.
    if (Vesk::Mechanism::EventManager* em = Instance::EVENT_MANAGER())
        em->OnEvent_Offense(Vesk::Mechanism::OFFENSE_EVENT_TYPE::RunnerWait, static_cast<int>(p->actorPosition()));
}

// Makes an actor for a cut-scene from the player's usual figure and animation object. Unlike
// CreatePlayer it sets up no AI, and it does not show the figure. A pitcher gets the pitcher's
// role, anyone else the ePP_RUNNER_TOTAL role.
Vesk::Mechanism::Actor* PlayerManager::CreateDirectingPlayer(Player* player, bool isPitcher) {
    if (!player || !player->playerBase()) return nullptr;
    const PlayerBase& card = *player->playerBase();
    const E_PLAYER_POSITION role = isPitcher ? E_PLAYER_POSITION::ePP_P : E_PLAYER_POSITION::ePP_RUNNER_TOTAL;
    const bool left = isPitcher ? Match::MatchUtility::IsLeftPitch(card.pitcherHand()) : card.IsLeftThrowHand(false);
    Engine::GameObject* go = PrepareFigure(*player, role, left);
    if (!go) return nullptr;
    Vesk::Mechanism::Actor* actor =
        Instance::CreateActor(player->isHomeTeam, player->uniqueId(), go, role, left, static_cast<Vesk::Mechanism::PlayerPitcherHand>(card.pitcherHand()),
                              AnimationSlot(*player).get(), player->uniformTID, card.playerNO(), card.playerTID());
    if (actor) player->Initialize(actor, left);
    return actor;
}

// Position 7 asks the fielding team for its defender 7, and 12 looks for the runner with that
// role. Positions outside the fielders, the batter and the runners, such as the coaches, give
// null.
Player* PlayerManager::GetPlayer(E_PLAYER_POSITION position) const {
    const int n = static_cast<int>(position);
    if (n >= 1 && n <= 9) {
        Team* defense = defenseTeam();
        return defense ? defense->GetDefender(static_cast<PlayerPosition>(n)) : nullptr;
    }
    if (position == E_PLAYER_POSITION::ePP_BATTER) {
        Team* attack = attackTeam();
        return attack ? attack->curBatter() : nullptr;
    }
    if (n >= 11 && n <= 13) return GetRunner(position);
    return nullptr;
}

Player* PlayerManager::GetRunner(E_PLAYER_POSITION position) const {
    // The team does not say who holds which runner role, so the actor in that role is found first
    // and its cardTID leads back to the batter.
    Vesk::Mechanism::Actor* actor = Instance::GetActor(position);
    Team* attack = attackTeam();
    if (!actor || !attack) return nullptr;
    return attack->FindBatter(actor->cardTID);
}

PlayerAnimation* PlayerManager::playerAnimation(const Player& player) const {
    // A plain find is used so that asking about a player without an animation does not add an
    // empty slot.
    const auto it = animations_.find({player.isHomeTeam, player.uniqueId()});
    return it == animations_.end() ? nullptr : it->second.get();
}

// The animation objects are left in place because actors may still refer to them; the destructor
// detaches those first. With gameMgr null, the team lookups return null and the Create methods
// that depend on them do nothing.
void PlayerManager::Destroy() {
    listHomePlayer_.clear();
    listAwayPlayer_.clear();
    sourceControllers_.clear();
    gameMgr = nullptr;
}

// The teams are asked for at each call and not stored, so the answer follows the change of sides.
// Null means there is no match, and callers must check for it.
Team* PlayerManager::attackTeam() const { return gameMgr ? gameMgr->attackTeam() : nullptr; }
Team* PlayerManager::defenseTeam() const { return gameMgr ? gameMgr->defenseTeam() : nullptr; }
