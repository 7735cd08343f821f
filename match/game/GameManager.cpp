/*
 * Builds, steps and tears down one match, and answers questions about its state for the other
 * match classes. Both Initialize() forms end in Build(), which creates the parts in the order they
 * depend on each other and leaves out sound, camera and stadium for a simulated match. MatchParts
 * can put replacements in place of many parts, so some pointers may stay null and are tested
 * before use. Afterwards Update(), FixedUpdate() and LateUpdate() drive the parts, and state
 * changes requested by the play modules pass through SetGameState(). Destroy() takes everything
 * down in an order that frees users before what they point at.
 */
#include "match/hub/GameManager.h"

#include "base/settings/GameSetting.h"
#include "club/records/UserPlayPattern.h"
#include "club/roster/TeamInfo.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/QualitySettings.h"
#include "engine/scene/SceneManager.h"
#include "match/acts/Change.h"
#include "match/acts/GameAct.h"
#include "match/acts/GameForceSystem.h"
#include "match/acts/Shift.h"
#include "match/camera/GameCamera.h"
#include "match/data/GameMission.h"
#include "match/data/GameSituation.h"
#include "match/data/SetInfo.h"
#include "match/flow/ActState.h"
#include "match/flow/CampaignSingleViewModule.h"
#include "match/flow/GameAction.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameJumper.h"
#include "match/flow/GameModule.h"
#include "match/flow/GameState.h"
#include "match/flow/SinglePlayModule.h"
#include "match/flow/SingleViewModule.h"
#include "match/game/CoachManager.h"
#include "match/game/MatchSkillLink.h"
#include "match/hub/IMatchProtocol.h"
#include "match/hub/Instance.h"
#include "match/hub/MatchUtility.h"
#include "match/presentation/GameSound.h"
#include "match/presentation/GameSoundAction.h"
#include "match/presentation/IPresentationWatcher.h"
#include "match/presentation/PlayerManager.h"
#include "match/presentation/PresentationRandom.h"
#include "match/presentation/stadium/Graphics.h"
#include "match/presentation/stadium/StadiumManager.h"
#include "match/record/GameKeeper.h"
#include "match/record/GameRecorder.h"
#include "match/record/PlayerRecorder.h"
#include "match/setup/DataManager.h"
#include "match/setup/RescCaching.h"
#include "match/skills/ISkillMatchLink.h"
#include "match/skills/SkillManager.h"
#include "match/state/GameInfo.h"
#include "match/state/Player.h"
#include "match/state/PlayerAttribute.h"
#include "match/state/Team.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/actors/ActorObject.h"
#include "mechanism/ball/BallManager.h"
#include "mechanism/ball/BallType.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/defense/DefenseSubManagers.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"

#include <optional>

