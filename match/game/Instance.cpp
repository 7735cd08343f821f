/*
 * Gives the match code one static entry point to the running match, kept in a single
 * function-local store of manager, set-up data, protocol and resource loader. Initialize fills
 * that store, LoadMatch01 brings up the play module, the per-frame calls drive the manager once
 * loading is over, and Destroy empties the store again. The nested groups of getters read through
 * the manager to the match state, the batting act, the ball, the camera or the stadium. When a
 * link in that chain is null they return a fixed default, so callers may ask before a match starts
 * or after it ends.
 */
#include "match/hub/Instance.h"

#include "match/acts/Batting.h"
#include "match/acts/GameAct.h"
#include "match/camera/GameCamera.h"
#include "match/data/GameScoreboard.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameModule.h"
#include "match/hub/GameManager.h"
#include "match/hub/IMatchProtocol.h"
#include "match/presentation/stadium/StadiumManager.h"
#include "match/setup/DataManager.h"
#include "match/setup/GameLoader.h"
#include "match/setup/RescLoader.h"
#include "match/state/GameInfo.h"
#include "mechanism/ball/BallManager.h"
#include "mechanism/ball/BallPhysics.h"
#include "mechanism/ball/Spline.h"
#include "mechanism/hub/Instance.h"
#include "tables/rules/GameConfigTBL.h"
#include "tables/rules/GlobalConstTBL.h"

