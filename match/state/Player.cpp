/*
 * Represents one player during a match, joining a shared card to the actor on the field.
 * Construction lays the match's own status categories over the card and prepares attributes and
 * skills; Initialize then binds an actor and builds the appearance, and Destroy undoes both. In
 * between, pitches add to the stamina used and the pitch count, which also goes to the pitcher's
 * record. Card, actor, recorder and appearance can each be absent, and the simple queries then
 * answer with a default.
 */
#include "match/state/Player.h"

#include "appearance/PlayerAnimation.h"
#include "appearance/PlayerObject.h"
#include "club/card/PlayerBase.h"
#include "club/card/PlayerBaseStatus.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "match/hub/GameManager.h"
#include "match/hub/Instance.h"
#include "match/hub/MatchUtility.h"
#include "match/record/PlayerRecorder.h"
#include "match/skills/PlayerSkill.h"
#include "match/state/GameInfo.h"
#include "match/state/PlayerAttribute.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/actors/ActorAnimation.h"
#include "mechanism/actors/ActorObject.h"
#include "tables/ball/BallDataTBL.h"
#include "tables/card/PlayerBallStatTBL.h"
#include "tables/card/StatUnit.h"
#include "tables/define/PlayerDefineMainPositionTBL.h"
#include "tables/rules/AddPitcherTBL.h"
#include "tables/rules/DefaultPitcherTBL.h"

#include <algorithm>

