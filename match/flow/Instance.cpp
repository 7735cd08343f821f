/*
 * Holds the objects of the one running match and answers static queries about it, falling back to
 * neutral values when no match exists. Initialize builds the manager, the protocol and the loader,
 * LoadMatch01 then enters the first play module, and Destroy takes everything down again. Between
 * them the three update calls reach the manager only once the loader is done. The getters chain
 * through gameMgr() and gameInfo(), so a missing link anywhere yields the default instead of a
 * crash.
 */
#include "match/flow/Instance.h"

#include "match/camera/GameCamera.h"
#include "match/data/GameScoreboard.h"
#include "match/flow/GameModule.h"
#include "match/flow/IMatchProtocol.h"
#include "match/game/GameManager.h"
#include "match/presentation/StadiumManager.h"
#include "match/setup/DataManager.h"
#include "match/setup/RescLoader.h"
#include "match/state/GameInfo.h"
#include "mechanism/ball/BallManager.h"
#include "mechanism/ball/BallPhysics.h"
#include "mechanism/ball/Spline.h"
#include "mechanism/hub/Instance.h"
#include "tables/GameConfigTBL.h"
#include "tables/GlobalConstTBL.h"

namespace Match {

namespace {

// The match's shared state. dataMgr is only borrowed from the caller, while the manager and
// protocol are owned here and the loader is shared. The protocol factory belongs to no single
// match and stays set across Destroy.
struct Statics {
    DataManager* dataMgr = nullptr;
    std::unique_ptr<GameManager> gameMgr;
    std::unique_ptr<IMatchProtocol> matchProtocol;
    std::shared_ptr<RescLoader> rescLoader;
    Instance::ProtocolFactory protocolFactory;
};

// Built on the first call, so a caller that registers a protocol factory during static
// initialization still finds it constructed.
Statics& S() {
    static Statics statics;
    return statics;
}

// Null when the hub has no ball manager or one of another type; the Ball queries below test for
// that.
Vesk::Mechanism::BallManager* BallMgr() { return dynamic_cast<Vesk::Mechanism::BallManager*>(Vesk::Mechanism::Instance::BALL_MANAGER()); }

}  // namespace

// Initialize reads the factory once, so it has to be set before; setting it later affects only the
// next match.
void Instance::SetProtocolFactory(ProtocolFactory factory) { S().protocolFactory = std::move(factory); }

DataManager* Instance::dataMgr() { return S().dataMgr; }
// Stores the pointer without taking ownership; the data must outlive its use here or be cleared by
// Destroy.
void Instance::dataMgr(DataManager* data) { S().dataMgr = data; }
GameManager* Instance::gameMgr() { return S().gameMgr.get(); }
IMatchProtocol* Instance::matchProtocol() { return S().matchProtocol.get(); }
const std::shared_ptr<RescLoader>& Instance::rescLoader() { return S().rescLoader; }
void Instance::rescLoader(std::shared_ptr<RescLoader> loader) { S().rescLoader = std::move(loader); }

GameInfo* Instance::gameInfo() { return gameMgr() ? gameMgr()->gameInfo() : nullptr; }
GameInterface* Instance::gameInterface() { return gameMgr() ? gameMgr()->gameInterface() : nullptr; }
// Having no loader counts as not loading, so a missing loader does not hold back the updates.
bool Instance::isLoading() { return S().rescLoader && !S().rescLoader->isDone(); }
PlayModuleType Instance::playModuleType() { return gameMgr() ? gameMgr()->curModuleType() : PlayModuleType::Max; }
bool Instance::isNetworkGame() { return gameMgr() && gameMgr()->isNetworkGame(); }
GameScoreboard* Instance::gameScore() { return gameInfo() ? gameInfo()->gameScore() : nullptr; }
Team* Instance::attackTeam() { return gameMgr() ? gameMgr()->attackTeam() : nullptr; }
Team* Instance::defenseTeam() { return gameMgr() ? gameMgr()->defenseTeam() : nullptr; }
Team* Instance::awayTeam() { return gameMgr() ? gameMgr()->awayTeam() : nullptr; }
Team* Instance::homeTeam() { return gameMgr() ? gameMgr()->homeTeam() : nullptr; }

// Replaces the manager, protocol and loader even when data is null, in which case it returns false
// with a manager that was never initialized. Otherwise the result is the manager's own.
bool Instance::Initialize(DataManager* data, std::shared_ptr<RescLoader> loader, bool simulator) {
    Statics& s = S();
    s.dataMgr = data;
    s.gameMgr = std::make_unique<GameManager>();
    // The factory gets a manager that exists but is not initialized yet, so it may keep the
    // pointer but should not query match state through it. Without a factory the protocol stays
    // null.
    s.matchProtocol = s.protocolFactory ? s.protocolFactory(s.gameMgr.get()) : nullptr;
    s.rescLoader = loader ? std::move(loader) : std::make_shared<RescLoader>();
    if (!data) return false;
    // Both tables are switched to this match's level before the manager initializes, so values it
    // reads from them during setup belong to the right level.
    GameConfigTBL::SetLevel(data->setInfo().gameLevel);
    GlobalConstTBL::SetLevel(data->setInfo().gameLevel);
    return s.gameMgr->Initialize(*data, simulator);
}

bool Instance::Loading() { return S().rescLoader ? S().rescLoader->Loading() : false; }

// Call after Initialize; without a manager it does nothing and the factory is dropped.
void Instance::LoadMatch01(ModuleUIFactory factory) {
    GameManager* mgr = gameMgr();
    if (!mgr) return;
    // The UI factory has to be in place before the module change below, so that the first module
    // entered can already have its UI made by it.
    if (IGameModuleUI* ui = mgr->gameModuleUI()) ui->SetModuleUIFactory(std::move(factory));
    if (DataManager* data = dataMgr()) ChangePlayModule(data->moduleType(), true);
    if (GameInfo* info = mgr->gameInfo()) info->SetMainClient(mgr->isLocalGame());
    OnLinkProtocol();
}

void Instance::ChangePlayModule(PlayModuleType type, bool force) {
    if (GameManager* mgr = gameMgr()) mgr->ChangeModule(type, force);
}

void Instance::OnLinkProtocol() {}

// Can be called with no match running, since each step accepts null. The protocol factory is kept
// for the next Initialize.
void Instance::Destroy() {
    Statics& s = S();
    // The manager's own teardown runs while data, protocol and loader are still reachable through
    // the getters. The protocol is released after the manager, so its destructor must not use the
    // manager.
    if (s.gameMgr) s.gameMgr->Destroy();
    s.gameMgr.reset();
    s.dataMgr = nullptr;
    s.matchProtocol.reset();
    s.rescLoader.reset();
}

// Skipped while resources load, as are LateUpdate and FixedUpdate, so the manager never steps a
// match whose loader is unfinished.
void Instance::Update() {
    if (gameMgr() && !isLoading()) gameMgr()->Update();
}

void Instance::LateUpdate() {
    if (gameMgr() && !isLoading()) gameMgr()->LateUpdate();
}

void Instance::FixedUpdate() {
    if (gameMgr() && !isLoading()) gameMgr()->FixedUpdate();
}

// The back key leads to the exit path in a network game and to the pause path in any other;
// without an interface it is ignored.
void Instance::OnBack() {
    GameInterface* ui = gameInterface();
    if (!ui) return;
    if (isNetworkGame()) ui->OnGameExit();
    else ui->OnGamePause();
}

// With no interface the handler is discarded and an empty token comes back, so attach only once
// the match has been initialized.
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

// Tells real values from defaults: without game info inning() gives 0, inningType() gives Top and
// the scores give 0, and the last two are also ordinary values in a match.
bool Instance::MatchInfo::isValid() { return gameInfo() != nullptr; }
// The mode and submode come from the data manager, so they can be read as soon as data is set,
// even before a game manager exists.
GameMode Instance::MatchInfo::gameMode() { return dataMgr() ? dataMgr()->gameMode() : GameMode::Max; }
GameSubMode Instance::MatchInfo::gameSubMode() { return dataMgr() ? dataMgr()->gameSubMode() : GameSubMode::None; }
bool Instance::MatchInfo::isLocalGame() { return gameMgr() && gameMgr()->isLocalGame(); }
bool Instance::MatchInfo::isManualGame() { return gameMgr() && gameMgr()->isManualGame(); }
bool Instance::MatchInfo::isViewGame() { return gameMgr() && gameMgr()->isViewGame(); }
bool Instance::MatchInfo::isWithDH() { return gameMgr() && gameMgr()->isWithDH(); }
bool Instance::MatchInfo::isAllStar() { return gameMgr() && gameMgr()->isAllStar(); }
bool Instance::MatchInfo::isCatcherLead() { return gameMgr() && gameMgr()->isCatcherLead; }
bool Instance::MatchInfo::isAutoPredict() { return gameMgr() && gameMgr()->isAutoPredict; }
// Automatic defense and running read as off in a network game whatever the manager's flags say,
// unlike isCatcherLead and isAutoPredict, which pass the flag through.
bool Instance::MatchInfo::isAutoDefense() { return gameMgr() && !gameMgr()->isNetworkGame() && gameMgr()->isAutoDefense; }
bool Instance::MatchInfo::isAutoRunning() { return gameMgr() && !gameMgr()->isNetworkGame() && gameMgr()->isAutoRunning; }
GameStateType Instance::MatchInfo::gameState() { return gameMgr() ? gameMgr()->GetGameState() : GameStateType::None; }
void Instance::MatchInfo::gameState(GameStateType state) {
    if (gameMgr()) gameMgr()->SetGameState(state, false);
}
int Instance::MatchInfo::inning() { return gameInfo() ? gameInfo()->inning() : 0; }
InningType Instance::MatchInfo::inningType() { return gameInfo() ? gameInfo()->inningType() : InningType::Top; }
int Instance::MatchInfo::inningLimit() { return gameInfo() ? gameInfo()->inningLimit() : 0; }
int Instance::MatchInfo::inningScore() { return gameInfo() ? gameInfo()->inningScore() : 0; }
int Instance::MatchInfo::strikeCount() { return gameInfo() ? gameInfo()->strikeCount() : 0; }
int Instance::MatchInfo::ballCount() { return gameInfo() ? gameInfo()->ballCount() : 0; }
int Instance::MatchInfo::outCount() { return gameInfo() ? gameInfo()->outCount() : 0; }
HitResult Instance::MatchInfo::hitResult() { return gameInfo() ? gameInfo()->hitResult() : HitResult::None; }
bool Instance::MatchInfo::pause() { return gameInfo() && gameInfo()->pause; }
// The getter reads the flag in the game info, but a change goes through the interface's OnPause
// and does not write that flag here.
void Instance::MatchInfo::pause(bool value) {
    if (GameInterface* ui = gameInterface()) ui->OnPause(value);
}
MatchStatus Instance::MatchInfo::matchStatus() { return gameInfo() ? gameInfo()->matchStatus : MatchStatus::Init; }
int Instance::MatchInfo::awayScore() { return gameInfo() ? gameInfo()->awayScore() : 0; }
int Instance::MatchInfo::homeScore() { return gameInfo() ? gameInfo()->homeScore() : 0; }

// The match is checked before the hub, so a ball manager that exists while no match runs still
// reads as no ball. The other Ball queries keep the same order.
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
// Zero also when the ball has no spline, so a zero vector does not prove that the ball is at the
// origin.
Engine::Vector3 Instance::Ball::FindPosition(float ratio) {
    Vesk::Mechanism::BallManager* ball = gameMgr() ? BallMgr() : nullptr;
    return ball && ball->splineBall() ? ball->splineBall()->FindPosition(ratio) : Engine::Vector3::zero;
}
Engine::Vector3 Instance::Ball::GetImpactPosition(int index) {
    Vesk::Mechanism::BallManager* ball = gameMgr() ? BallMgr() : nullptr;
    return ball && ball->ballPhysics() ? ball->ballPhysics()->GetImpactPosition(index) : Engine::Vector3::zero;
}

// The camera singleton is touched only while a match exists.
int Instance::Camera::curViewCameraNo() { return gameMgr() ? GameCamera::Inst().curViewCameraNO() : 0; }
bool Instance::Camera::isActiveName() { return gameMgr() && GameCamera::Inst().isActiveName(); }

// Guards the two stadium getters below, which dereference the stadium manager without a further
// check.
bool Instance::StadiumInfo::isValid() { return gameMgr() && gameMgr()->stadiumMgr(); }
Engine::GameObject* Instance::StadiumInfo::goStadium() {
    return isValid() ? gameMgr()->stadiumMgr()->stadiumObject() : nullptr;
}
const StadiumData* Instance::StadiumInfo::data() { return isValid() ? gameMgr()->stadiumMgr()->stadiumData() : nullptr; }

}  // namespace Match