namespace Match {

namespace {

// Smart pointers mark what the store owns or shares. The factory is the one member Destroy leaves
// alone, so a factory set once serves later matches too.
struct Statics {
    // Not owned: whoever passes the data in must keep it alive until Destroy or the setter
    // replaces the pointer.
    DataManager* dataMgr = nullptr;
    std::unique_ptr<GameManager> gameMgr;
    std::unique_ptr<IMatchProtocol> matchProtocol;
    std::shared_ptr<RescLoader> rescLoader;
    Instance::ProtocolFactory protocolFactory;
};

// Built on first call, so the store is ready even when another file's static initializer is the
// first to use it.
Statics& S() {
    static Statics statics;
    return statics;
}

// The ball manager belongs to the mechanism layer and is looked up afresh on every call, so no
// pointer to it is kept here.
Vesk::Mechanism::BallManager* BallMgr() { return Vesk::Mechanism::BallManager::Current(); }

// Walks manager, act, batting and stops at the first null, which lets the indicator and prediction
// accessors test one pointer instead of three.
GameAct::Batting* Batting() {
    GameManager* mgr = Instance::gameMgr();
    GameAct* act = mgr ? mgr->gameAct() : nullptr;
    return act ? act->batting() : nullptr;
}

}  // namespace

// Initialize reads the factory once, so one set after that call has no effect until the next
// Initialize.
void Instance::SetProtocolFactory(ProtocolFactory factory) { S().protocolFactory = std::move(factory); }

DataManager* Instance::dataMgr() { return S().dataMgr; }
void Instance::dataMgr(DataManager* data) { S().dataMgr = data; }
GameManager* Instance::gameMgr() { return S().gameMgr.get(); }
IMatchProtocol* Instance::matchProtocol() { return S().matchProtocol.get(); }
// The reference is to the store's own slot, which Destroy empties; a caller that needs the loader
// for longer must copy the shared_ptr.
const std::shared_ptr<RescLoader>& Instance::rescLoader() { return S().rescLoader; }
void Instance::rescLoader(std::shared_ptr<RescLoader> loader) { S().rescLoader = std::move(loader); }

GameInfo* Instance::gameInfo() { return gameMgr() ? gameMgr()->gameInfo() : nullptr; }
GameInterface* Instance::gameInterface() { return gameMgr() ? gameMgr()->gameInterface() : nullptr; }
// With no loader nothing counts as pending, so the frame calls are not held back.
bool Instance::isLoading() { return S().rescLoader && !S().rescLoader->isDone(); }
PlayModuleType Instance::playModuleType() { return gameMgr() ? gameMgr()->curModuleType() : PlayModuleType::Max; }
bool Instance::isNetworkGame() { return gameMgr() && gameMgr()->isNetworkGame(); }
GameScoreboard* Instance::gameScore() { return gameInfo() ? gameInfo()->gameScore() : nullptr; }
Team* Instance::attackTeam() { return gameMgr() ? gameMgr()->attackTeam() : nullptr; }
Team* Instance::defenseTeam() { return gameMgr() ? gameMgr()->defenseTeam() : nullptr; }
Team* Instance::awayTeam() { return gameMgr() ? gameMgr()->awayTeam() : nullptr; }
Team* Instance::homeTeam() { return gameMgr() ? gameMgr()->homeTeam() : nullptr; }

// The manager, protocol and loader are already in place when null data makes this return false, so
// a failed start still leaves a store for Destroy to clear.
bool Instance::Initialize(DataManager* data, std::shared_ptr<RescLoader> loader, bool simulator, MatchParts parts) {
    Statics& s = S();
    s.dataMgr = data;
    s.gameMgr = std::make_unique<GameManager>(std::move(parts));
    // The factory receives the raw manager pointer, so the manager has to be built first. Without
    // a factory the match simply has no protocol and matchProtocol() returns null.
    s.matchProtocol = s.protocolFactory ? s.protocolFactory(s.gameMgr.get()) : nullptr;
    // After this line a loader exists in either case: the caller's, or a new one when null was
    // passed.
    s.rescLoader = loader ? std::move(loader) : std::make_shared<RescLoader>();
    if (!data) return false;
    // Both tables get the match's level before the manager starts, so values looked up during its
    // Initialize already follow that level.
    GameConfigTBL::SetLevel(data->setInfo().gameLevel);
    GlobalConstTBL::SetLevel(data->setInfo().gameLevel);
    return s.gameMgr->Initialize(*data, simulator);
}

// False also when there is no loader, so the result alone does not tell a missing loader from one
// that returned false.
bool Instance::Loading() { return S().rescLoader ? S().rescLoader->Loading() : false; }

// Needs Initialize to have run, otherwise it returns at once and the factory is dropped. The order
// matters: UI factory, module change, main-client flag, then the loader's settings on the manager.
void Instance::LoadMatch01(ModuleUIFactory factory) {
    GameManager* mgr = gameMgr();
    if (!mgr) return;
    // Handed over before the module change below, so the factory is already in place if that
    // change builds the module's UI.
    if (IGameModuleUI* ui = mgr->gameModuleUI()) ui->SetModuleUIFactory(std::move(factory));
    if (DataManager* data = dataMgr()) ChangePlayModule(data->moduleType(), true);
    // A local game has no other side to lead it, so this client is marked as the main one exactly
    // when the manager reports a local game.
    if (GameInfo* info = mgr->gameInfo()) info->SetMainClient(mgr->isLocalGame());
    OnLinkProtocol();
    if (DataManager* data = dataMgr()) {
        // The cast gives null for an absent loader or one of another type, and the step is then
        // skipped; only a GameLoader can apply its match to the manager.
        if (auto* loader = dynamic_cast<GameLoader*>(data->gameLoader().get())) loader->ApplyMatchGame(mgr, false);
    }
}

void Instance::ChangePlayModule(PlayModuleType type, bool force) {
    if (GameManager* mgr = gameMgr()) mgr->ChangeModule(type, force);
}

void Instance::OnLinkProtocol() {}

// The manager's own Destroy runs while the store is still full, so teardown code can keep using
// these accessors. The reset then nulls the slot before the destructor runs, so code reached from
// the destructor gets null from gameMgr(). Calling this twice is harmless, as each step accepts an
// empty store.
void Instance::Destroy() {
    Statics& s = S();
    if (s.gameMgr) s.gameMgr->Destroy();
    s.gameMgr.reset();
    s.dataMgr = nullptr;
    s.matchProtocol.reset();
    s.rescLoader.reset();
}

// Held back while resources load, as are the late and fixed steps, so the manager does not tick
// with a loader still at work.
void Instance::Update() {
    if (gameMgr() && !isLoading()) gameMgr()->Update();
}

void Instance::LateUpdate() {
    if (gameMgr() && !isLoading()) gameMgr()->LateUpdate();
}

void Instance::FixedUpdate() {
    if (gameMgr() && !isLoading()) gameMgr()->FixedUpdate();
}

// A network match cannot be paused from one side with the back key, so there it goes to the exit
// path; other matches pause.
void Instance::OnBack() {
    GameInterface* ui = gameInterface();
    if (!ui) return;
    if (isNetworkGame()) ui->OnGameExit();
    else ui->OnGamePause();
}

// Without an interface the handler is discarded, not queued, and the token is a default one.
// Attach again once the match has its interface.
Engine::EventToken Instance::AttachDelegate(const std::string& key,
                                            std::function<void(const GameInterface::Args&)> handler) {
    GameInterface* ui = gameInterface();
    return ui ? ui->AttachDelegate(key, std::move(handler)) : Engine::EventToken{};
}

void Instance::PlaySound(int effectSoundType) {
    if (GameManager* mgr = gameMgr(); mgr && mgr->gameSound()) mgr->gameSound()->PlaySound(effectSoundType);
}

Player* Instance::GetPlayer(Vesk::Mechanism::E_PLAYER_POSITION role) {
    GameManager* mgr = gameMgr();
    return mgr && mgr->playerMgr() ? mgr->playerMgr()->GetPlayer(role) : nullptr;
}

void Instance::OnChangePlayer(const std::vector<ChangeData>& changes) {
    if (GameInterface* gi = gameInterface()) gi->OnChangePlayerComplete(changes);
}

void Instance::MatchFunc::OnStealThrow() {
    if (GameInterface* gi = gameInterface()) gi->OnStealThrow();
}

// Tells a real value from a default: a score of 0 may mean no runs or no match, and this call
// separates the two.
bool Instance::MatchInfo::isValid() { return gameInfo() != nullptr; }
GameMode Instance::MatchInfo::gameMode() { return dataMgr() ? dataMgr()->gameMode() : GameMode::Max; }
GameSubMode Instance::MatchInfo::gameSubMode() { return dataMgr() ? dataMgr()->gameSubMode() : GameSubMode::None; }
bool Instance::MatchInfo::isLocalGame() { return gameMgr() && gameMgr()->isLocalGame(); }
bool Instance::MatchInfo::isManualGame() { return gameMgr() && gameMgr()->isManualGame(); }
bool Instance::MatchInfo::isViewGame() { return gameMgr() && gameMgr()->isViewGame(); }
bool Instance::MatchInfo::isWithDH() { return gameMgr() && gameMgr()->isWithDH(); }
bool Instance::MatchInfo::isAllStar() { return gameMgr() && gameMgr()->isAllStar(); }
bool Instance::MatchInfo::isCatcherLead() { return gameMgr() && gameMgr()->isCatcherLead; }
bool Instance::MatchInfo::isAutoPredict() { return gameMgr() && gameMgr()->isAutoPredict; }
// The local option is masked in network matches, as is auto running below; catcher lead and auto
// predict pass through unmasked.
bool Instance::MatchInfo::isAutoDefense() { return gameMgr() && !gameMgr()->isNetworkGame() && gameMgr()->isAutoDefense; }
bool Instance::MatchInfo::isAutoRunning() { return gameMgr() && !gameMgr()->isNetworkGame() && gameMgr()->isAutoRunning; }
GameStateType Instance::MatchInfo::gameState() { return gameMgr() ? gameMgr()->GetGameState() : GameStateType::None; }
// Goes through the manager, not straight to the match state, with false as the second argument;
// without a manager the request is lost.
void Instance::MatchInfo::gameState(GameStateType state) {
    if (gameMgr()) gameMgr()->SetGameState(state, false);
}
GameSituation* Instance::MatchInfo::gameSituation() { return gameMgr() ? gameMgr()->gameSituation() : nullptr; }
int Instance::MatchInfo::inning() { return gameInfo() ? gameInfo()->inning() : 0; }
InningType Instance::MatchInfo::inningType() { return gameInfo() ? gameInfo()->inningType() : InningType::Top; }
int Instance::MatchInfo::inningLimit() { return gameInfo() ? gameInfo()->inningLimit() : 0; }
int Instance::MatchInfo::inningScore() { return gameInfo() ? gameInfo()->inningScore() : 0; }
int Instance::MatchInfo::strikeCount() { return gameInfo() ? gameInfo()->strikeCount() : 0; }
int Instance::MatchInfo::ballCount() { return gameInfo() ? gameInfo()->ballCount() : 0; }
int Instance::MatchInfo::outCount() { return gameInfo() ? gameInfo()->outCount() : 0; }
Engine::Vector2 Instance::MatchInfo::pitchPos() { return gameInfo() ? gameInfo()->pitchPos() : Engine::Vector2{}; }
float Instance::MatchInfo::ballReachTime() { return gameInfo() ? gameInfo()->ballReachTime() : 0.0f; }
Engine::Vector2 Instance::MatchInfo::pitchIndicatorPos() {
    return gameInfo() ? gameInfo()->pitchIndicatorPos() : Engine::Vector2{};
}
Engine::Vector2 Instance::MatchInfo::pitchIndicatorStartPos() {
    return gameInfo() ? gameInfo()->pitchIndicatorStartPos() : Engine::Vector2{};
}
BaseType Instance::MatchInfo::holdBase() { return gameInfo() ? gameInfo()->holdBase() : BaseType::None; }
bool Instance::MatchInfo::isPitchStart() { return gameInfo() && gameInfo()->isPitchStart(); }
bool Instance::MatchInfo::isSwing() { return gameInfo() && gameInfo()->isSwing(); }
bool Instance::MatchInfo::isHit() { return gameInfo() && gameInfo()->isHit(); }
bool Instance::MatchInfo::isBuntReady() { return gameInfo() && gameInfo()->isBuntReady(); }
Engine::Vector3 Instance::MatchInfo::hitPos() { return gameInfo() ? gameInfo()->hitPos() : Engine::Vector3::zero; }
float Instance::MatchInfo::LHValue() { return gameInfo() ? gameInfo()->LHValue() : 0.0f; }
float Instance::MatchInfo::LRValue() { return gameInfo() ? gameInfo()->LRValue() : 0.0f; }
float Instance::MatchInfo::hitForce() { return gameInfo() ? gameInfo()->hitForce() : 0.0f; }
float Instance::MatchInfo::impactDistance() { return gameInfo() ? gameInfo()->impactDistance() : 0.0f; }
bool Instance::MatchInfo::hitSlice() { return gameInfo() && gameInfo()->hitSlice(); }
float Instance::MatchInfo::sliceAngle() { return gameInfo() ? gameInfo()->sliceAngle() : 0.0f; }
float Instance::MatchInfo::slicePoint() { return gameInfo() ? gameInfo()->slicePoint() : 0.0f; }
// The fallback is -1, not 0, so no match is not mistaken for swing type 0.
int Instance::MatchInfo::swingType() { return gameInfo() ? gameInfo()->swingType() : -1; }
HitResult Instance::MatchInfo::hitResult() { return gameInfo() ? gameInfo()->hitResult() : HitResult::None; }
// The fallback here is an ordinary result, Strike, and VeryFast for the timing below, so check
// isValid() before acting on either.
TurnResult Instance::MatchInfo::turnResult() { return gameInfo() ? gameInfo()->turnResult() : TurnResult::Strike; }
SwingTiming Instance::MatchInfo::swingTiming() {
    return gameInfo() ? gameInfo()->swingTiming() : SwingTiming::VeryFast;
}
bool Instance::MatchInfo::isContactMiss() { return gameInfo() && gameInfo()->isContactMiss; }
float Instance::MatchInfo::playerStatusTime() { return gameInfo() ? gameInfo()->playerStatusTime : 0.0f; }
float Instance::MatchInfo::pitchAndStealTime() { return gameInfo() ? gameInfo()->pitchAndStealTime : 0.0f; }
float Instance::MatchInfo::changePlayerTime() { return gameInfo() ? gameInfo()->changePlayerTime : 0.0f; }
float Instance::MatchInfo::hrModeStartTime() { return gameInfo() ? gameInfo()->hrModeStartTime : 0.0f; }
int Instance::MatchInfo::remainHoldCount() { return gameInfo() ? gameInfo()->remainHoldCount() : 0; }
bool Instance::MatchInfo::isMyPause() { return gameInfo() && gameInfo()->isMyPause; }
bool Instance::MatchInfo::isOtherPause() { return gameInfo() && gameInfo()->isOtherPause; }
bool Instance::MatchInfo::isSteal() { return gameInfo() && gameInfo()->isSteal(); }
// The number names the base the runner leaves: 1B reads the steal from first to second, and 3B the
// steal from third to home.
bool Instance::MatchInfo::isSteal1B() { return gameInfo() && gameInfo()->steal1Bto2B(); }
bool Instance::MatchInfo::isSteal2B() { return gameInfo() && gameInfo()->steal2Bto3B(); }
bool Instance::MatchInfo::isSteal3B() { return gameInfo() && gameInfo()->steal3BtoHB(); }
bool Instance::MatchInfo::isOverLead1B() { return gameInfo() && gameInfo()->isOverLead1B(); }
bool Instance::MatchInfo::isOverLead2B() { return gameInfo() && gameInfo()->isOverLead2B(); }
bool Instance::MatchInfo::isOverLead3B() { return gameInfo() && gameInfo()->isOverLead3B(); }
// A reference is returned, so the fallback must outlive the call; the static empty list does.
const std::vector<PitchingData>& Instance::MatchInfo::listPitching() {
    static const std::vector<PitchingData> none;
    return gameInfo() ? gameInfo()->listPitching() : none;
}
bool Instance::MatchInfo::pause() { return gameInfo() && gameInfo()->pause; }
// The setter asks the interface to pause and does not write the flag the getter reads, so the
// getter changes only when the match state does.
void Instance::MatchInfo::pause(bool value) {
    if (GameInterface* ui = gameInterface()) ui->OnPause(value);
}
MatchStatus Instance::MatchInfo::matchStatus() { return gameInfo() ? gameInfo()->matchStatus : MatchStatus::Init; }
bool Instance::MatchInfo::mainClient() { return gameInfo() && gameInfo()->mainClient(); }
Engine::Vector2 Instance::MatchInfo::hitIndicatorPos() {
    return Batting() ? Batting()->hitIndicatorPos : Engine::Vector2{};
}
// Reads take the batting field directly, but writes go through its setter, so anything that setter
// does besides storing is kept. The prediction position works the same way.
void Instance::MatchInfo::hitIndicatorPos(Engine::Vector2 pos) {
    if (GameAct::Batting* batting = Batting()) batting->SetHitIndicatorPos(pos.x, pos.y);
}
Engine::Vector2 Instance::MatchInfo::autoTrackingPos() {
    return Batting() ? Batting()->autoTrackingPos : Engine::Vector2{};
}
Engine::Vector2 Instance::MatchInfo::predictionPos() {
    return Batting() ? Batting()->predictionPos : Engine::Vector2{};
}
void Instance::MatchInfo::predictionPos(Engine::Vector2 pos) {
    if (GameAct::Batting* batting = Batting()) batting->SetPredictionPos(pos.x, pos.y);
}
float Instance::MatchInfo::predictionBoxSize() { return Batting() ? Batting()->predictionSize : 0.0f; }
bool Instance::MatchInfo::isPredictionHit() { return Batting() && Batting()->isPredictionHit; }
int Instance::MatchInfo::awayScore() { return gameInfo() ? gameInfo()->awayScore() : 0; }
int Instance::MatchInfo::homeScore() { return gameInfo() ? gameInfo()->homeScore() : 0; }

// The ball is reported only while a match manager exists, even if the mechanism layer still holds
// a ball manager. The other ball getters apply the same test.
int Instance::Ball::ballType() {
    Vesk::Mechanism::BallManager* ball = gameMgr() ? BallMgr() : nullptr;
    return ball ? ball->ballType() : static_cast<int>(BallType::None);
}
Engine::Vector3 Instance::Ball::position() {
    Vesk::Mechanism::BallManager* ball = gameMgr() ? BallMgr() : nullptr;
    return ball ? ball->GetBallPos() : Engine::Vector3::zero;
}
Engine::Vector2 Instance::Ball::zeroPosition() {
    Vesk::Mechanism::BallManager* ball = gameMgr() ? BallMgr() : nullptr;
    return ball ? ball->splineZeroPos() : Engine::Vector2{};
}
// The spline is a separate object that may be absent while the ball manager exists, hence the
// second check; the physics object below is treated alike.
Engine::Vector3 Instance::Ball::FindPosition(float ratio) {
    Vesk::Mechanism::BallManager* ball = gameMgr() ? BallMgr() : nullptr;
    return ball && ball->splineBall() ? ball->splineBall()->FindPosition(ratio) : Engine::Vector3::zero;
}
Engine::Vector3 Instance::Ball::GetImpactPosition(int index) {
    Vesk::Mechanism::BallManager* ball = gameMgr() ? BallMgr() : nullptr;
    return ball && ball->ballPhysics() ? ball->ballPhysics()->GetImpactPosition(index) : Engine::Vector3::zero;
}

// The camera singleton is not touched without a manager, since the test comes before Inst().
int Instance::Camera::curViewCameraNo() { return gameMgr() ? GameCamera::Inst().curViewCameraNO() : 0; }
bool Instance::Camera::isActiveName() { return gameMgr() && GameCamera::Inst().isActiveName(); }

// The two getters below dereference the stadium manager on the strength of this check, so it must
// keep testing both pointers.
bool Instance::StadiumInfo::isValid() { return gameMgr() && gameMgr()->stadiumMgr(); }
Engine::GameObject* Instance::StadiumInfo::goStadium() {
    return isValid() ? gameMgr()->stadiumMgr()->stadiumObject() : nullptr;
}
const StadiumData* Instance::StadiumInfo::data() { return isValid() ? gameMgr()->stadiumMgr()->stadiumData() : nullptr; }

}  // namespace Match
