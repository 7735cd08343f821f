/*
 * Runs a match scene from loading to teardown. Start saves the sleep setting, then Initialize
 * makes the load state, the protocol, the overlay screen and the match callbacks. While loadScene_
 * is set, Update drives that state alone and the late and fixed steps do nothing; once
 * OnLoadFinish clears it, the frame calls go to Match::Instance. LoadStadiumAsync spreads over
 * many frames and writes its progress into the match's RescLoader. Exceptions out of the start and
 * the frame calls end in AppCrash::CrashProcess.
 */
#include "boot/scenes/GamePlayScene.h"

#include "base/FPSDisplay.h"
#include "base/Format.h"
#include "base/MsgID.h"
#include "base/settings/AppConfig.h"
#include "base/settings/GameSetting.h"
#include "boot/scenes/GameData.h"
#include "boot/scenes/GameLoadScene.h"
#include "core/app/AppCrash.h"
#include "core/app/AppData.h"
#include "core/assets/AssetLoader.h"
#include "core/flow/AppScene.h"
#include "core/flow/SubSceneFrame.h"
#include "core/sound/AppSound.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/UnusedAssets.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/task/Wait.h"
#include "engine/ui/Camera.h"
#include "match/flow/GameInterface.h"
#include "match/hub/ChangeData.h"
#include "match/hub/Instance.h"
#include "match/setup/DataManager.h"
#include "match/setup/RescLoader.h"
#include "tables/GameGlobal.h"
#include "tables/texts/AppString.h"
#include "ui/framework/MainUI.h"
#include "ui/lobby/MainTopUI.h"
#include "ui/match/GamePlaySceneUI.h"
#include "ui/message/AlarmBoxUI.h"
#include "ui/message/MessageBoxUI.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

// The empty body binds no field by name, so outside, matchParts and matchData have to be set from
// code before Start runs.
VESK_COMPONENT(GamePlayScene, "GamePlayScene", Engine::MonoBehaviour) {}

namespace {

// A match of the campaign returns to its stage list.
constexpr int CampaignStageSubScene = static_cast<int>(CampaignSubSceneType::Stage);

void LogUnset(const char* part) {
    Engine::Debug::LogError(Text::Format("[GamePlayScene] outside.{0} is not set", part));
}

// An empty std::function would throw when called, so it is tested first and a missing part costs
// only its own step.
void Call(const std::function<void()>& part, const char* name) {
    if (part) part();
    else LogUnset(name);
}

}  // namespace

// Passes on whichever button was chosen, as an int; the receiver has to compare it with MsgID::Ok
// itself, as the answer in OnGameExit does.
void GamePlayScene::ConfirmExitWithBox(std::function<void(int)> answer) {
    MessageBoxUI::Open(MsgType::OkCancel, [answer](MsgID id) { answer(static_cast<int>(id)); }, "Really?", "GameExit");
}

void GamePlayScene::BootAppData() {
    AppString::Initialize();
    AppData::Initialize();
    MainUI::SettingUI();
}

// Constructor and destructor are defined here because the header only forward-declares
// GameLoadScene, and the unique_ptr to it needs the full type to delete it.
GamePlayScene::GamePlayScene() = default;
GamePlayScene::~GamePlayScene() = default;

// The match accessors ask the facade and not matchData or playedData_, so they give what
// Match::Instance holds at the moment of the call.
Match::DataManager* GamePlayScene::dataMgr() const { return Match::Instance::dataMgr(); }
Match::GameManager* GamePlayScene::gameMgr() const { return Match::Instance::gameMgr(); }
GamePlaySceneUI* GamePlayScene::sceneUI() const { return mSceneUI_.get(); }

void GamePlayScene::Start() {
    try {
        AppScene::Push(this);
        // Read before it is overwritten on the next line; OnDestroy puts this value back.
        systemSleep_ = Engine::Screen::sleepTimeout();
        Engine::Screen::SetSleepTimeout(Engine::SleepTimeout::NeverSleep);
        GameSetting::ApplyQualitySetting(true);
        Initialize();
    } catch (...) {
        AppCrash::CrashProcess(std::current_exception());
    }
}

