/*
 * Picks and runs the staged shots of a match: a camera, players placed for a motion, and a
 * follow-up. A request goes through PlayDirection to Play, which filters the table's groups by the
 * match state, draws one by weight and runs its rows together with a common group. Update counts
 * the time and starts the single queued direction once the current one is over. Target codes in
 * the rows are resolved to players through the stage, and a remembered batting order lets linked
 * directions keep counting from the same batter.
 */
#include "match/presentation/GameDirection.h"

#include "base/Format.h"
#include "engine/animation/Animator.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "match/camera/CameraData.h"
#include "match/hub/MatchUtility.h"
#include "match/presentation/IDirectionStage.h"
#include "match/presentation/IPresentationWatcher.h"

#include <algorithm>
#include <utility>

namespace Match {

using Vesk::Mechanism::E_PLAYER_POSITION;

namespace {

// This code matches no player in GetDirectionTargetPlayer, so it leaves the target empty and the
// camera takes the ball instead.
constexpr int ballTarget = 99;
constexpr int battingOrderCount = 9;
const Engine::Vector3 moundPos{0.0f, 0.23f, 18.44f};

}  // namespace

GameDirection::GameDirection(IDirectionStage* stage, RandomRange random, IPresentationWatcher* watcher)
    : stage_(stage), random_(std::move(random)), watcher_(watcher) {
    // Play draws without testing random_, so a source must always be set.
    if (!random_) random_ = [](int min, int max) { return Engine::Random::Range(min, max); };
}

void GameDirection::Clear() {
    directionPlayTime = 0.0f;
    directionTime = 0.0f;
    // Queuing None empties the slot, so a direction that waited does not start after the reset.
    Queue(IngameDirectionType::None, E_PLAYER_POSITION::TOTAL, true, false);
    playingWaited_ = false;
    // No direction has started in this frame, so the next request is not held back as a second
    // one.
    startedFrame_ = -1;
}

void GameDirection::Update() {
    directionPlayTime += Engine::Time::deltaTime();
    // The comparison is strict, and a queued direction starts only when the running one has used
    // up its time.
    if (nextDirectionType != IngameDirectionType::None && directionPlayTime > directionTime) {
        // Read before Play, which empties the queue and with it this flag.
        const bool waited = nextWaits_;
        directionTime = Play(nextDirectionType, nextPosition_, nextLinked_);
        // Set after Play, which clears it. A waited direction that found nothing to show returns 0
        // and does not count as playing.
        playingWaited_ = waited && directionTime > 0.0f;
    }
}

// There is one slot only: a later call replaces whatever was waiting.
void GameDirection::Queue(IngameDirectionType type, E_PLAYER_POSITION position, bool link, bool waits) {
    nextDirectionType = type;
    nextPosition_ = position;
    nextLinked_ = link;
    nextWaits_ = waits;
}

float GameDirection::PlayDirection(IngameDirectionType type, bool mirror, E_PLAYER_POSITION position, bool Link) {
    (void)mirror;  // direction shots are never mirrored
    // Two asked for in one frame (ball four while a runner steals): the later one waits.
    if (!Link && directionTime > 0.0f && startedFrame_ == Engine::Time::frameCount()) {
        Queue(type, position, Link, true);
        return 0.0f;
    }
    return Play(type, position, Link);
}

float GameDirection::Play(IngameDirectionType type, E_PLAYER_POSITION position, bool link) {
    // An unlinked direction starts a new story, so the batter to count back from is forgotten; a
    // linked one keeps it.
    if (!link) curDirectionMainBattingOrder = -1;
    // Emptied before the rows run, because they may queue their own follow-up, which would
    // otherwise be lost.
    Queue(IngameDirectionType::None, E_PLAYER_POSITION::TOTAL, true, false);
    playingWaited_ = false;
    const IngameDirectionConditionTBL::Groups* groups = IngameDirectionConditionTBL::GetData(type);
    if (!groups || !stage_) return 0.0f;

    const int diff = stage_->attackScore() - stage_->defenseScore();
    // 0 for a tie, 1 when the attacking side leads, 2 when it trails: 3 against 5 gives a diff of
    // -2 and type 2.
    const int scoreType = diff == 0 ? 0 : (diff > 0 ? 1 : 2);

    const IngameDirectionConditionTBL::Group* common = nullptr;
    std::vector<const IngameDirectionConditionTBL::Group*> candidates;
    int sum = 0;
    for (const auto& [link, group] : *groups) {
        if (group.empty()) continue;
        // One failing row rules out its whole group.
        const bool passes = std::all_of(group.begin(), group.end(),
                                        [&](const Row& row) { return RowPasses(row, scoreType, diff); });
        // The first row speaks for the group: only its probability and directionLink are read
        // here.
        const Row& first = group.front();
        if (!passes || first.probability < 1) continue;
        if (first.directionLink < 0) {
            // A negative link marks rows that accompany whichever group is drawn. They take no
            // part in the draw, and if several such groups pass, the last one is used.
            common = &group;
        } else {
            candidates.push_back(&group);
            sum += first.probability;
        }
    }
    // The common group does not play on its own.
    if (candidates.empty()) return 0.0f;

    // Weights are percentages while they sum below 100: the rest of the hundred plays nothing.
    int r = random_(0, std::max(sum, 100));
    const IngameDirectionConditionTBL::Group* chosen = nullptr;
    for (const auto* group : candidates) {
        r -= group->front().probability;
        if (r < 0) {
            chosen = group;
            break;
        }
    }
    if (!chosen) return 0.0f;

    if (Callback_PlayDirection) Callback_PlayDirection(type);
    const auto pointers = [](const IngameDirectionConditionTBL::Group* group) {
        std::vector<const Row*> rows;
        if (group) {
            for (const Row& row : *group) rows.push_back(&row);
        }
        return rows;
    };
    const std::vector<const Row*> commonRows = pointers(common);
    const std::vector<const Row*> chosenRows = pointers(chosen);
    if (watcher_) {
        std::vector<const Row*> all = commonRows;
        all.insert(all.end(), chosenRows.begin(), chosenRows.end());
        float seconds = 0.0f;
        // Only the drawn group sets the length, both here and for directionTime below; the common
        // rows do not extend it.
        for (const Row* row : chosenRows) seconds = std::max(seconds, row->directionTime);
        watcher_->OnDirection(type, all, seconds);
    }
    directionPlayTime = 0.0f;
    startedFrame_ = Engine::Time::frameCount();
    // The common rows go first, so a follow-up queued by the drawn rows replaces theirs.
    PlayDirection(commonRows, position);
    directionTime = PlayDirection(chosenRows, position);
    return directionTime;
}

// Needs a stage, which Play has checked before it calls this.
bool GameDirection::RowPasses(const Row& row, int scoreType, int diff) const {
    if (row.situationID > 0 && !stage_->IsEqualSituation(row.situationID, scoreType, diff)) return false;
    // Conditions and values are paired by index, and all pairs must hold.
    for (std::size_t i = 0; i < row.condition.size(); ++i) {
        if (!isDirectionCondition(row.condition[i], row.conditionValue[i])) return false;
    }
    // A stadium of 0 or less fits everywhere.
    return row.stadium <= 0 || row.stadium == stage_->stadiumTID();
}

// Runs the rows at once rather than in turn, so the result is the longest directionTime, not the
// sum. All rows share one camera target and at most one shot.
float GameDirection::PlayDirection(const std::vector<const Row*>& rows, E_PLAYER_POSITION position) {
    float duration = 0.0f;
    Player* target = nullptr;
    int targetCode = 0;
    bool shotChosen = false;
    for (const Row* row : rows) {
        duration = std::max(duration, row->directionTime);
        // Tries row after row until one names a player. Resolving a code can also move the
        // remembered batter, which later codes 203 to 210 count from.
        if (!target) {
            targetCode = row->camTarget;
            bool isPitcher = false;
            target = GetDirectionTargetPlayer(targetCode, position, isPitcher);
        }
        // Names of fewer than two characters mean no camera. An unknown name or Max does not use
        // up the shot, so a later row may still set it.
        if (!shotChosen && row->camType.size() > 1 && stage_) {
            const auto camera = EnumParse<CameraType>(row->camType);
            if (!camera) {
                Engine::Debug::LogWarning(Text::Format("[CAMERA] direction {0} : no camera type '{1}'", row->type,
                                                       row->camType));
            } else if (*camera != CameraType::Max) {
                shotChosen = true;
                Engine::GameObject* aim = nullptr;
                if (targetCode == ballTarget) {
                    aim = stage_->ballObject();
                } else if (target) {
                    aim = stage_->BodyOf(*target);
                }
                stage_->ActiveCamera(*camera, aim);
            }
        }
        // Comes before the row's motion, which switches its own actor on again.
        if (row->SetAllDeactive && stage_) stage_->ClearField();
        PlayDirectionMotion(row->motionPlayer, position, row->motion, row->SetPositionType, row->partsType);
        if (row->nextDirection != IngameDirectionType::None) {
            // The slot holds one direction, so the last row with a follow-up wins.
            Queue(row->nextDirection, E_PLAYER_POSITION::TOTAL, true, false);
        }
    }
    return duration;
}

// Both limits include the value itself: an impactDistance of 60 meets condition 1 and condition 2
// with value 60. Without a stage only condition 0 holds.
bool GameDirection::isDirectionCondition(int condition, int value) const {
    const auto v = static_cast<float>(value);
    switch (condition) {
        case 0: return true;
        case 1: return stage_ && stage_->impactDistance() >= v;
        case 2: return stage_ && stage_->impactDistance() <= v;
        case 3: return stage_ && stage_->LRValue() >= v;
        case 4: return stage_ && stage_->LRValue() <= v;
        default:
            Engine::Debug::LogError(Text::Format("not exist direction condition : {0}", condition));
            return false;
    }
}

Player* GameDirection::EarlierBatter(int back) {
    // Starts from the last batter when no code has set one yet, and remembers it for the following
    // calls.
    if (curDirectionMainBattingOrder == -1) curDirectionMainBattingOrder = stage_->lastBatterOrder();
    // Without a batter there is nobody to count back from.
    if (curDirectionMainBattingOrder < 0) return nullptr;
    // The remainder of a negative number is negative in C++, hence the added nine: three back from
    // order 1 gives -2, then 7.
    const int order = ((curDirectionMainBattingOrder - back) % battingOrderCount + battingOrderCount) %
                      battingOrderCount;
    return stage_->Batter(order);
}

// Translates a table code into a player and returns null when there is none. Codes 13, 14 and 202
// also set the batter that 203 to 210 count back from, so the order of the calls matters.
Player* GameDirection::GetDirectionTargetPlayer(int targetType, E_PLAYER_POSITION position, bool& isPitcher) {
    isPitcher = false;
    if (!stage_) return nullptr;
    switch (targetType) {
        case 11:
        case 101: isPitcher = true; return stage_->Pitcher(false);
        case 12:
        case 102: return stage_->Defender(2);
        case 13: {
            const int order = stage_->curBattingOrder();
            curDirectionMainBattingOrder = order;
            return order >= 0 ? stage_->Batter(order) : nullptr;
        }
        case 14:
            // The remembered order changes only if the position has one; the player is returned
            // either way.
            if (const auto order = stage_->BattingOrderAt(position)) curDirectionMainBattingOrder = *order;
            return stage_->PlayerAt(position);
        case 15: {
            const int field = static_cast<int>(position);
            // Positions outside 1 to 9, such as TOTAL, have no defender and give null.
            return field >= 1 && field <= 9 ? stage_->Defender(field) : nullptr;
        }
        case 201: isPitcher = true; return stage_->Pitcher(true);
        case 202: {
            const int order = stage_->lastBatterOrder();
            if (order < 0) return nullptr;
            curDirectionMainBattingOrder = order;
            return stage_->Batter(order);
        }
        default: break;
    }
    // The last digit is the fielder's position, so 106 asks for defender 6.
    if (targetType >= 103 && targetType <= 109) return stage_->Defender(targetType - 100);
    // 203 is one batter back and 210 is eight, so the count never comes round to the same batter.
    if (targetType >= 203 && targetType <= 210) return EarlierBatter(targetType - 202);
    return nullptr;
}

void GameDirection::PlayDirectionMotion(int targetType, E_PLAYER_POSITION position, const std::string& motion,
                                        DirectionSetPositionType setPosType, DirectionPlayerPartsType partsType) {
    bool isPitcher = false;
    Player* player = GetDirectionTargetPlayer(targetType, position, isPitcher);
    // A player is returned only when there is a stage, so stage_ can be used below without a
    // check.
    if (!player) return;
    Engine::GameObject* actor = stage_->DirectingActor(*player, isPitcher);
    if (!actor) return;
    actor->SetActive(true);
    Engine::Transform* t = actor->transform();
    switch (setPosType) {
        case DirectionSetPositionType::Base1:
        case DirectionSetPositionType::Base2:
        case DirectionSetPositionType::Base3:
        case DirectionSetPositionType::BaseH:
            // Base numbers run 1 to 4, home being 4; facing centre field.
            t->SetPosition(MatchUtility::GetBasePos(static_cast<int>(setPosType)));
            t->SetRotation(Engine::Quaternion::identity);
            break;
        case DirectionSetPositionType::Mound:
            t->SetPosition(moundPos);
            // Turned by half a circle, so the actor on the mound faces the opposite way from one
            // at a base.
            t->SetRotation(Engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
            break;
        case DirectionSetPositionType::Default: break;
    }
    if (partsType == DirectionPlayerPartsType::GameEnd) stage_->UnequipHands(*player);
    // The motion has to be swapped in before the trigger, which then starts the new one. Without
    // an animator the player is placed but does not move.
    if (Engine::Animator* animator = stage_->ReplaceDirectingAnimation(*player, motion)) {
        animator->SetTrigger("Directing");
        // The motion starts on this very frame.
        animator->Update(0.001f);
    }
}

}  // namespace Match
