#include "appearance/PlayerObject.h"
#include "base/assets/Resource.h"
#include "base/settings/GameSetting.h"
#include "boot/scenes/MatchRunner.h"
#include "club/card/PlayerBase.h"
#include "core/app/Utility.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "match/camera/GameCamera.h"
#include "match/hub/GameManager.h"
#include "match/hub/Instance.h"
#include "match/hub/MatchUtility.h"
#include "match/presentation/IPresentationWatcher.h"
#include "match/presentation/environment/EnvSetting.h"
#include "match/presentation/stadium/Graphics.h"
#include "match/presentation/stadium/Graphics_ShadowSetter.h"
#include "match/presentation/stadium/StadiumManager.h"
#include "match/presentation/stadium/UVanimator.h"
#include "match/setup/DataManager.h"
#include "match/state/Player.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/ball/BallManager.h"
#include "mechanism/hub/Instance.h"
#include "tables/presentation/StadiumTBL.h"
#include "tests/match/run/SampleContent.h"
#include "ui/match/GamePlaySceneUI.h"
#include "ui/match/MatchGameOptionUI.h"
#include "ui/match/MatchHitResultUI.h"
#include "ui/match/ModuleUI.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace PresentationCensusTestLocal {

namespace {

namespace G = Vesk::Models::Graphics;
using Role = Vesk::Mechanism::E_PLAYER_POSITION;
using Counts = std::map<std::string, int>;

// What a watching player sees and hears, counted as the match tells it.
class CountingWatcher : public Match::IPresentationWatcher {
public:
    explicit CountingWatcher(Counts& counts) : counts_(counts) {}
    void OnDirection(IngameDirectionType, const std::vector<const IngameDirectionConditionData*>& rows,
                     float seconds) override {
        if (!rows.empty() && seconds > 0.0f) ++counts_["direction"];
    }
    void OnCameraShot(CameraType, std::string_view) override { ++counts_["camera shot"]; }
    void OnCommentary(CommentarySituation, std::string_view file) override {
        if (!file.empty()) ++counts_["commentary"];
    }
    void OnSound(std::string_view cue) override {
        if (cue.find("(volume 0)") == std::string_view::npos) ++counts_["sound"];
    }
    void OnScreen(Match::GameStateType, const Match::MatchScreenTexts&) override {}

private:
    Counts& counts_;
};

// Every frame of the match, each presentation part counts once the entry point that runs it
// left its mark: the state that only that entry point makes.
class PresentationProbe : public Engine::MonoBehaviour {
public:
    void Update() override {
        Match::GameManager* mgr = Match::Instance::gameMgr();
        if (!mgr || !Vesk::Mechanism::Instance::DEFENSE_MANAGER()) return;
        const G::EnvSetting* setting = G::setting();
        Count("environment steps", setting && setting->searched() && setting->stepIndex > 0);
        Count("environment shadows", !Graphics_ShadowSetter::objList().empty());
        const Match::StadiumManager* stadium = mgr->stadiumMgr();
        Count("stadium manager", stadium && stadium->stadiumObject() && stadium->stadiumData());
        bool scrolled = false;
        for (const UVanimator* uv : Engine::Object::FindObjectsOfType<UVanimator>()) {
            scrolled = scrolled || uv->offset.x != 0.0f || uv->offset.y != 0.0f;
        }
        Count("uv animators", scrolled);
        Count("appearance cache", Vesk::Models::Resource::ModelTable().ContainsKey("player"));
        const Match::Player* pitcher = Match::Instance::GetPlayer(Role::ePP_P);
        const PlayerObject* look = pitcher ? pitcher->playerObject() : nullptr;
        Count("player object", look && look->playerParts() && look->goPlayer());
        Count("skeleton", look && look->playerBiped());
        Count("player animation", pitcher && pitcher->playerAnimation());
        // What the pitch panel reads of the pitcher on the mound, and the stadium's name.
        Count("pitch panel", !Manage::Utility::GetPitchTypeEngString(PitchType::Pitch01).empty() &&
                                 !Manage::Utility::GetPitchGradeEngString(PitchType::Pitch01).empty());
        Count("stadium name", stadium && stadium->stadiumData() &&
                                  !Manage::Utility::GetStadiumName(stadium->stadiumData()->TID).empty());
        CountScreen(*mgr);
        CountBat();
        CountCatcher(*mgr);
        // The ball manager's catch points the camera at the catching fielder.
        const Vesk::Mechanism::BallManager* ball = Vesk::Mechanism::BallManager::Current();
        const Engine::Transform* catcher = ball ? ball->catchPlayerTransfrom() : nullptr;
        Count("catch camera target", catcher && Match::GameCamera::Inst().goTarget() == catcher->gameObject());
    }

    Counts* counts = nullptr;

private:
    void Count(const char* part, bool ran) {
        if (ran) ++(*counts)[part];
    }

    // The module UI of the match's own module drives the screen; the campaign view's shows the
    // options panel, whose readout follows the game, and the hit-result panel announces.
    void CountScreen(const Match::GameManager& mgr) {
        const Match::IGameModuleUI* modules = mgr.gameModuleUI();
        const auto* moduleUI = modules ? dynamic_cast<const ModuleUI*>(modules->curModuleUI()) : nullptr;
        if (!moduleUI) return;
        ++(*counts)["module UI " + EnumName(moduleUI->GetModuleType())];
        const GamePlaySceneUI* screen = moduleUI->sceneUI.get();
        if (!screen) return;
        const auto* options =
            screen->GetUI<MatchGameOptionUI>(static_cast<int>(GamePlaySceneUI::UIType::GameOption));
        const Engine::Text* readout = options ? options->uiLogTest.label_GameInfo.get() : nullptr;
        Count("options panel", options && options->isActive() && readout &&
                                   readout->text().find("회") != std::string::npos);
        const MatchHitResultUI* hitResult = screen->uiHitResult();
        Count("hit-result panel", hitResult && hitResult->isActive() &&
                                      hitResult->currResult != Match::TurnResult::Max);
    }