// The load state is made before the screen and the protocol, so loadScene_ is already set when the
// frame calls begin and they go to loading instead of the match. The protocol and the screen may
// both be missing and are tested before use.
bool GamePlayScene::Initialize() {
    try {
        if (!AppData::isValid()) {
            // Started without the login flow: the edition first, then the app's data.
            AppConfig::Setting();
            Call(outside.bootAppData, "bootAppData");
        }
        loadScene_ = std::make_unique<GameLoadScene>(this);
        loadScene_->Enter();
        MessageBoxUI::Close(false);
        MainTopUI::Hide();
        GameGlobal::Inst().swingHitTiming = 0.055f;
        GameGlobal::Inst().buntHitTiming = 0.17f;
        if (outside.makeProtocol) sceneProtocol_ = outside.makeProtocol();
        else LogUnset("makeProtocol");
        if (sceneProtocol_) sceneProtocol_->Initialize(*this);
        mSceneUI_ = MainUI::ActiveUI<GamePlaySceneUI>(eUIRootType::Overlay, UI::GamePlayScene,
                                                      UIResc("GamePlay", "GamePlaySceneUI"), 1, true, false);
        if (GamePlaySceneUI* ui = mSceneUI_.get()) {
            ui->Init();
            ui->Watch(matchParts.watcher);
        }
        if (AlarmBoxUI::isInviting()) AlarmBoxUI::Close(false);
        // The callbacks hold a bare this, so none may run once the object is gone. Their tokens
        // are kept in handlers_, a member that goes with the scene.
        handlers_.push_back(Match::Instance::AttachDelegate(
            "OnPlayerChange", [this](const Match::GameInterface::Args& a) { OnPlayerChange(a); }));
        handlers_.push_back(
            Match::Instance::AttachDelegate("OnGameEnd", [this](const Match::GameInterface::Args& a) { OnGameEnd(a); }));
        handlers_.push_back(
            Match::Instance::AttachDelegate("OnGameExit", [this](const Match::GameInterface::Args& a) { OnGameExit(a); }));
        MainUI::ApplyCameraClear(Engine::CameraClearFlags::Depth);
        FPSDisplay::isMatch = true;
    } catch (...) {
        AppCrash::CrashProcess(std::current_exception());
    }
    return true;
}

void GamePlayScene::Update() {
    try {
        if (loadScene_) {
            loadScene_->Execute();
            // OnLoadFinish can clear loadScene_ while Execute runs. Testing again lets the match
            // have its first update in that same frame instead of the next one.
            if (loadScene_) return;
        }
        // Only a positive scale is remembered, so a pause keeps the last running speed: after 1.5
        // and then 0, GameGlobal::timeScale is still 1.5.
        if (Engine::Time::timeScale() > 0.0f) GameGlobal::timeScale = Engine::Time::timeScale();
        Match::Instance::Update();
    } catch (const std::exception& e) {
        Engine::Debug::LogError(e.what());
        AppCrash::CrashProcess(std::current_exception());
    } catch (...) {
        AppCrash::CrashProcess(std::current_exception());
    }
}

void GamePlayScene::LateUpdate() {
    if (loadScene_) return;
    try {
        Match::Instance::LateUpdate();
    } catch (...) {
        AppCrash::CrashProcess(std::current_exception());
    }
}

void GamePlayScene::FixedUpdate() {
    if (loadScene_) return;
    try {
        Match::Instance::FixedUpdate();
    } catch (...) {
        AppCrash::CrashProcess(std::current_exception());
    }
}

// A second call finds no load state and does nothing. The data is taken after Exit and before the
// reset, since the load state may be its owner. The reset deletes that object, so a GameLoadScene
// method that leads here must not touch its members afterwards.
void GamePlayScene::OnLoadFinish() {
    if (!loadScene_) return;
    loadScene_->Exit();
    // The match plays on with the data the load scene held: the match's instance points at it.
    playedData_ = loadScene_->TakeMatchData();
    loadScene_.reset();
}

