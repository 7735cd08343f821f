/*
 * Plugs the concrete parts of a match into the static hooks that the match flow, the campaign and
 * the commentary expose. InstallMatchParts binds them once behind a flag, and RemoveMatchParts
 * puts the hooks back to empty. Match data from the campaign travels through a one-pointer slot:
 * the installed taker fills it and TakeHandedMatchData empties it. Flag, slot and commentary view
 * are plain statics without a lock, so these calls belong on one thread.
 */
#include "match/run/InstallMatchParts.h"

#include "club/campaign/GameDataLink.h"
#include "engine/log/Debug.h"
#include "match/flow/DirectionTimes.h"
#include "match/flow/GameModule.h"
#include "match/flow/Instance.h"
#include "match/flow/MatchParts.h"
#include "match/game/GameManager.h"
#include "match/player/Player.h"
#include "match/presentation/CommentaryFunc.h"
#include "match/presentation/CommentaryMatchView.h"
#include "match/presentation/GameSound.h"
#include "match/presentation/StadiumManager.h"
#include "match/scene/GamePlayScene.h"
#include "match/setup/RescCaching.h"
#include "match/state/GameAction.h"
#include "match/state/PlayerManager.h"
#include "match/state/SinglePlayModule.h"
#include "match/state/Team.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/ball/BallManager.h"
#include "mechanism/defense/DInvokeManager.h"
#include "mechanism/defense/DNextPlayActions.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/defense/DefenseRunTagPlays.h"
#include "mechanism/formation/DFieldFormationManager.h"
#include "mechanism/hub/IOffenseManager.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/offense/OffenseFunctions.h"
#include "mechanism/offense/OffenseManager.h"
#include "mechanism/offense/RunnerAI.h"
#include "mechanism/umpire/JudgeManager.h"
#include "tables/presentation/IngameDirectionInfoTBL.h"

#include <memory>
#include <string>

namespace Match {

namespace {

namespace M = Vesk::Mechanism;

// Returned by reference, so the same function both reads and sets the flag.
bool& Installed() {
    static bool installed = false;
    return installed;
}

// Holds a borrowed pointer, not a copy, so the data must outlive its stay here. A second hand-over
// before the first is taken replaces it.
DataManager*& HandedData() {
    static DataManager* data = nullptr;
    return data;
}

// Most of a team's players have no figure in the field, and then their late step does nothing.
void LatePlayers(Team& team) {
    for (const auto& player : team.batters()) {
        if (player && player->actor()) player->LateUpdate();
    }
    for (const auto& player : team.pitchers()) {
        if (player && player->actor()) player->LateUpdate();
    }
}

// The staged moments' lengths come from the direction table; the two enumerations share values.
float DirectionPlayTime(IngameDirectionInfo row) {
    // None has no length to look up, so the table is not asked. The cast goes through int because
    // the two enumerations are distinct types; renumbering one alone would silently read another
    // moment's row.
    if (row == IngameDirectionInfo::None) return 0.0f;
    return IngameDirectionInfoTBL::GetPlayTime(static_cast<::IngameDirectionInfo>(static_cast<int>(row)));
}

float DirectionSkipDelay(IngameDirectionInfo row) {
    if (row == IngameDirectionInfo::None) return 0.0f;
    return IngameDirectionInfoTBL::GetSkipDelayTime(static_cast<::IngameDirectionInfo>(static_cast<int>(row)));
}

void InstallMatchFlow() {
    MatchPartFactories parts;
    // The explicit unique_ptr of the interface fixes the lambda's return type, here and in the
    // factories below, so callers depend on the interface alone.
    parts.playerMgr = [](GameManager* gm) { return std::unique_ptr<IPlayerManager>(std::make_unique<PlayerManager>(gm)); };
    parts.sound = [] { return std::unique_ptr<IGameSound>(std::make_unique<GameSound>()); };
    parts.rescCaching = [] {
        // The stadium's objects exist only once its scene is active; until then the step is retried.
        auto initStadium = [] {
            // False means "not yet" and leads to another try.
            if (!GamePlayScene::IsStadiumSceneActive()) return false;
            GameManager* mgr = Instance::gameMgr();
            // A missing game manager or stadium manager does not hold the step back: once the
            // scene is active it reports done, with nothing initialized.
            if (StadiumManager* stadium = mgr ? mgr->stadiumMgr() : nullptr) stadium->Initialize(false);
            return true;
        };
        return std::unique_ptr<IMatchResources>(std::make_unique<RescCaching>(initStadium));
    };
    parts.actionSink = [](GameManager* gm) {
        return std::unique_ptr<M::CallBackManager::Action>(std::make_unique<GameAction>(gm));
    };
    parts.teamLateUpdate = &LatePlayers;
    GameManager::SetPartFactories(std::move(parts));
    DirectionTimes::Install(&DirectionPlayTime, &DirectionSkipDelay);
    SinglePlayModule::Register();
}

// The commentary reads the count, the inning and the score of the running match.
const CommentaryMatchView* CurrentView() {
    // Static so that the returned pointer stays valid after the call. Each call overwrites the
    // same object, so a caller that needs older values must copy them.
    static CommentaryMatchView view;
    if (!Instance::MatchInfo::isValid()) return nullptr;
    // Starts from the defaults, so nothing from an earlier call lingers in a field that is not set
    // below.
    view = CommentaryMatchView{};
    view.balls = Instance::MatchInfo::ballCount();
    view.strikes = Instance::MatchInfo::strikeCount();
    view.outs = Instance::MatchInfo::outCount();
    view.inning = Instance::MatchInfo::inning();
    view.isTop = Instance::MatchInfo::inningType() == InningType::Top;
    view.homeRuns = Instance::MatchInfo::homeScore();
    view.awayRuns = Instance::MatchInfo::awayScore();
    view.inningScore = Instance::MatchInfo::inningScore();
    view.hitResult = Instance::MatchInfo::hitResult();
    return &view;
}

}  // namespace

void InstallMatchParts() {
    if (Installed()) return;
    InstallMatchFlow();
    // The lambda captures nothing and only stores the pointer; the match picks it up later through
    // TakeHandedMatchData.
    Campaign::GameDataLink::SetTaker([](DataManager* data) { HandedData() = data; });
    CommentaryFunc::SetMatchSource(&CurrentView);
    // Set last, so if a step above throws, the flag stays false and the next call binds everything
    // again.
    Installed() = true;
}

void RemoveMatchParts() {
    // Without a prior install nothing is touched, so hooks that someone else has set stay in
    // place.
    if (!Installed()) return;
    GameManager::SetPartFactories({});
    GameModule::ClearCreators();
    DirectionTimes::Clear();
    Campaign::GameDataLink::SetTaker(nullptr);
    CommentaryFunc::SetMatchSource(nullptr);
    // Drops data that was handed over but not taken, so a later install cannot pick up a pointer
    // from an earlier campaign start.
    HandedData() = nullptr;
    Installed() = false;
}

bool MatchPartsInstalled() { return Installed(); }

DataManager* TakeHandedMatchData() {
    DataManager* data = HandedData();
    HandedData() = nullptr;
    return data;
}

}  // namespace Match
