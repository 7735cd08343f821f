/*
 * Loads a match behind the loading page. Enter picks the match data, and OnApplyMatch starts
 * Match::Instance with it and queues the stadium and the two match steps. Execute reports progress
 * on each call until the loader is done, then tells the scene, and Exit closes the loading page.
 * The match data is held here until TakeMatchData passes it on.
 */
#include "boot/scenes/GameLoadScene.h"

#include "base/settings/GameSetting.h"
#include "boot/scenes/GameData.h"
#include "boot/scenes/GamePlayScene.h"
#include "club/roster/TeamFactory.h"
#include "club/roster/TeamInfo.h"
#include "engine/log/Debug.h"
#include "engine/object/Object.h"
#include "engine/render/ColorGrading.h"
#include "engine/render/DepthOfField.h"
#include "engine/render/PostProcessVolume.h"
#include "match/direction/MatchDirection.h"
#include "match/hub/Instance.h"
#include "match/presentation/stadium/Graphics.h"
#include "match/presentation/stadium/Graphics_ShadowSetter.h"
#include "match/setup/DataManager.h"
#include "match/setup/GameResc.h"
#include "match/setup/RescAsyncLoader.h"
#include "tables/progression/CampaignStageSettingTBL.h"
#include "ui/framework/MainUI.h"
#include "ui/match/GameModuleUI.h"
#include "ui/match/GamePlaySceneUI.h"
#include "ui/message/LoadingPageBase.h"

#include <utility>

namespace {

constexpr int TestStadium = 220001;
constexpr int TestStage = 1001;

}  // namespace

GamePlaySceneUI* GameLoadScene::sceneUI() const { return scene_ ? scene_->sceneUI() : nullptr; }
Match::DataManager* GameLoadScene::dataMgr() const { return Match::Instance::dataMgr(); }
const std::shared_ptr<Match::RescLoader>& GameLoadScene::loader() const { return Match::Instance::rescLoader(); }

void GameLoadScene::Enter() {
    GameLoadingPageUI::Open();
    Match::RescLoader::LOG(">>> game load scene enter.................................................");
    Vesk::Models::Graphics::SetShaderQuality(
        static_cast<int>(Vesk::Models::Graphics::ShaderQualityFor(GameSetting::quality)));
    // What the scene's starter handed in, else the game mode's prepared match (a campaign stage
    // start prepares its own); held for the match's life.
    matchData_ = scene_ ? scene_->matchData : nullptr;
    // The scene's own match wins over the prepared one. Only when both are missing is test data
    // built, and that goes into testData_, so matchData_ stays null.
    if (!matchData_) matchData_ = GameData::matchDataMgr();
    Match::DataManager* data = matchData_.get();
    if (!data) {
        BuildTestMatchData(testData_);
        data = testData_.get();
    }
    OnApplyMatch(data);
    // OnApplyMatch can return without a loader; the first progress report is made only if there is
    // one.
    if (loader()) Doing();
}

void GameLoadScene::OnApplyMatch(Match::DataManager* data) {
    auto stepLoader = std::make_shared<Match::RescAsyncLoader>(scene_);
    // The stadium step goes into the loader before Match::Instance is initialised with it; the two
    // match steps are added afterwards.
    stepLoader->AddResc(std::make_shared<Match::GameResc>(Match::RescType::Stadium, [this] { return LoadStadium(); }));
    // The scene builds the whole match; of the manager's parts it fills the module screens of the
    // UI layer and the in-game direction over the match.
    Match::MatchParts parts = scene_ ? scene_->matchParts : Match::MatchParts{};
    // Each default fills only a part the scene left empty, so parts it supplied are kept.
    if (!parts.moduleUI) parts.moduleUI = [] { return std::make_unique<GameModuleUI>(); };
    if (!parts.uiCamera) parts.uiCamera = [] { return MainUI::uiCamera(); };
    if (!parts.direction) {
        // The watcher is copied into the lambda, because parts is moved away below and the lambda
        // runs later.
        parts.direction = [watcher = parts.watcher](Match::GameManager& match) {
            return std::make_unique<Match::MatchDirection>(Match::DirectionStage::Parts{match, watcher});
        };
    }
    // If this fails, no match steps are added and loading does not start. parts must not be used
    // after this line.
    if (!Match::Instance::Initialize(data, stepLoader, false, std::move(parts))) return;
    Match::RescLoader::ADD(Match::RescType::Match, [this] { return LoadMatch01(); });
    Match::RescLoader::ADD(Match::RescType::Match, [this] { return LoadMatch02(); });
    Match::Instance::Loading();
}