// A load still running is broken off before its state is deleted. The screens and the match go
// next, and assets are unloaded only after that, when their users are gone. playedData_ is a
// member and so outlives Match::Instance::Destroy, which may still need the data.
void GamePlayScene::OnDestroy() {
    FPSDisplay::isMatch = false;
    if (loadScene_) {
        loadScene_->Break();
        loadScene_.reset();
    }
    if (mSceneUI_) MainUI::CleanUIs();
    Match::Instance::Destroy();
    AssetLoader::UnLoadResc();
    Engine::UnusedAssets::Unload();
    Engine::Screen::SetSleepTimeout(systemSleep_);
    GameSetting::ApplyQualitySetting(false);
}

void GamePlayScene::OnApplicationPause(bool paused) {
    Engine::Debug::Log(Text::Format("[GamePlayScene] application pause : {0}", paused));
}

// The back key belongs to the match. Reporting true in every case marks it as handled here.
bool GamePlayScene::OnBack() {
    Match::Instance::OnBack();
    return true;
}

bool GamePlayScene::OnMove(int, int) { return true; }

void GamePlayScene::ReturnToCampaign() { AppScene::Load(SceneType::CampaignScene, CampaignStageSubScene, false); }

// Reads the mode from args[0] and the play module from args[2], so fewer than three arguments end
// the handler before any scene change or music.
void GamePlayScene::OnGameEnd(const Match::GameInterface::Args& args) {
    if (args.size() < 3) {
        Engine::Debug::LogError("[ GAME END ] NOT Parameter !!");
        return;
    }
    // The pointer form of any_cast gives null on a wrong type instead of throwing, which is why
    // the log has a "?" for either value.
    const auto* mode = std::any_cast<Match::GameMode>(&args[0]);
    const auto* module = std::any_cast<Match::PlayModuleType>(&args[2]);
    Engine::Debug::Log(Text::Format("[ GAME END ] GameMode({0}), PlayModule({1})", mode ? EnumName(*mode) : "?",
                                    module ? EnumName(*module) : "?"));
    // An unreadable mode becomes -1 and falls outside the range 0 to 3, so the scene stays while
    // the music still changes.
    const int m = mode ? static_cast<int>(*mode) : -1;
    if (m >= 0 && m <= 3) ReturnToCampaign();
    AppSound::PlayRandomBGM();
}

// Asks first and acts only on Ok. The quit notice goes out before the scene change is requested,
// and the match server is disconnected last. Modes other than Campaign and Season request no scene
// from here.
void GamePlayScene::OnGameExit(const Match::GameInterface::Args&) {
    Engine::Ref<GamePlayScene> self(this);
    // The answer may come after the scene is gone: it keeps the two server steps it takes.
    auto answer = [self, quit = outside.sendIngameQuit, disconnect = outside.disconnectMatchServer](int id) {
        if (id != static_cast<int>(MsgID::Ok)) return;
        Call(quit, "sendIngameQuit");
        const Match::GameMode mode = Match::Instance::MatchInfo::gameMode();
        Engine::Debug::Log(Text::Format("[ GAME EXIT ] GameMode({0}), PlayModule({1})", EnumName(mode),
                                        EnumName(Match::Instance::playModuleType())));
        AppSound::PlayRandomBGM();
        if (mode == Match::GameMode::Campaign || mode == Match::GameMode::Season) {
            // The reference is empty once the scene has been destroyed; the other branch then asks
            // for the same stage list without it.
            if (GamePlayScene* scene = self.get()) scene->ReturnToCampaign();
            else AppScene::Load(SceneType::CampaignScene, CampaignStageSubScene, false);
        }
        Call(disconnect, "disconnectMatchServer");
    };
    if (outside.confirmExit) outside.confirmExit(answer);
    else LogUnset("confirmExit");
}