    // Off the plate the catcher's catch moves him toward the ball by its root motion: while the
    // pitch is caught he stands aside of the line he squats on.
    void CountCatcher(const Match::GameManager& mgr) {
        const Match::GameStateType state = mgr.GetGameState();
        if (state != Match::GameStateType::Throw && state != Match::GameStateType::ThrowEnd) return;
        const Match::Player* catcher = Match::Instance::GetPlayer(Role::ePP_C);
        const Vesk::Mechanism::Actor* actor = catcher ? catcher->actor() : nullptr;
        if (!actor || !actor->model || !actor->model->isValid()) return;
        Count("catcher shifts to the ball", std::abs(actor->model->GetPosition().x) > 0.3f);
    }

    // A batter carries his bat in his own hand, and in the other one while he clears the box.
    void CountBat() {
        const Match::Player* batter = Match::Instance::GetPlayer(Role::ePP_BATTER);
        const PlayerObject* look = batter ? batter->playerObject() : nullptr;
        const PlayerParts* parts = look ? look->playerParts() : nullptr;
        if (!parts || !batter->playerBase()) return;
        const bool left = Match::MatchUtility::IsLeftHand(false, batter->playerBase()->playerHand());
        const Engine::GameObject* own = parts->BatObject(left);
        const Engine::GameObject* other = parts->BatObject(!left);
        if (!own || !other) return;
        Count("bat in the main hand", own->activeSelf() && !other->activeSelf());
        Count("bat switch", !own->activeSelf() && other->activeSelf());
    }
};

// The user's settings as `vesk match` starts them, from an empty store of the test's own.
class FreshSettings {
public:
    FreshSettings()
        : folder_(std::filesystem::temp_directory_path() / ("vesk-census-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        Engine::PlayerPrefs::SetFolder(folder_);
        Engine::PlayerPrefs::DeleteAll();
        GameSetting::Initialize();
    }
    ~FreshSettings() {
        Engine::PlayerPrefs::DeleteAll();
        Engine::PlayerPrefs::Reload();
        Engine::PlayerPrefs::SetFolder({});
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
        for (float* volume : {&GameSetting::fVolume_BGM, &GameSetting::fVolume_EFFECT, &GameSetting::fVolume_COMMENTARY,
                              &GameSetting::fVolume_CHEERSONG, &GameSetting::fVolume_MASTER}) {
            *volume = 0.0f;
        }
        GameSetting::Language = language_;
        GameSetting::Name_Language = nameLanguage_;
    }
    FreshSettings(const FreshSettings&) = delete;
    FreshSettings& operator=(const FreshSettings&) = delete;

private:
    std::filesystem::path folder_;
    // The start-up follows the device's language; the tests after this one read the one before.
    GameSetting::LANGUAGE language_ = GameSetting::Language;
    GameSetting::LANGUAGE nameLanguage_ = GameSetting::Name_Language;
};

// One seeded watched match through the real client path: every presentation part that the
// match runs in every match ran through its entry point, and nothing logged an error.
TEST(PresentationCensus, EveryPartTheMatchRunsRanAndNothingFailed) {
    MatchTest::SampleContent content;
    ASSERT_TRUE(content.ready);
    const FreshSettings settings;
    Match::MatchOptions options;
    options.seed = 1;
    Engine::Application::Reset();
    Engine::Random::InitState(options.seed);
    Match::DataManager* data = Match::MatchRunner::BuildMatchData(options);
    ASSERT_NE(data, nullptr);
    Counts counts;
    Engine::GameObject* go = Engine::GameObject::Create("PresentationCensus");
    Engine::Object::DontDestroyOnLoad(go);
    go->AddComponent<PresentationProbe>()->counts = &counts;
    std::vector<std::string> errors;
    const Engine::LogListenerToken listener =
        Engine::Debug::AddListener([&](Engine::LogType type, std::string_view text) {
            if (type == Engine::LogType::Error) errors.emplace_back(text);
            // The tagged log's line: "[G][seconds]tag : message".
            if (text.rfind("[G][", 0) == 0) ++counts["tagged log"];
        });
    CountingWatcher watcher(counts);
    Match::MatchParts parts;
    parts.watcher = &watcher;
    Match::MatchRunner runner(options, std::move(parts));
    const Match::MatchRecord record = runner.Play(*data);
    Engine::Debug::RemoveListener(listener);
    EXPECT_TRUE(record.ended) << record.stallReport;
    for (const char* part : {"direction", "camera shot", "commentary", "sound", "tagged log", "environment steps",
                             "environment shadows", "stadium manager", "uv animators", "appearance cache",
                             "player object", "skeleton", "player animation", "pitch panel", "stadium name",
                             "module UI CampaignSingleView", "options panel", "hit-result panel", "bat in the main hand", "bat switch", "catcher shifts to the ball",
                             "catch camera target"}) {
        EXPECT_GT(counts[part], 0) << part;
    }
    // A watched campaign match runs the campaign view's module alone.
    for (const auto& [part, count] : counts) {
        if (part.rfind("module UI ", 0) == 0) {
            EXPECT_EQ(part, "module UI CampaignSingleView");
        }
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace

}  // namespace PresentationCensusTestLocal