void GameLoadScene::Doing() {
    const std::shared_ptr<Match::RescLoader>& l = loader();
    // Without a loader the progress is reported as 0.
    const float ratio = l ? l->loadRatio() : 0.0f;
    GameLoadingPageUI::Doing(ratio);
    if (updateProgress) updateProgress(ratio);
}

void GameLoadScene::Execute() {
    Doing();
    const std::shared_ptr<Match::RescLoader>& l = loader();
    if (l && l->isDone() && scene_) scene_->OnLoadFinish();
}

void GameLoadScene::Exit() {
    Match::RescLoader::LOG("<<< game load scene exit..................................................");
    if (onLoadComplete) onLoadComplete();
    GameLoadingPageUI::Close();
}

std::shared_ptr<Match::DataManager> GameLoadScene::TakeMatchData() {
    // The conditional picks one of the two members itself, not a copy, so the move empties that
    // member and the caller becomes the holder. The scene's or prepared match comes before the
    // test data.
    return std::move(matchData_ ? matchData_ : testData_);
}

void GameLoadScene::Break() {
    // The loader is stopped first. Exit then runs as after a full load, so onLoadComplete is
    // called here too.
    if (const std::shared_ptr<Match::RescLoader>& l = loader()) l->Break();
    Exit();
}

void GameLoadScene::BuildTestMatchData(std::shared_ptr<Match::DataManager>& out) {
    Engine::Debug::LogWarning("### test setting @@@");
    out = std::make_shared<Match::DataManager>(Match::GameMode::Editor, Match::GameSubMode::Single, Match::PlayType::View);
    out->Initialize();
    out->setInfo().SetStadium(TestStadium);
    const CampaignStageSettingData* row = CampaignStageSettingTBL::GetData(TestStage);
    // From here on a missing row or team leaves the data without teams, but still initialised and
    // with its stadium set. Teams are added only as a pair, away first, in the same order as for a
    // campaign stage.
    if (!row) return;
    auto away = GetMatchTeamInfo(&row->awayData);
    auto home = GetMatchTeamInfo(&row->homeData);
    if (!away || !home) return;
    out->teamMgr().AddTeam(away);
    out->teamMgr().AddTeam(home);
}

std::shared_ptr<Match::TeamInfo> GameLoadScene::GetMatchTeamInfo(const Campaign::TeamSettingData* setting) {
    if (!setting) return nullptr;
    const auto side = static_cast<Match::FieldType>(setting->fieldType);
    // An AI side is built from its team id; any other side uses roster number 0. Both take the
    // field side and the control flag from the setting.
    if (setting->isAi()) return TeamFactory::Make_Team_ByAiTeamID(setting->aiTeamID, side, setting->isControl);
    return TeamFactory::Make_Team_ByRosterNo(0, side, setting->isControl);
}

bool GameLoadScene::LoadStadium() {
    // Only starts the coroutine: the step returns true at once, while the stadium goes on loading.
    if (scene_) scene_->StartCoroutine(scene_->LoadStadiumAsync());
    return true;
}

bool GameLoadScene::LoadMatch01() {
    for (Engine::PostProcessVolume* volume : Engine::Object::FindObjectsOfType<Engine::PostProcessVolume>(true)) {
        Engine::PostProcessProfile* profile = volume->GetProfile();
        if (!profile) continue;
        // Each effect follows its own player setting. A profile that lacks an effect is skipped
        // for that one only.
        if (Engine::Bloom* bloom = profile->GetBloom()) bloom->active = GameSetting::isBLOOM;
        if (Engine::ColorGrading* grading = Engine::GetColorGrading(*volume)) grading->active = GameSetting::isLUT;
        if (Engine::DepthOfField* dof = Engine::GetDepthOfField(*volume)) dof->active = GameSetting::isDOF;
    }
    namespace G = Vesk::Models::Graphics;
    G::SetQuality(G::EnvQualityFor(GameSetting::quality));
    G::SetWeather(0);
    G::Search();
    // The callback is bound before Change, so the shadow setters already have it when the graphics
    // switch.
    BindShadowFades();
    G::Change(0, 0.0f, true);
    return true;
}

void GameLoadScene::BindShadowFades() {
    // Without a callback from the scene the setters keep whatever they had.
    if (!scene_ || !scene_->matchParts.shadowChanging) return;
    for (Graphics_ShadowSetter* setter : Engine::Object::FindObjectsOfType<Graphics_ShadowSetter>(true))
        setter->changing = scene_->matchParts.shadowChanging;
}

bool GameLoadScene::LoadMatch02() {
    GamePlaySceneUI* ui = sceneUI();
    // The module screens come from the scene's UI; without one an empty factory is passed.
    Match::Instance::LoadMatch01(ui ? ui->ModuleUIFactory() : Match::ModuleUIFactory{});
    return true;
}