namespace Match {

using Vesk::Mechanism::E_PLAYER_POSITION;

namespace {

float StaminaMax() { return DefaultPitcherTBL::GetData(DefaultPitcherData::Stamina_MAX_Value); }

// A zero category with the Base category's pitch ids. Made here rather than by the card's own
// build, which would ask (and log) the card's rows once more for each category.
void AddEmptyCategory(PlayerBase::Status& status, int key) {
    // A category that is already present keeps its values; only the Add at the end is run for it.
    if (!status.Item(key)) {
        StatUnit unit;
        if (const StatUnit* base = status.Item(static_cast<int>(PlayerBase::StatusCategory::Base))) {
            for (std::size_t i = 0; i < unit.pitchStats.size(); ++i) unit.pitchStats[i].pitchTID = base->pitchStats[i].pitchTID;
        }
        StatUnit& added = status.dicStatus.emplace(key, unit).first->second;
        // The callback is set on the stored unit, not on the local one that was copied in. It
        // holds the status by reference, so the unit must not be used after that status is gone.
        added.onRefresh = [&status] { status.OnRefresh(); };
    }
    status.Add(key, true);
}

// Construction and release both walk this list, so a category added here is also taken off the
// card again.
constexpr PlayerBase::StatusCategory MatchCategories[] = {PlayerBase::StatusCategory::AddInGame,
                                                          PlayerBase::StatusCategory::Skill};

}  // namespace

PlayerPitchUseRate::PlayerPitchUseRate(const Player& player) {
    // Reads the pitch slots of the attributes, so these must be refreshed first, as
    // SetPlayerDefault does. Slots without a positive pitch id get no entry.
    const PlayerAttribute* attribute = player.playerAttribute();
    if (!attribute) return;
    for (int i = 0; i < PlayerAttribute::SlotCount; ++i) {
        const PlayerPitchStat* pitch = attribute->GetPitch(static_cast<PitchType>(i));
        if (pitch && pitch->pitchTID > 0) AddPitchType(static_cast<PitchType>(i), pitch->pitchTID);
    }
}

Player::Player(std::shared_ptr<PlayerBase> card, bool tool) : card_(std::move(card)), bTool_(tool) {
    // A tool player has no match manager. For it IncPitchCount(0) does nothing, and a counted call
    // runs with pitch id 0 and speed ratio 0.
    if (!bTool_) gameMgr_ = Instance::gameMgr();
    // In-match additions and skill effects count in both the statistics and the overall.
    if (PlayerBase::Status* status = card_ ? card_->playerStatus() : nullptr) {
        for (auto category : MatchCategories) AddEmptyCategory(*status, static_cast<int>(category));
    }
    // Stamina already spent on the card counts from the start: a card with 20 used begins the
    // match at 20, while useStaminaInGame covers this match alone.
    if (card_) useStaminaTotal = static_cast<float>(card_->useStamina);
    ResetLineupData();
    // Attributes and skills receive this player while it is still being built, so they come after
    // the card, its categories and the lineup data.
    playerAttribute_ = std::make_unique<PlayerAttribute>(this);
    playerSkill_ = std::make_unique<PlayerSkill>(this);
}

// A player dropped without Destroy (one its team never placed) must not leave its layers either.
Player::~Player() { ReleaseMatchCategories(); }

// Reaches the status through the card, so it has to run while the card is still held. After
// Destroy the card is gone, and the destructor's second call finds nothing to do.
void Player::ReleaseMatchCategories() {
    // The card outlives the match (the collection, a roster, a clone's source share its status):
    // this match's additions and skill effects must not reach the lobby or the next match.
    if (PlayerBase::Status* status = card_ ? card_->playerStatus() : nullptr) {
        for (auto category : MatchCategories) status->Discard(static_cast<int>(category));
    }
}

// Fails only without an actor. It can be called again: the animation, appearance and pitch use
// rate are made once and then kept.
bool Player::Initialize(Vesk::Mechanism::Actor* actor, bool bLeft) {
    if (!actor) return false;
    actor_ = actor;
    isLeftHand = bLeft;
    InitAttribute();
    SetPlayerDefault();
    // An actor without a model still counts as success. Attributes are ready at this point, and a
    // later call can add the appearance once the model exists.
    if (!actor_->model || !actor_->model->gameObject()) return true;
    if (!playerAnimation_ && actor_->actorAnim) {
        // The cast gives null when the setter is of another type, and the next Initialize then
        // tries again.
        playerAnimation_ = dynamic_cast<PlayerAnimation*>(actor_->actorAnim->setter());
    }
    if (!playerObject_ && card_) {
        playerObject_ = std::make_unique<PlayerObject>();
        playerObject_->Setting(actor_->model.get(), *card_, uniformTID, isLeftHand, actor_->playerRole);
    }
    if (playerObject_) actor_->SetActorGraphic(playerObject_.get());
    return true;
}

// Returns false when there are no parts to act on. A value other than bat_R switches that bat off.
bool Player::ShowBat(partsType shown) {
    PlayerParts* parts = playerObject_ ? playerObject_->model.parts.get() : nullptr;
    if (!parts) return false;
    // The parts call a left-handed batter's own bat bat_R.
    parts->BatActive(shown == partsType::bat_R);
    return true;
}

void Player::InitAttribute() {
    playerAttribute_->Init(this);
    // Runs after actor_ is set, because the attributes keep a pointer into the actor. Destroy
    // clears that pointer again.
    playerAttribute_->SetActorAttribute(actor_ ? &actor_->actorAttrib : nullptr);
}

void Player::SetPlayerDefault() {
    // The refresh comes first because the use rate below is built from the refreshed pitch slots.
    // That object is created once, so its counts survive another Initialize.
    playerAttribute_->RefreshAttributes();
    if (!pitchUseRate_) pitchUseRate_ = std::make_unique<PlayerPitchUseRate>(*this);
}

void Player::ResetLineupData() { lineupData_ = card_ ? LineupData(card_.get()) : LineupData{}; }

// Ends the player's part in the match, while the attribute and skill objects stay until
// destruction. The order matters: the actor lets go of the appearance before it is removed, and
// the card's categories are released before the card.
void Player::Destroy() {
    if (playerObject_) {
        // The actor outlives this player: it must not keep pointing at the removed appearance.
        if (actor_ && actor_->actorGraphic == playerObject_.get()) actor_->SetActorGraphic(nullptr);
        playerObject_->Remove();
    }
    recorder.reset();
    lineupData_.Clear();
    pitchUseRate_.reset();
    actor_ = nullptr;
    gameMgr_ = nullptr;
    ReleaseMatchCategories();
    card_.reset();
    playerObject_.reset();
    playerAnimation_ = nullptr;
    if (playerAttribute_) playerAttribute_->SetActorAttribute(nullptr);
}

void Player::LateUpdate() {
    // Footsteps are repositioned only for actors that are not defending.
    if (!actor_ || !playerObject_ || actor_->isDefender()) return;
    playerObject_->RepositionFootStep(false);
}

E_PLAYER_POSITION Player::actorPosition() const { return actor_ ? actor_->playerRole : E_PLAYER_POSITION::ePP_NONE; }

void Player::SetActorPosition(E_PLAYER_POSITION role) {
    if (actor_) actor_->SetPlayerPosition(role);
}

// Either a runner or a defender component is enough here, whereas isActorSetupBatter insists on
// the runner.
bool Player::isActorSetupDone() const { return actor_ && (actor_->aiRunner || actor_->dPlayer); }
bool Player::isActorSetupBatter() const { return actor_ && actor_->aiRunner; }

std::string Player::name() const { return card_ ? card_->name() : std::string(); }
int Player::cardTID() const { return card_ ? card_->playerTID() : 0; }
int Player::uniqueId() const { return card_ ? card_->playerNO() : 0; }
const RealRecord* Player::realRec() const { return card_ ? card_->realRecord().get() : nullptr; }

bool Player::IsSwitchBatter() const {
    if (!card_) return false;
    const PlayerHand hand = card_->playerHand();
    return hand == PlayerHand::LTBH || hand == PlayerHand::RTBH;
}

bool Player::isLineupPitcher() const { return !PlayerDefineMainPositionTBL::IsBatter(lineupData_.pitcher_pos); }

PlayerPosition Player::position() const {
    // Being a pitcher now or in the lineup selects the pitcher half of the lineup data. slotIndex
    // uses the same test, so position and index come from the same half.
    return isPitcher() || isLineupPitcher() ? lineupData_.pitcher_pos : lineupData_.batter_pos;
}

int Player::slotIndex() const {
    return isPitcher() || isLineupPitcher() ? lineupData_.pitcher_idx : lineupData_.batter_idx;
}

// The limits are the last regular slots: batter index 8 and pitcher index 4 are not substitutes, 9
// and 5 are. Either index alone is enough.
bool Player::isLineupSubPlayer() const { return lineupData_.batter_idx > 8 || lineupData_.pitcher_idx > 4; }

int Player::gameOverall() const {
    const PlayerBase::Status* status = card_ ? card_->playerStatus() : nullptr;
    if (!status) return 0;
    // The lineup role decides which overall is used, even if the player is doing something else on
    // the field.
    return isLineupPitcher() ? status->GetPitcherOverall(status->statusFlag())
                             : status->GetBatterOverall(status->statusFlag());
}

float Player::remainStaminaRate() const {
    const float max = StaminaMax();
    // With a maximum of 100 and 30 used, the rate is 0.7. A maximum of zero or less gives 0
    // instead of a division by zero.
    return max > 0.0f ? (max - useStaminaTotal) / max : 0.0f;
}

void Player::IncPitchCount(int count) {
    GameInfo* info = gameMgr_ ? gameMgr_->gameInfo() : nullptr;
    // A count of 0 means one real pitch, costed by its own speed, so it needs the match info.
    // Other counts are bulk additions and go ahead without it.
    if (count == 0 && !info) return;
    IncPitchCount(count, info ? info->pitchTID() : 0, info ? info->ballSpeedRatio() : 0.0f);
}

void Player::IncPitchCount(int count, int pitchTID, float ballSpeedRatio) {
    const PitcherRecord* record = pitcherRec();
    // Order 1 marks the starter. A pitcher without a record is charged at the relief rates.
    const bool starter = record && record->order() == 1;
    using AP = AddPitcherData;
    const AP fastMin = starter ? AP::Add_SP_Stamina_Min_Stamina_minus_Velocity_MAX
                               : AP::Add_Relief_Stamina_Min_Stamina_minus_Velocity_MAX;
    const AP fastMax = starter ? AP::Add_SP_Stamina_Max_Stamina_minus_Velocity_MAX
                               : AP::Add_Relief_Stamina_Max_Stamina_minus_Velocity_MAX;
    const AP slowMin = starter ? AP::Add_SP_Stamina_Min_Stamina_minus_Velocity_MIN
                               : AP::Add_Relief_Stamina_Min_Stamina_minus_Velocity_MIN;
    const AP slowMax = starter ? AP::Add_SP_Stamina_Max_Stamina_minus_Velocity_MIN
                               : AP::Add_Relief_Stamina_Max_Stamina_minus_Velocity_MIN;
    const float physical = GetStat(PlayerStat::P_Physical);
    // The physical stat sets both ends of the cost range, one for the fastest and one for the
    // slowest pitch. Where the pitch falls between them is settled below.
    const float costFast = MatchUtility::LerpByStat(AddPitcherTBL::GetData(fastMin), AddPitcherTBL::GetData(fastMax), physical);
    const float costSlow = MatchUtility::LerpByStat(AddPitcherTBL::GetData(slowMin), AddPitcherTBL::GetData(slowMax), physical);

    float cost = 0.0f;
    if (count != 0) {
        // Bulk pitches have no single speed, so each costs the midpoint: with 2 for slow and 4 for
        // fast, three pitches cost 9.
        cost = (costSlow + costFast) / 2.0f * static_cast<float>(count);
    } else {
        const BallData* ball = BallDataTBL::TryGetData(pitchTID, true);
        const PlayerPitchStat* stat = card_ ? PlayerBallStatTBL::GetBallStat(card_->playerTID(), pitchTID) : nullptr;
        // An unknown ball, or one this card has no stat for, leaves before anything is changed: no
        // stamina, no count and no record update.
        if (!ball || !stat) return;
        // Where this pitch's speed sits in the pitcher's range for it: the ball-speed ratio,
        // clamped (also when the range is empty).
        const float t = std::clamp(ballSpeedRatio, 0.0f, 1.0f);
        // With 2 for slow, 4 for fast and a ratio of 0.25, the pitch costs 2.5.
        cost = costSlow + (costFast - costSlow) * t;
        count = 1;
    }
    if (pitchUseRate_ && card_) pitchUseRate_->AddPitchCount(card_->GetPitchType(pitchTID));
    pitchCount += count;
    useStaminaInGame += cost;
    const float carried = card_ ? static_cast<float>(card_->useStamina) : 0.0f;
    // Only the total is capped. With 20 carried over, 90 spent in this match and a maximum of 100,
    // the total is 100 while useStaminaInGame stays at 90.
    useStaminaTotal = std::min(useStaminaInGame + carried, StaminaMax());
    // The record is given the running total, not the increase.
    if (PitcherRecord* rec = pitcherRec()) rec->SetPitchCount(pitchCount);
}

float Player::GetStat(PlayerStat stat) const { return playerAttribute_->GetStat(stat); }

// These record getters return null until a recorder is set and again after Destroy, so callers
// must check the result.
BatterRecord* Player::batterRec() const { return recorder ? recorder->batterRecord.get() : nullptr; }
PitcherRecord* Player::pitcherRec() const { return recorder ? recorder->pitcherRecord.get() : nullptr; }
IRecord* Player::sBatterRec() const { return recorder ? recorder->seasonRecord.batter.get() : nullptr; }
IRecord* Player::sPitcherRec() const { return recorder ? recorder->seasonRecord.pitcher.get() : nullptr; }
TotalRecord* Player::totalRec() const { return recorder ? recorder->totalRecord.get() : nullptr; }
bool Player::isChangable() const { return recorder && recorder->isChangable; }

void Player::ActiveErrorMark(int type) {
    // The visual calls from here on do nothing until Initialize has built the appearance.
    if (playerObject_) playerObject_->ActiveErrorMark(type);
}

void Player::ActivePitchPowerEffect(bool active) {
    if (playerObject_) playerObject_->ActivePitchPowerEffect(active);
}

void Player::ActiveHitPowerEffect(bool active) {
    if (playerObject_) playerObject_->ActiveHitPowerEffect(active);
}

void Player::RefreshShadow() {
    if (playerObject_) playerObject_->RefreshShadow(actorPosition());
}

Engine::Vector3 Player::GetPitchHandPos() const {
    const PlayerBiped* biped = playerObject_ ? playerObject_->playerBiped() : nullptr;
    // The side is the one given to Initialize, and the names must match the skeleton's bones
    // exactly. If the hand or its transform is not found, the default position is returned, so
    // callers get a usable point even without a model.
    Engine::GameObject* hand = biped ? biped->FindBone(isLeftHand ? "Bip001 L Hand" : "Bip001 R Hand") : nullptr;
    if (!hand || !hand->transform()) return DefaultPitchHandPos;
    return hand->transform()->position();
}

}  // namespace Match