void GamePlayScene::OnPlayerChange(const Match::GameInterface::Args& args) {
    // Empty arguments and a value of another type both give null and end the handler before the
    // match is told that the change is complete.
    const auto* list = args.empty() ? nullptr : std::any_cast<std::vector<Match::ChangeData>>(&args[0]);
    if (!list) {
        Engine::Debug::LogError("[ GAME END ] NOT Parameter !!");
        return;
    }
    Engine::Debug::Log(Text::Format("[ PlAYER CHANGE ] List<Match.ChangeData>.Count({0})", list->size()));
    if (Match::GameInterface* gi = Match::Instance::gameInterface()) gi->OnChangePlayerComplete(*list);
}

// Without match data, or with an empty stadium name, the answer is false, so an unnamed active
// scene can't pass for the stadium.
bool GamePlayScene::IsStadiumSceneActive() {
    const Match::DataManager* data = Match::Instance::dataMgr();
    const std::string name = data ? data->GetStadiumRes() : std::string();
    return !name.empty() && Engine::SceneManager::GetActiveScene().name() == name;
}

// Loads the stadium next to the current scene and eases the shown progress towards the real one.
// Activation is held back until the eased value is full, so the scene doesn't appear while the bar
// is still catching up.
Engine::Task GamePlayScene::LoadStadiumAsync() {
    co_await Engine::WaitForSeconds(0.1f);
    Match::DataManager* data = dataMgr();
    const std::string name = data ? data->GetStadiumRes() : std::string();
    // Only a scene of the engine's own list is ever loaded by a name the data carries.
    if (name.empty() || !Engine::SceneManager::IsRegistered(name)) {
        Engine::Debug::LogError("[LOAD] stadium scene '" + name + "' is not in the scene list.");
        // Nothing is loaded on this path, yet the progress is set to full; IsStadiumSceneActive is
        // the test for a stadium that is really there.
        if (const auto& l = Match::Instance::rescLoader()) l->loadStaidum = 1.0f;
        co_return;
    }
    std::shared_ptr<Engine::AsyncOperation> op = Engine::SceneManager::LoadSceneAsync(name, Engine::LoadSceneMode::Additive);
    if (!op) co_return;
    op->allowSceneActivation = false;
    loadTime_ = 0.0f;
    fAmount_ = 0.0f;
    while (!op->isDone()) {
        co_await Engine::WaitForNextFrame();
        // Unscaled time keeps the bar moving even when the game's time scale is 0.
        loadTime_ += Engine::Time::unscaledDeltaTime();
        const float t = Engine::Mathf::Clamp01(loadTime_);
        const float progress = op->progress();
        // Fetched anew each frame and tested, because the loader can be replaced or gone between
        // two frames of this coroutine.
        const std::shared_ptr<Match::RescLoader>& l = Match::Instance::rescLoader();
        if (progress < 0.9f) {
            // With 0.2 shown, 0.6 loaded and t at 0.5, the bar moves to 0.4. Once it has caught
            // up, the timer restarts so that the next stretch eases in again.
            fAmount_ = Engine::Mathf::Lerp(fAmount_, progress, t);
            if (l) l->loadStaidum = fAmount_;
            if (fAmount_ >= progress) loadTime_ = 0.0f;
        } else {
            fAmount_ = Engine::Mathf::Lerp(fAmount_, 1.0f, t);
            // The bar shows a full stadium only once the scene is active.
            if (l) l->loadStaidum = std::min(fAmount_, std::nextafter(1.0f, 0.0f));
            // The loop can't end before this, since the operation isn't done until activation is
            // allowed. At t = 1, after a second on the timer, Lerp gives its end value and the
            // comparison holds.
            if (fAmount_ == 1.0f) op->allowSceneActivation = true;
        }
    }
    // An additive load doesn't change the active scene, so it is set by hand, and full progress is
    // reported only after that.
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::GetSceneByName(name));
    if (const auto& l = Match::Instance::rescLoader()) l->loadStaidum = 1.0f;
}