namespace Match {

namespace {

using Vesk::Mechanism::DEFENSE_EVENT_TYPE;
using Vesk::Mechanism::JUDGE_EVENT_TYPE;
using Vesk::Mechanism::MBaseType;
using Vesk::Mechanism::OFFENSE_EVENT_TYPE;

// The replacement when one is given, else the real part.
template <class T, class Replacement, class Real>
std::unique_ptr<T> Part(const Replacement& replacement, Real&& real) {
    // The real part is built only when no replacement factory is set. A factory that returns null
    // leaves the part empty; there is no fallback to the real one.
    return replacement ? replacement() : std::unique_ptr<T>(real());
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

// Looked up on each call instead of being kept, and null when there is no current ball manager, so
// callers test the result.
Vesk::Mechanism::BallManager* Ball() { return Vesk::Mechanism::BallManager::Current(); }

Vesk::Mechanism::EventManager* Events() { return Vesk::Mechanism::Instance::EVENT_MANAGER(); }

// The foot-step point of the fielder who holds the ball; none while nobody holds it.
std::optional<Engine::Vector3> BallHolderFootStep() {
    using Hub = Vesk::Mechanism::Instance;
    const Vesk::Mechanism::BallManager* ball = Ball();
    const Engine::Transform* holder = ball ? ball->catchPlayerTransfrom() : nullptr;
    // A remembered catcher is not enough: the ball must also be in the CatchBall state, or the
    // position of someone who no longer holds it would be returned.
    if (!holder || ball->ballType() != static_cast<int>(BallType::CatchBall)) return std::nullopt;
    for (int i = 0; i < Hub::ActorCount(); ++i) {
        const Vesk::Mechanism::Actor* actor = Hub::ActorAt(i);
        const Engine::GameObject* model = actor && actor->model ? actor->model->gameObject() : nullptr;
        // The ball knows its holder only as a transform, so the actor is found by comparing that
        // with the transform of each actor's model.
        if (model && model->transform() == holder) return actor->model->GetFootStepPos();
    }
    // The holder is not the model of any registered actor, which callers see just like a ball
    // nobody holds.
    return std::nullopt;
}

bool LoseBallPlayDone() {
    Vesk::Mechanism::IDefenseManager* defense = Vesk::Mechanism::Instance::DEFENSE_MANAGER();
    Vesk::Mechanism::DefenseManager* manager = defense ? defense->AsDefenseManager() : nullptr;
    const Vesk::Mechanism::IDLoseBallCatchManager* loose = manager ? manager->LOSE_BALL_CATCH_MANAGER() : nullptr;
    // A missing link anywhere in the chain from the defense hub down counts as not done.
    return loose && loose->PlayDone;
}

}  // namespace

// The argument is moved into parts_, so the other members read from parts_ and not from the
// emptied argument. Members are initialized in the order of their declaration, so parts_ has to
// stay declared ahead of them.
GameManager::GameManager(MatchParts parts)
    : parts_(std::move(parts)), directionTimes_(parts_.directionPlayTime, parts_.directionSkipDelay),
      actState_(parts_.actState) {}

// The static pointer is cleared only if it still names this manager, so destroying an old match
// does not cut the modules off from a newer one.
GameManager::~GameManager() {
    if (Module::gameMgr == this) Module::gameMgr = nullptr;
}

bool GameManager::Initialize(DataManager& dataMgr, bool simulator) {
    return Build(dataMgr.setInfo(), dataMgr.teamMgr().awayTeam(), dataMgr.teamMgr().homeTeam(), &dataMgr,
                 &dataMgr.gameMission(), simulator);
}

// The form without a DataManager: it always simulates, and the match has no mission.
bool GameManager::Initialize(const SetInfo& setInfo, std::shared_ptr<const TeamInfo> away,
                             std::shared_ptr<const TeamInfo> home) {
    return Build(setInfo, std::move(away), std::move(home), nullptr, nullptr, true);
}

bool GameManager::Build(const SetInfo& setInfo, std::shared_ptr<const TeamInfo> away,
                        std::shared_ptr<const TeamInfo> home, const DataManager* dataMgr, GameMission* mission,
                        bool simulator) {
    simulator_ = simulator;
    // The mechanism comes first because the parts below use it. The scores are passed as functions
    // that read the match info when called, so they may be handed over before gameInfo_ exists.
    Vesk::Mechanism::Instance::Initialize({[] { return Instance::MatchInfo::homeScore(); },
                                           [] { return Instance::MatchInfo::awayScore(); }},
                                          parts_.mechanism);
    gameInfo_ = std::make_unique<GameInfo>();
    gameInfo_->Reset(setInfo);
    gameInfo_->ResetHoldCount();
    gameState_ = std::make_unique<GameState>(this);
    awayTeam_ = std::make_unique<Team>(this);
    homeTeam_ = std::make_unique<Team>(this);
    // A team that cannot be initialized ends the build at once. The parts made so far stay in
    // place and the later ones stay null.
    if (!awayTeam_->Initialize(std::move(away)) || !homeTeam_->Initialize(std::move(home))) return false;
    gameAct_ = std::make_unique<GameAct>(this);
    // Both teams point at the change log inside gameAct_ without owning it, so Destroy() takes the
    // pointer back before the act is freed.
    awayTeam_->changeLog(gameAct_->change());
    homeTeam_->changeLog(gameAct_->change());
    // The module gets its play modules from MakeModule(), which passes gameAct_ on to them; the
    // act must therefore exist before this line.
    gameModule_ = std::make_unique<GameModule>(this, [this](PlayModuleType type) { return MakeModule(type); });
    if (!simulator) BuildPresentation(dataMgr);
    BuildPlayers(simulator);
    gameRecorder_ = std::make_unique<GameRecorder>(this);
    gameRecorder_->Initialize();
    gameInterface_ = std::make_unique<GameInterface>(this);
    gameInterface_->Initialize();
    gameSituation_ = std::make_unique<GameSituation>(0);
    gameSituation_->Initialize();
    sendSituation_ = std::make_unique<GameSituation>(0);
    sendSituation_->Initialize();
    gameJumper_ = std::make_unique<GameJumper>();
    gameJumper_->Initialize();
    coachMgr_ = std::make_unique<CoachManager>();
    // The skill manager keeps a plain pointer to the link, so the link is made first here and
    // freed second in Destroy().
    skillLink_ = parts_.skillLink ? parts_.skillLink(this) : std::make_unique<MatchSkillLink>(*this);
    skillMgr_ = std::make_unique<SkillManager>(this, skillLink_.get());
    gameMission_ = mission;
    if (!simulator) {
        // Copied out so that the function below holds the number itself and not a reference to
        // setInfo, which may be gone when it is called.
        const int stadiumTID = setInfo.stadiumTID();
        stadiumMgr_ = std::make_unique<StadiumManager>([stadiumTID] { return stadiumTID; });
    }
    MatchUtility::CalcStrikeZone();
    gameKeeper_ = std::make_unique<GameKeeper>(this);
    // The links carry plain pointers to both situations and the keeper, so this waits until all
    // three exist.
    gameRecorder_->SetLinks(MakeRecordLinks());
    RefreshPlayOptions();
    // Comes after the presentation is built, because the sound action is made only if gameSound_
    // is there.
    BindMechanism();
    if (auto* board = Vesk::Mechanism::Instance::INFO_CONTAINER()) {
        board->SetStadiumTID(setInfo.stadiumTID());
        board->SetHomeDugOut1B(MatchUtility::IsHomeDugOut1B(setInfo.stadiumTID()));
    }
    return true;
}

// Fills one view that belongs to the manager and returns its address. The next call overwrites it,
// so a caller that needs the values for longer must copy them. Null while there is no game info.
const CommentaryMatchView* GameManager::CommentaryView() {
    if (!gameInfo_) return nullptr;
    CommentaryMatchView& view = commentaryView_;
    // Starts from a blank view, so a field not set below cannot carry a value over from the
    // previous call.
    view = CommentaryMatchView{};
    view.balls = gameInfo_->ballCount();
    view.strikes = gameInfo_->strikeCount();
    view.outs = gameInfo_->outCount();
    view.inning = gameInfo_->inning();
    view.isTop = gameInfo_->inningType() == InningType::Top;
    view.homeRuns = gameInfo_->homeScore();
    view.awayRuns = gameInfo_->awayScore();
    view.inningScore = gameInfo_->inningScore();
    view.hitResult = gameInfo_->hitResult();
    return &view;
}

void GameManager::ReportEmptySlot(const char* name) {
    Engine::Debug::LogError(std::string("[Match] the shown match has no ") + name + ": its owner did not fill the slot");
}

Engine::Camera* GameManager::uiCamera() {
    if (parts_.uiCamera) return parts_.uiCamera();
    // Reported once per manager, since callers may ask for the camera again and again; each call
    // still returns null.
    if (!uiCameraReported_) ReportEmptySlot("UI camera (MatchParts::uiCamera)");
    uiCameraReported_ = true;
    return nullptr;
}

void GameManager::BuildPresentation(const DataManager* dataMgr) {
    if (parts_.moduleUI) gameModuleUI_ = parts_.moduleUI();
    if (!gameModuleUI_) ReportEmptySlot("module screens");
    gameForce_ = std::make_unique<GameForceSystem>();
    gameSound_ = Part<IGameSound>(parts_.sound, [this] {
        auto sound = std::make_unique<GameSound>([this] { return CommentaryView(); }, parts_.watcher);
        sound->SetRandomSource(PresentationRandomRange());
        return sound;
    });
    if (gameSound_) gameSound_->Initialize();
    // A static callback that captures this manager. Destroy() clears it, or the camera would call
    // into a match that is gone.
    GameCamera::onShadowDistance = [this](float dist) { SetShadowDistance(dist); };
    GameCamera::Links camera{PresentationRandomRange(), {}, {}};
    camera.match.isPaused = [this] { return pause(); };
    // The ball is looked up when the camera asks, so these functions also work while there is none
    // and then give null or the zero position.
    camera.match.ballObject = [] { return Ball() ? Ball()->ballObject() : nullptr; };
    camera.match.ballPosition = [] { return Ball() ? Ball()->GetBallPos() : Engine::Vector3::zero; };
    camera.match.loseBallPlayDone = &LoseBallPlayDone;
    camera.match.ballHolderFootStep = &BallHolderFootStep;
    if (IPresentationWatcher* watcher = parts_.watcher) {
        // A shot may have no target; the watcher then gets an empty name.
        camera.onShot = [watcher](CameraType type, Engine::GameObject* target) {
            watcher->OnCameraShot(type, target ? target->name() : std::string());
        };
    }
    // The camera object is the stadium's: the camera is set up once the stadium scene is active.
    // A stand-in for the resources loads no stadium, so the camera is set up at once.
    if (parts_.rescCaching) GameCamera::Inst().Initialize(camera);
    // The camera links are captured by value because the step can run again after this method has
    // returned and its local is gone.
    rescCaching_ = Part<IMatchResources>(parts_.rescCaching, [this, dataMgr, camera] {
        // The stadium's objects exist only once its scene is active; until then the step is retried.
        // A stadium outside the scene list never loads (its load step reports it): nothing to wait for.
        return std::make_unique<RescCaching>([this, dataMgr, camera] {
            // Returning false asks for another try. A registered stadium whose scene is not active
            // yet gives false; once it is active, the camera and the stadium manager are set up.
            // With no name, or one outside the scene list, the camera is set up on the first try
            // and the stadium manager is left alone.
            const std::string name = dataMgr ? dataMgr->GetStadiumRes() : std::string();
            const bool loads = !name.empty() && Engine::SceneManager::IsRegistered(name);
            if (loads && Engine::SceneManager::GetActiveScene().name() != name) return false;
            GameCamera::Inst().Initialize(camera);
            if (loads && stadiumMgr_) stadiumMgr_->Initialize(false);
            return true;
        });
    });
    if (rescCaching_) rescCaching_->Initialize(dataMgr);
    userPlayPattern_ = std::make_unique<UserPlayPattern>();
    ballMgr_ = Ball();
    // The factory receives the whole manager, so it runs after sound, camera links and resources
    // are in place.
    if (parts_.direction) gameDirection_ = parts_.direction(*this);
    if (gameDirection_) gameDirection_->Initialize();
    else ReportEmptySlot("in-game direction");
}

// Runs for simulated matches too; the flag is passed on so that the player manager can tell the
// two kinds apart.
void GameManager::BuildPlayers(bool simulator) {
    if (parts_.playerMgr) playerMgr_ = parts_.playerMgr(this);
    else playerMgr_ = std::make_unique<PlayerManager>(this);
    if (playerMgr_) playerMgr_->Initialize(simulator);
}

void GameManager::BindMechanism() {
    if (parts_.actionSink) gameAction_ = parts_.actionSink(this);
    else gameAction_ = std::make_unique<GameAction>(this);
    if (auto* callbacks = Vesk::Mechanism::Instance::CALLBACK_MANAGER()) {
        // The callback manager is given plain pointers; the objects stay owned here, and Destroy()
        // sets them back to null before freeing them.
        callbacks->SetAction(gameAction_.get());
        callbacks->SetSender(Instance::matchProtocol());
        if (gameSound_) soundAction_ = std::make_unique<GameSoundAction>(*gameSound_);
        // Set even when there is no sound, as in a simulated match. The null then replaces
        // whatever action was bound before.
        callbacks->SetSoundPlayAction(soundAction_.get());
    }
    if (Vesk::Mechanism::BallManager* ball = Ball()) {
        ball->SetReportCallBack(parts_.ballReport ? parts_.ballReport : BallReportCallBack(&ActState::OnBallReport));
        // A caught ball points the camera at the catching player.
        if (!simulator_) ball->SetCameraTargetSink([](Engine::GameObject* player) { GameCamera::Inst().SetTarget(player); });
    }
    // Only fills the gap when MatchParts named no handler. Destroy() puts the value from the parts
    // back, so a later build makes the same choice again.
    if (!actState_) actState_ = &ActState::Handler();
}

// A module factory in the parts takes over for every type. Without one, only the three
// single-player types are known and the others give null. The modules borrow the pre-pitch acts
// from gameAct_, so they must be freed before it.
std::unique_ptr<Module> GameManager::MakeModule(PlayModuleType type) {
    if (parts_.module) return parts_.module(type, *this);
    IPrePitchActs* acts = gameAct_.get();
    switch (type) {
        case PlayModuleType::SinglePlay: return std::make_unique<SinglePlayModule>(acts);
        case PlayModuleType::SingleView: return std::make_unique<SingleViewModule>(acts);
        case PlayModuleType::CampaignSingleView: return std::make_unique<CampaignSingleViewModule>(acts);
        default: return nullptr;
    }
}

// Copies the settings into the manager. A setting changed during a match has no effect on these
// fields until this is called again.
void GameManager::RefreshPlayOptions() {
    isCatcherLead = GameSetting::GetSetting_Bool(SettingType::PlayOptionCatcherLead);
    isAutoTracking = GameSetting::GetSetting_Bool(SettingType::PlayOptionAutoTracking);
    isAutoDefense = GameSetting::GetSetting_Bool(SettingType::PlayOptionAutoDefense);
    isAutoRunning = GameSetting::GetSetting_Bool(SettingType::PlayOptionAutoRunning);
    isAutoPredict = GameSetting::GetSetting_Bool(SettingType::PlayOptionAutoPredict);
}

namespace {

// Visits batters first and then pitchers, skipping missing teams and empty slots. The attacking
// and the defending side together are both teams in either half, so its callers need not care who
// bats.
template <class F>
void ForEachPlayer(const Team* first, const Team* second, F&& f) {
    for (const Team* team : {first, second}) {
        if (!team) continue;
        for (const auto& p : team->batters()) {
            if (p) f(*p);
        }
        for (const auto& p : team->pitchers()) {
            if (p) f(*p);
        }
    }
}

}  // namespace

void GameManager::RefreshPlayerStatus() {
    ForEachPlayer(attackTeam(), defenseTeam(), [](Player& p) {
        if (PlayerAttribute* attribute = p.playerAttribute()) attribute->RefreshAttributes();
    });
}

void GameManager::RefreshPlayerRecord() {
    ForEachPlayer(attackTeam(), defenseTeam(), [](Player& p) {
        if (p.recorder) p.recorder->RefreshTotalReocrd();
    });
}

void GameManager::RefreshPlayerShadow() {
    ForEachPlayer(attackTeam(), defenseTeam(), [](Player& p) { p.RefreshShadow(); });
}

// The ball moves before the state is updated, so state handlers see where it is in this frame. A
// pause stops everything here, including the pitch timer below.
void GameManager::Update() {
    if (pause()) return;
    if (Vesk::Mechanism::BallManager* ball = Ball()) ball->Update();
    if (gameState_) gameState_->Update();
    if (parts_.teamUpdate) {
        if (awayTeam_) parts_.teamUpdate(*awayTeam_);
        if (homeTeam_) parts_.teamUpdate(*homeTeam_);
    }
    if (gameDirection_) gameDirection_->Update();
    if (!simulator_) GameCamera::Inst().Update();
    if (gameSound_) gameSound_->UpdateCommentary();
    // Counts only while something has switched it on; OnReset() switches it off.
    if (fromPitcherThrowTimer_.Active()) fromPitcherThrowTimer_.AddDeltaTime();
    if (gameJumper_) gameJumper_->Update();
}

void GameManager::LateUpdate() {
    // The conditional yields a temporary function object, which the const reference keeps alive
    // until the end of the method. This step does not look at the pause, so the figures' late
    // update goes on in a paused match.
    const auto& late = parts_.teamLateUpdate ? parts_.teamLateUpdate : std::function<void(Team&)>(&LatePlayers);
    if (awayTeam_) late(*awayTeam_);
    if (homeTeam_) late(*homeTeam_);
}

// Ball, players and state move first, then defense, judgement and offense are told in that order,
// and the actors are updated last, after all three have reacted to the step. Keep the order: each
// part works on what the earlier ones left.
void GameManager::FixedUpdate() {
    if (pause()) return;
    if (Vesk::Mechanism::BallManager* ball = Ball()) ball->FixedUpdate(Engine::Time::fixedDeltaTime());
    if (playerMgr_) playerMgr_->Update();
    if (gameState_) gameState_->FixedUpdate();
    if (!simulator_) GameCamera::Inst().FixedUpdate();
    if (auto* events = Events()) {
        events->OnEvent_Defense(DEFENSE_EVENT_TYPE::FixedUpdate, -1);
        events->OnEvent_Judgement(JUDGE_EVENT_TYPE::FixedUpdate, MBaseType::None, false);
        events->OnEvent_Offense(OFFENSE_EVENT_TYPE::FixedUpdate, -1);
    }
    Vesk::Mechanism::Instance::UpdateActor();
}

void GameManager::OnDrawGizmos() const {
    if (Vesk::Mechanism::BallManager* ball = Ball()) ball->OnDrawGizmos();
}

// Clears what the last play left in the timers, the mechanism and the ball. It leaves score, count
// and game state untouched.
void GameManager::OnReset() {
    fromPitcherThrowTimer_.Active(false);
    hitTime = 0.0f;
    if (auto* events = Events()) {
        events->OnEvent_Defense(DEFENSE_EVENT_TYPE::Reset, -1);
        events->OnEvent_Offense(OFFENSE_EVENT_TYPE::Reset, -1);
        events->OnEvent_Judgement(JUDGE_EVENT_TYPE::Reset, MBaseType::None, false);
    }
    if (Vesk::Mechanism::BallManager* ball = Ball()) ball->Reset();
    // The reset put the fielders back in the standard alignment: the shift goes on again.
    if (gameAct_ && gameAct_->shift()) gameAct_->shift()->OnDefenseFormation();
}

// The entry point for state changes. A request for BatterAdmission during ChangeInning first
// forces ChangeInningEnd and then sets BatterAdmission, so the end step is not passed over.
void GameManager::SetGameState(GameStateType type, bool force) {
    if (!gameState_) return;
    // Leaving an inning change always passes through its end.
    if (gameState_->state() == GameStateType::ChangeInning && type != GameStateType::ChangeInningEnd)
        gameState_->SetState(GameStateType::ChangeInningEnd, true);
    // The batter is told to wait before the state is set, and only if the attacking side has a
    // current batter.
    if (type == GameStateType::ThrowStart || type == GameStateType::Ready2Hit) {
        Team* attack = attackTeam();
        if (attack && attack->curBatter()) {
            if (auto* events = Events()) events->OnEvent_Offense(OFFENSE_EVENT_TYPE::BatterWait, -1);
        }
    }
    gameState_->SetState(type, force);
    // A skip applies to the state it was asked for; each new request clears it.
    if (gameJumper_) gameJumper_->SetSkipState(false);
}

void GameManager::ChangeModule(PlayModuleType type, bool force) {
    if (!gameModule_) return;
    // Read before the switch, so that the new module and its screens start in the state the match
    // is in.
    const GameStateType state = GetGameState();
    gameModule_->SetNextModule(type);
    gameModule_->SetNextInningModule(type);
    // Without force, the type is only noted as the next module, also for the next inning, and the
    // current one keeps running. With force, the swap happens now and the new module enters the
    // current state.
    if (force) {
        gameModule_->OnChange();
        gameModule_->Enter(state);
    }
    if (gameModuleUI_) gameModuleUI_->Change(type, force, state);
}

void GameManager::ChangeInning(InningType type, bool bSimulator, bool bEnvChangeForce) {
    if (awayTeam_) awayTeam_->isPitcherChange = false;
    if (homeTeam_) homeTeam_->isPitcherChange = false;
    if (bSimulator || !gameInfo_) return;
    // Numbers the half innings from zero: top of the 1st is 0, bottom of the 1st is 1, bottom of
    // the 5th is 2 * 4 + 1 = 9.
    const int step = 2 * (gameInfo_->inning() - 1) + (type == InningType::Bottom ? 1 : 0);
    Vesk::Models::Graphics::Change(step, -1.0f, bEnvChangeForce);
}

void GameManager::SetShadowDistance(float dist) {
    if (GameSetting::quality != GameSetting::QUALITY::HIGH) return;
    // The distance in force is saved before the first override, as it could not be read back
    // afterwards. If it was 50, a call with 20 sets 20, and a later call with 0 brings back 50.
    if (defShaderDistance <= 0.0f) defShaderDistance = Engine::QualitySettings::shadowDistance();
    Engine::QualitySettings::SetShadowDistance(dist > 0.0f ? dist : defShaderDistance);
}

// Brings the match protocol in line with the current state. Most cases send a status only if the
// match has already reached it, so a step that is still running is not reported as complete.
void GameManager::OnSynchMatchState() {
    IMatchProtocol* protocol = matchProtocol();
    auto send = [protocol](MatchStatus status) {
        if (protocol) protocol->OnSend_N_MATCH_STATUS(status);
    };
    // Without game info the status counts as Init, which matches none of the conditions below, so
    // those cases send nothing.
    const MatchStatus status = gameInfo_ ? gameInfo_->matchStatus : MatchStatus::Init;
    switch (GetGameState()) {
        case GameStateType::None: {
            // One side being disconnected is enough for the status to go out; the forced change to
            // Wait follows either way.
            const bool disconnected = (homeTeam_ && homeTeam_->matchPlayerState == MatchPlayerStatus::Disconnect) ||
                                      (awayTeam_ && awayTeam_->matchPlayerState == MatchPlayerStatus::Disconnect);
            if (disconnected) send(MatchStatus::InPlayEnd);
            SetGameState(GameStateType::Wait, true);
            break;
        }
        case GameStateType::Wait: send(MatchStatus::InPlayEnd); break;
        case GameStateType::PitcherAdmission:
            if (status == MatchStatus::IntroComplete) send(MatchStatus::IntroComplete);
            break;
        case GameStateType::BatterAdmission:
        case GameStateType::PlayerCompare:
            if (status == MatchStatus::BatterAdmissionComplete) send(MatchStatus::BatterAdmissionComplete);
            break;
        // Enters the same state again by force, so that its enter step runs anew.
        case GameStateType::Ready2Hit: SetGameState(GameStateType::Ready2Hit, true); break;
        case GameStateType::ThrowWait:
            if (protocol) {
                // Both sides are reported ready, pitcher first, whatever the stored status says.
                protocol->OnSend_N_MATCH_PREPARE2THROW_PITCHER_COMPLETE();
                protocol->OnSend_N_MATCH_PREPARE2THROW_BATTER_COMPLETE();
            }
            break;
        case GameStateType::Throw:
            if (gameInfo_) gameInfo_->SetAttackThrowEnd(true);
            break;
        case GameStateType::ThrowEnd:
        case GameStateType::ControlEnd:
        case GameStateType::HomeRun:
            if (status == MatchStatus::InPlayEnd) send(MatchStatus::InPlayEnd);
            break;
        case GameStateType::TurnEnd:
            if (status == MatchStatus::TurnEndComplete) send(MatchStatus::TurnEndComplete);
            break;
        case GameStateType::Score:
            if (status == MatchStatus::ScoreComplete) send(MatchStatus::ScoreComplete);
            break;
        case GameStateType::ChangeInningEnd: send(MatchStatus::ChangeInningComplete); break;
        case GameStateType::ChangePlayer:
            if (status == MatchStatus::ChangePlayerComplete) send(MatchStatus::ChangePlayerComplete);
            break;
        case GameStateType::Pause:
            // Only a pause that is not the user's own is answered.
            if (protocol && gameInfo_ && !gameInfo_->isMyPause && awayTeam_)
                protocol->OnSend_N_MATCH_PAUSE(false, awayTeam_->isMyTeam(), 0);
            break;
        default: break;
    }
}

// Apart from the three functions that look things up when called, the links hold borrowed
// pointers. The recorder must therefore be freed before the situations, the keeper and the play
// pattern, as Destroy() does.
RecordLinks GameManager::MakeRecordLinks() {
    RecordLinks links;
    links.gameSituation = gameSituation_.get();
    links.sendSituation = sendSituation_.get();
    links.gameKeeper = gameKeeper_.get();
    // The manager owns the pattern; the links only point at it.
    links.userPlayPattern = std::shared_ptr<UserPlayPattern>(std::shared_ptr<UserPlayPattern>(), userPlayPattern_.get());
    links.isNetworkGame = [this] { return isNetworkGame(); };
    links.getPlayer = [](Vesk::Mechanism::E_PLAYER_POSITION role) { return Instance::GetPlayer(role); };
    links.useStaminaTotal = [](const Player& p) { return p.useStaminaTotal; };
    links.pitchCount = [](const Player& p) { return p.pitchCount; };
    return links;
}

// Works in two passes: first the parts run their own clean-up while the others still exist, then
// they are freed one by one. When adding a part, put its reset ahead of whatever it points at.
void GameManager::Destroy() {
    if (awayTeam_) awayTeam_->Destroy();
    if (homeTeam_) homeTeam_->Destroy();
    if (rescCaching_) rescCaching_->Destroy();
    if (stadiumMgr_) stadiumMgr_->Destory();
    if (playerMgr_) playerMgr_->Destroy();
    if (gameKeeper_) gameKeeper_->Clear();
    if (gameSituation_) gameSituation_->Destroy();
    if (sendSituation_) sendSituation_->Destroy();
    if (gameRecorder_) gameRecorder_->Destroy();
    if (!simulator_) GameCamera::Inst().Destroy();
    if (gameSound_) gameSound_->Release();
    // The mechanism lets go of the actions here, before they are freed below, so it cannot call
    // into freed objects.
    if (auto* callbacks = Vesk::Mechanism::Instance::CALLBACK_MANAGER()) {
        callbacks->SetAction(nullptr);
        callbacks->SetSender(nullptr);
        callbacks->SetSoundPlayAction(nullptr);
    }
    // Holds a reference to the sound, so it goes before gameSound_.
    soundAction_.reset();
    actState_ = parts_.actState;
    // The module is freed, not destroyed: its Destroy hook is for a switch to another module.
    if (gameModule_) gameModule_->Release();
    gameModule_.reset();
    gameState_.reset();
    gameModuleUI_.reset();
    gameInterface_.reset();
    // The teams outlive the act that keeps their changes.
    if (awayTeam_) awayTeam_->changeLog(nullptr);
    if (homeTeam_) homeTeam_->changeLog(nullptr);
    gameAct_.reset();
    gameSound_.reset();
    gameRecorder_.reset();
    gameSituation_.reset();
    sendSituation_.reset();
    gameKeeper_.reset();
    // The manager goes first because it points at the link.
    skillMgr_.reset();
    skillLink_.reset();
    gameForce_.reset();
    gameJumper_.reset();
    rescCaching_.reset();
    gameMission_ = nullptr;
    userPlayPattern_.reset();
    ballMgr_ = nullptr;
    playerMgr_.reset();
    coachMgr_.reset();
    stadiumMgr_.reset();
    gameDirection_.reset();
    // The teams go late, after the modules, the act and the recorder that work with them.
    homeTeam_.reset();
    awayTeam_.reset();
    gameAction_.reset();
    gameInfo_.reset();
    GameCamera::onShadowDistance = nullptr;
    if (Module::gameMgr == this) Module::gameMgr = nullptr;
    // Comes last, since the clean-up above still reaches the callback manager through the
    // mechanism.
    Vesk::Mechanism::Instance::Destroy();
}

// The camera is a shared instance and this is never null, not even in a simulated match, so the
// pointer does not tell whether the match is shown.
GameCamera* GameManager::gameCamera() const { return &GameCamera::Inst(); }

// The home team bats in the bottom half; any other inning type counts as the away team's turn.
// Null while there is no game info, and defenseTeam() mirrors this.
Team* GameManager::attackTeam() const {
    if (!gameInfo_) return nullptr;
    return gameInfo_->inningType() == InningType::Bottom ? homeTeam_.get() : awayTeam_.get();
}

Team* GameManager::defenseTeam() const {
    if (!gameInfo_) return nullptr;
    return gameInfo_->inningType() == InningType::Bottom ? awayTeam_.get() : homeTeam_.get();
}

IMatchProtocol* GameManager::matchProtocol() const { return Instance::matchProtocol(); }

GameStateType GameManager::GetGameState() const { return gameState_ ? gameState_->state() : GameStateType::None; }

GameStateType GameManager::GetNextGameState() const {
    return gameState_ ? gameState_->nextState() : GameStateType::None;
}

// Max stands for no module, so the three tests below are all false before the module is built and
// after it is freed.
PlayModuleType GameManager::curModuleType() const {
    return gameModule_ ? gameModule_->moduleType() : PlayModuleType::Max;
}

bool GameManager::isNetworkGame() const {
    const PlayModuleType type = curModuleType();
    return type == PlayModuleType::NetPlay || type == PlayModuleType::NetView;
}

// A CampaignSingleView match is neither manual nor a view game by these two tests, so one is not
// the opposite of the other.
bool GameManager::isManualGame() const {
    const PlayModuleType type = curModuleType();
    return type == PlayModuleType::SinglePlay || type == PlayModuleType::NetPlay;
}

bool GameManager::isViewGame() const {
    const PlayModuleType type = curModuleType();
    return type == PlayModuleType::SingleView || type == PlayModuleType::NetView;
}

bool GameManager::isAllStar() const { return gameInfo_ && gameInfo_->isAllStar; }
bool GameManager::isWithDH() const { return gameInfo_ && gameInfo_->isWithDH; }
bool GameManager::isTieBreaking() const { return gameInfo_ && gameInfo_->isTieBreaking; }

// The pause flag is ignored in a network match, which keeps running even when the flag is set.
bool GameManager::pause() const { return !isNetworkGame() && gameInfo_ && gameInfo_->pause; }

}  // namespace Match
