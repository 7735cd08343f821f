/*
 * Answers the cut-scenes' questions about the running match and carries out what they ask of its
 * camera, field and figures. Nothing is cached: queries go back to the match or the shared
 * mechanism board, so answers follow the change of sides between half-innings. A missing team,
 * score or figure gives a neutral value (0, -1, none or false) rather than a failure. Fielding
 * positions count from 1, batting orders from 0.
 */
#include "match/direction/DirectionStage.h"

#include "appearance/PlayerAnimation.h"
#include "appearance/PlayerObject.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "match/camera/GameCamera.h"
#include "match/flow/ActState.h"
#include "match/hub/GameManager.h"
#include "match/presentation/IPresentationWatcher.h"
#include "match/state/GameInfo.h"
#include "match/state/Player.h"
#include "match/state/Team.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/actors/ActorObject.h"
#include "mechanism/ball/BallManager.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"

namespace Match {

using Vesk::Mechanism::E_PLAYER_POSITION;
using Hub = Vesk::Mechanism::Instance;

namespace {

constexpr int BattingOrderCount = 9;

}  // namespace

Team* DirectionStage::attack() const { return parts_.match.attackTeam(); }
Team* DirectionStage::defense() const { return parts_.match.defenseTeam(); }

bool DirectionStage::homeBats() const {
    const GameInfo* info = parts_.match.gameInfo();
    // Any half other than the top counts as the home side's; without game info the answer is
    // false, which is why the score methods test info themselves before asking.
    return info && info->inningType() != InningType::Top;
}

int DirectionStage::attackScore() const {
    const GameInfo* info = parts_.match.gameInfo();
    if (!info) return 0;
    // In the top half the away team bats: at away 2, home 5 this gives 2 and defenseScore gives 5.
    return homeBats() ? info->homeScore() : info->awayScore();
}

int DirectionStage::defenseScore() const {
    const GameInfo* info = parts_.match.gameInfo();
    if (!info) return 0;
    return homeBats() ? info->awayScore() : info->homeScore();
}

bool DirectionStage::IsEqualSituation(int situationID, int scoreType, int diff) const {
    return ActState::IsEqualSituation(situationID, static_cast<ScoreType>(scoreType), diff);
}

float DirectionStage::impactDistance() const {
    const GameInfo* info = parts_.match.gameInfo();
    return info ? info->impactDistance() : 0.0f;
}

float DirectionStage::LRValue() const {
    const GameInfo* info = parts_.match.gameInfo();
    return info ? info->LRValue() : 0.0f;
}

int DirectionStage::stadiumTID() const {
    const auto* board = Hub::INFO_CONTAINER();
    return board ? board->stadiumTID : 0;
}

Player* DirectionStage::Pitcher(bool battingTeam) const {
    const Team* team = battingTeam ? attack() : defense();
    return team ? team->pitcher() : nullptr;
}

Player* DirectionStage::Defender(int position) const {
    const Team* team = defense();
    // Only 1 to 9 name a fielder here; 0 or 10 gives none instead of reaching GetDefender.
    if (!team || position < 1 || position > 9) return nullptr;
    return team->GetDefender(static_cast<PlayerPosition>(position));
}

Player* DirectionStage::Batter(int battingOrder) const {
    const Team* team = attack();
    // The order is zero-based, so 8 is the ninth batter; -1, which curBattingOrder returns without
    // a team, is refused before the cast would make it a huge index.
    if (!team || battingOrder < 0 || battingOrder >= BattingOrderCount) return nullptr;
    return team->batters()[static_cast<std::size_t>(battingOrder)].get();
}

int DirectionStage::curBattingOrder() const {
    const Team* team = attack();
    return team ? team->curBattingOrder() : -1;
}

int DirectionStage::lastBatterOrder() const {
    const auto* board = Hub::INFO_CONTAINER();
    return board ? board->LastBatterOrder : -1;
}

Player* DirectionStage::PlayerAt(E_PLAYER_POSITION position) const {
    const IPlayerManager* players = parts_.match.playerMgr();
    return players ? players->GetPlayer(position) : nullptr;
}

std::optional<int> DirectionStage::BattingOrderAt(E_PLAYER_POSITION position) const {
    const Team* team = attack();
    if (!team) return std::nullopt;
    for (int i = 0; i < BattingOrderCount; ++i) {
        const Player* p = team->batters()[static_cast<std::size_t>(i)].get();
        // A batter without an actor is passed over before his actorPosition is compared; the
        // lowest matching order wins.
        if (p && p->actor() && p->actorPosition() == position) return i;
    }
    return std::nullopt;
}

void DirectionStage::ActiveCamera(CameraType type, Engine::GameObject* target) {
    // The camera tells the watcher of the shots it applies.
    GameCamera::Inst().ActiveCamera(type, false, target);
}

Engine::GameObject* DirectionStage::ballObject() const {
    const Vesk::Mechanism::BallManager* ball = Vesk::Mechanism::BallManager::Current();
    return ball ? ball->ballObject() : nullptr;
}

Engine::GameObject* DirectionStage::BodyOf(Player& player) const {
    const PlayerObject* object = player.playerObject();
    return object ? object->GetBody() : nullptr;
}

void DirectionStage::ClearField() {
    using namespace Vesk::Mechanism;
    // Checked first so that a missing event manager leaves the field untouched instead of half
    // cleared; a missing ball further down just skips its own reset.
    EventManager* events = Hub::EVENT_MANAGER();
    if (!events) {
        Engine::Debug::LogError("[Direction] the field cannot be cleared: the match has no event manager");
        return;
    }
    events->OnEvent_Defense(DEFENSE_EVENT_TYPE::Reset, -1);
    events->OnEvent_Offense(OFFENSE_EVENT_TYPE::DeactiveRunner, -1);
    Hub::SetAllActorActive(false, false);
    if (BallManager* ball = BallManager::Current()) ball->Reset();
    events->OnEvent_Judgement(JUDGE_EVENT_TYPE::DeActive, MBaseType::None, false);
}

Engine::GameObject* DirectionStage::DirectingActor(Player& player, bool isPitcher) {
    Vesk::Mechanism::Actor* actor = player.actor();
    // An existing actor is reused; one is created only for a player without any, and the result is
    // still none when the actor has no model.
    if (!actor) {
        IPlayerManager* players = parts_.match.playerMgr();
        actor = players ? players->CreateDirectingPlayer(&player, isPitcher) : nullptr;
    }
    return actor && actor->model ? actor->model->gameObject() : nullptr;
}

void DirectionStage::UnequipHands(Player& player) {
    const PlayerObject* object = player.playerObject();
    if (PlayerParts* parts = object ? object->playerParts() : nullptr) parts->BothHandEquip(false);
}

Engine::Animator* DirectionStage::ReplaceDirectingAnimation(Player& player, const std::string& motion) {
    PlayerAnimation* animation = player.playerAnimation();
    // The animator is handed out only when the motion was replaced, so none tells the caller that
    // there is nothing new to play.
    if (!animation || !animation->ReplaceDirectingAnimation(motion)) return nullptr;
    return animation->animator();
}

}  // namespace Match
