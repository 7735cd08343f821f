/*
 * Plays a baseball match without drawing by running the engine's frame loop itself, and turns what
 * the match records into plays, box scores and an exit code. The design tables are bound once per
 * process, then match data is built from two computer clubs or a campaign stage, and the game-play
 * scene is loaded until a play module runs. After each frame one step reads the match state and
 * the situation log; new situations wait in a pending list until the match is between plays, when
 * their outs, runners and runs can be read. A stall watch fed by state changes, situations, logged
 * errors and figure positions ends a match that no longer moves. The box score is collected before
 * the match objects are destroyed, since it reads the live teams and scoreboard.
 */
#include "boot/scenes/MatchRunner.h"

#include "base/EnumNames.h"
#include "base/Format.h"
#include "base/assets/AssetSource.h"
#include "base/settings/SceneList.h"
#include "boot/scenes/GameData.h"
#include "boot/scenes/GamePlayScene.h"
#include "club/campaign/CampaignManager.h"
#include "club/campaign/CampaignSetInfo.h"
#include "club/records/BatterRecord.h"
#include "club/records/PitcherRecord.h"
#include "club/records/RecordCalc.h"
#include "club/roster/Roster.h"
#include "club/roster/TeamFactory.h"
#include "club/roster/TeamInfo.h"
#include "club/roster/UserTeamManager.h"
#include "core/app/AppTables.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/PrefabAsset.h"
#include "engine/asset/Resources.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Transform.h"
#include "engine/platform/Paths.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialize/Prefab.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "match/acts/GameAct.h"
#include "match/acts/Pitching.h"
#include "match/camera/DepthOfFieldSetter.h"
#include "match/data/GameScoreboard.h"
#include "match/data/GameSituation.h"
#include "match/flow/GameInterface.h"
#include "match/hub/GameManager.h"
#include "match/hub/Instance.h"
#include "match/presentation/stadium/ScrollUVAnimator.h"
#include "match/presentation/stadium/TileUVAnimator.h"
#include "match/presentation/stadium/UVanimator.h"
#include "match/setup/DataManager.h"
#include "match/state/GameInfo.h"
#include "match/state/Player.h"
#include "match/state/Team.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/ball/BallTrail.h"
#include "mechanism/hub/Instance.h"
#include "tables/ai/AiTeamTBL.h"
#include "tables/progression/CampaignStageSettingTBL.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

namespace Match {

namespace {

namespace fs = std::filesystem;

// Counts the fixed steps of the frame loop; the game-play scene drives the match.
class MatchDriver : public Engine::MonoBehaviour {
public:
    void FixedUpdate() override { ++fixedSteps; }
    long long fixedSteps = 0;
};

// Counted in frames, not seconds: a load that has not finished by then becomes a start error
// instead of an endless loop.
constexpr int LoadFrameLimit = 2000;

// Instantiates a prefab at the scene root under its own name; false when there is none.
bool InstantiateByName(const std::string& path) {
    // Serves both the stadium scenes and the game-play roots; the caller decides whether a missing
    // prefab matters.
    const auto prefab = Engine::Resources::Load<Engine::PrefabAsset>(path);
    if (!prefab) return false;
    Engine::Prefab::Options options;
    options.cloneName = false;
    Engine::Prefab::Instantiate(prefab->document(), nullptr, options);
    return true;
}

// A stadium of the scene list is built from its prefab; names without one stay empty scenes.
void RegisterScenes() {
    // Without a readable scene list nothing is registered. A name such as Dome maps to the
    // resource path Stadium/Dome/Dome, whose file ends in .prefab.json.
    const auto scenes = SceneList::Read(fs::path(Engine::Paths::dataPath()) / "scenes.json");
    if (!scenes) return;
    for (const std::string& name : *scenes) {
        const std::string path = "Stadium/" + name + "/" + name;
        std::error_code ec;
        if (!fs::exists(Engine::Resources::root() / (path + ".prefab.json"), ec)) continue;
        // The path is captured by value because the callback runs later, when the scene is loaded
        // and this loop's variables are gone.
        Engine::SceneManager::RegisterScene(name, [path](Engine::Scene) { InstantiateByName(path); });
    }
    // The full list is registered, including the names skipped above for having no prefab.
    SceneList::Register(*scenes);
}

// Reads in binary so the table bytes arrive unchanged; a file that cannot be opened gives an empty
// string, not an error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// What ends a plate appearance, by the situation the match recorded; nothing for a play
// between plate appearances or a fielder's error (the batter's own entry names how he reached).
std::optional<PlateOutcome> OutcomeOf(GameSituationType type) {
    using S = GameSituationType;
    switch (type) {
        case S::HIT: return PlateOutcome::Single;
        case S::HIT_2B: return PlateOutcome::Double;
        case S::HIT_3B: return PlateOutcome::Triple;
        case S::HR: return PlateOutcome::HomeRun;
        case S::BB: return PlateOutcome::Walk;
        case S::HBP: return PlateOutcome::HitByPitch;
        case S::SF: return PlateOutcome::SacrificeFly;
        case S::SAC: return PlateOutcome::Sacrifice;
        case S::SO: return PlateOutcome::StrikeOut;
        case S::GO: return PlateOutcome::GroundOut;
        case S::AO: return PlateOutcome::FlyOut;
        case S::GDP: return PlateOutcome::DoublePlay;
        case S::TP: return PlateOutcome::TriplePlay;
        default: return std::nullopt;
    }
}

// The states between two plays, where a finished play's outs, runners and runs can be read.
bool BetweenPlays(GameStateType state) {
    using G = GameStateType;
    return state == G::BatterAdmission || state == G::Ready2Hit || state == G::ChangeInning ||
           state == G::ChangeInningEnd || state == G::GameEnd || state == G::GameExit;
}

// One character per base, first to third, read from the live runner roles: runners on first and
// third give "1-3", empty bases "---".
std::string RunnersText() {
    using E = Vesk::Mechanism::E_PLAYER_POSITION;
    std::string text = "---";
    const E roles[] = {E::ePP_RUNNER_1B, E::ePP_RUNNER_2B, E::ePP_RUNNER_3B};
    for (int i = 0; i < 3; ++i) {
        if (Instance::GetPlayer(roles[i])) text[static_cast<std::size_t>(i)] = static_cast<char>('1' + i);
    }
    return text;
}

// Both sides together: the difference between two readings is the runs scored in between,
// whichever side was batting.
int TotalRuns() { return Instance::MatchInfo::awayScore() + Instance::MatchInfo::homeScore(); }

// Searches the away team first, then the home team, so a card fielded by both sides resolves to
// the away player. Null when neither has it or the teams do not exist.
Player* FindPlayer(int cardTID) {
    for (Team* team : {Instance::awayTeam(), Instance::homeTeam()}) {
        if (Player* p = team ? team->FindPlayer(cardTID) : nullptr) return p;
    }
    return nullptr;
}

// The scorer's abbreviations of the field positions.
std::string PositionText(PlayerPosition position) {
    switch (position) {
        case PlayerPosition::DH: return "DH";
        case PlayerPosition::P: return "P";
        case PlayerPosition::C: return "C";
        case PlayerPosition::FB: return "1B";
        case PlayerPosition::SB: return "2B";
        case PlayerPosition::TB: return "3B";
        case PlayerPosition::SS: return "SS";
        case PlayerPosition::LF: return "LF";
        case PlayerPosition::CF: return "CF";
        case PlayerPosition::RF: return "RF";
        default: return "";
    }
}

// Most figures come from the player's batter record, but plate appearances are counted from the
// finished plays. The plays must therefore be complete before this is called, which EndWatch
// ensures.
BattingLine BattingOf(const Player& player, const std::vector<PlayLine>& plays) {
    BattingLine line;
    line.name = player.name();
    line.position = PositionText(player.batterPos());
    const BatterRecord* rec = player.batterRec();
    using T = BatterRecord::Type;
    // A player without a record gets zeros throughout instead of being a special case for the
    // caller.
    auto get = [rec](T type) { return rec ? rec->GetRecord(type) : 0; };
    // The recorder's Bat counts every plate appearance; at-bats leave out walks, hit-by-pitch and sacrifices.
    line.atBats = RecordCalc::AB(get(T::Bat), get(T::SacrificeHit), get(T::Balls), get(T::BallD));
    line.runs = get(T::Runs);
    line.singles = get(T::Hit1);
    line.doubles = get(T::Hit2);
    line.triples = get(T::Hit3);
    line.homeRuns = get(T::Homerun);
    line.rbi = get(T::RBI);
    line.walks = get(T::Balls);
    line.hitByPitch = get(T::BallD);
    line.sacrifices = get(T::SacrificeHit);
    line.strikeOuts = get(T::StrikeOut);
    line.steals = get(T::StealSuccess);
    const int cardTID = player.cardTID();
    for (const PlayLine& p : plays) {
        // Matched by card, not by name, since two players may share a name. Plays that end no
        // plate appearance, such as a steal, are left out.
        if (p.plateAppearance && p.cardTID == cardTID) ++line.plateAppearances;
    }
    return line;
}

PitchingLine PitchingOf(const Player& player) {
    PitchingLine line;
    line.name = player.name();
    const PitcherRecord* rec = player.pitcherRec();
    using T = PitcherRecord::Type;
    auto get = [rec](T type) { return rec ? rec->GetRecord(type) : 0; };
    line.outs = get(T::Outs);
    line.battersFaced = get(T::OpponentBat);
    line.hits = get(T::PHit);
    line.homeRuns = get(T::PHomerun);
    line.earnedRuns = get(T::ER);
    line.walks = get(T::Balls);
    line.hitByPitch = get(T::BallD);
    line.strikeOuts = get(T::PStrikeOut);
    line.pitches = rec ? rec->pitchCount() : 0;
    // One letter at most, the first that applies in the order win, loss, save, hold; empty for a
    // pitcher with no decision.
    line.decision = get(T::Win) ? "W" : get(T::Lose) ? "L" : get(T::Save) ? "S" : get(T::Hold) ? "H" : "";
    return line;
}

// A text as one line: line breaks, tabs and quotes escaped.
std::string OneLine(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else if (c == '"') out += "\\\"";
        else out += c;
    }
    return out;
}

// Walks the tree depth first, one object per line with two spaces per level, so depth 2 is
// indented by four. Hidden objects are marked but still walked, and their children are written
// too.
void DumpObject(const Engine::Transform& node, int depth, std::string& out) {
    const Engine::GameObject* go = node.gameObject();
    if (!go) return;
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += go->name();
    if (!go->activeSelf()) out += " (hidden)";
    if (const Engine::Text* text = go->GetComponent<Engine::Text>()) out += " \"" + OneLine(text->text()) + "\"";
    out += "\n";
    for (int i = 0; i < node.childCount(); ++i) {
        if (const Engine::Transform* child = node.GetChild(i)) DumpObject(*child, depth + 1, out);
    }
}

// One flag for the whole process, shared by PrepareContent and ReleaseContent: runners share the
// content instead of each loading their own.
bool& ContentPrepared() {
    static bool prepared = false;
    return prepared;
}

// The source bound before the content was prepared, bound again when it is released.
AssetSource*& SourceBefore() {
    static AssetSource* before = nullptr;
    return before;
}

}  // namespace

// Once it has succeeded, a further call returns true at once without looking at dataDir;
// ReleaseContent has to come first to switch to another folder.
bool MatchRunner::PrepareContent(const std::string& dataDir) {
    bool& prepared = ContentPrepared();
    if (prepared) return true;
    const fs::path tables = fs::path(dataDir) / "bundles" / "tbl";
    std::error_code ec;
    // Tested before anything global is touched, so a wrong folder leaves the data path and the
    // bound asset source as they were.
    if (!fs::is_directory(tables, ec)) {
        Engine::Debug::LogError("[Match] no design tables in " + tables.string());
        return false;
    }
    Engine::Paths::SetDataPath(dataDir);
    // Remembered before the new source is bound; afterwards the earlier one could no longer be
    // asked for.
    SourceBefore() = Assets::Bound();
    Assets::Bind(&AssetLoader::Source());
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(tables, ec)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Directory iteration has no guaranteed order; sorting makes the tables register in the same
    // order on every machine.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        // The key is the file name without its last extension: a file stage.json is registered as
        // TBL/stage.
        const std::string name = file.stem().string();
        AssetLoader::resc().AddResc("TBL/" + name, std::make_shared<Engine::TextAsset>(name, ReadFile(file)));
    }
    // Runs after the loop so that every table file found is already registered, and before the
    // flag is set, so prepared means the tables have been initialised too.
    AppTables::Initialize();
    prepared = true;
    return true;
}

// Undoes PrepareContent from the users down: campaign, prepared match and user rosters go before
// the tables they were built from, and the earlier asset source is bound again after the loader is
// destroyed. Does nothing when no content is prepared. Raw match data pointers from BuildMatchData
// must not be used afterwards.
void MatchRunner::ReleaseContent() {
    if (!ContentPrepared()) return;
    CampaignManager::Inst().Destroy();
    GameData::matchDataMgr(nullptr);
    UserTeamManager::Inst().Destroy();
    UserTeamManager::Inst().teamTID = 0;
    AppTables::Destroy();
    AssetLoader::Destroy();
    Assets::Bind(SourceBefore());
    ContentPrepared() = false;
}

namespace {

// Without an account the user's roster is the chosen club's: installed as the user's club, so
// the stage starts exactly as the client starts it.
bool InstallUserClub(int aiTeamID) {
    // The last club is dropped first, so playing again does not pile up rosters. If the new club
    // cannot be built, the user is left with no club rather than the old one.
    UserTeamManager& user = UserTeamManager::Inst();
    user.Destroy();
    user.teamTID = 0;
    const AiTeamData* aiTeam = AiTeamTBL::GetData(aiTeamID);
    const std::shared_ptr<Roster> club = TeamFactory::Make_AiRoster(aiTeam);
    if (!club) {
        Engine::Debug::LogError(Text::Format("[Match] no computer team {0} to play the user's side", aiTeamID));
        return false;
    }
    user.teamTID = aiTeam->teamID;
    user.rosters.rosters.push_back(club);
    // The campaign picks the user's roster by number, so the number has to be that of the roster
    // just added.
    CampaignManager::Inst().SetPlayRoster(club->rosterNo);
    return true;
}

// Prepares the match of a campaign stage. The order matters: find the stage, see which side the
// user plays, install a club for that side, and then let the stage build its match from it. Null
// on any failure.
DataManager* BuildStageMatchData(const MatchOptions& options) {
    CampaignManager& campaign = CampaignManager::Inst();
    CampaignSetInfo setInfo;
    for (const auto& chapter : campaign.lstChapter) {
        if (!chapter->GetStageBase(options.stageID)) continue;
        setInfo.SetChapter(chapter->chapterID());
        setInfo.SetStage(options.stageID);
    }
    const CampaignStageSettingData* setting = setInfo.settingData();
    if (!setting) {
        Engine::Debug::LogError(Text::Format("[Match] no campaign stage {0}", options.stageID));
        return nullptr;
    }
    // The user plays at home only when the home side is controlled and not a computer team;
    // otherwise the away side is taken as the user's.
    const bool userAtHome = setting->homeData.isControl && !setting->homeData.isAi();
    // Only the option for the user's own side counts here, and 0 means the default club. With the
    // user at home and homeTeam 0, DefaultUserClub plays, whatever awayTeam says.
    const int chosen = userAtHome ? options.homeTeam : options.awayTeam;
    if (!InstallUserClub(chosen ? chosen : MatchRunner::DefaultUserClub)) return nullptr;
    // The stage starts as the campaign scene starts it: its match becomes the campaign mode's
    // prepared match.
    if (!setInfo.SetMatchData()) return nullptr;
    GameData::OnMatchMode(GameMode::Campaign);
    DataManager* data = GameData::matchDataMgr().get();
    if (!data) return nullptr;
    if (data->teamMgr().teamCount() != 2) {
        Engine::Debug::LogError(Text::Format("[Match] campaign stage {0} has no two teams", options.stageID));
        return nullptr;
    }
    return data;
}

}  // namespace

// Returns a raw pointer to the match that is also set as the campaign mode's prepared match, or
// null on failure. A stage ID selects the stage path; otherwise two computer clubs meet, and a
// team ID of 0 means the default for that side.
DataManager* MatchRunner::BuildMatchData(const MatchOptions& options) {
    CampaignManager::Inst().Initialize();
    if (options.stageID) {
        DataManager* data = BuildStageMatchData(options);
        // Applied after the stage has built its match, so the option overrides the stage's own
        // length; 0 or less keeps that length.
        if (data && options.innings > 0) data->setInfo().endInning = options.innings;
        return data;
    }
    const int awayID = options.awayTeam ? options.awayTeam : DefaultAwayTeam;
    const int homeID = options.homeTeam ? options.homeTeam : DefaultHomeTeam;
    const std::shared_ptr<TeamInfo> away = TeamFactory::Make_Team_ByAiTeamID(awayID, FieldType::Away, false);
    const std::shared_ptr<TeamInfo> home = TeamFactory::Make_Team_ByAiTeamID(homeID, FieldType::Home, false);
    if (!away || !home) {
        // Names the club that failed; when both did, the away one is named.
        Engine::Debug::LogError(Text::Format("[Match] no computer team {0}", away ? homeID : awayID));
        return nullptr;
    }
    // A watched match of two clubs, prepared as the campaign mode's match.
    auto data = std::make_shared<DataManager>(GameMode::Campaign, GameSubMode::Single, PlayType::View);
    data->Initialize();
    data->teamMgr().AddTeam(away);  // the away team always comes first
    data->teamMgr().AddTeam(home);
    data->setInfo().SetStadium(220001);
    if (options.innings > 0) data->setInfo().endInning = options.innings;
    // The local shared pointer ends with this function, so the returned raw pointer relies on the
    // prepared match set here. Preparing another match replaces it.
    GameData::matchDataMgr(data);
    return data.get();
}

// Builds the match from the options and hands it to the other Play. The seed is set before the
// data is built, so random draws made while building the teams repeat along with those of the
// match.
MatchRecord MatchRunner::Play(const std::function<void(const PlayLine&)>& onPlay) {
    Engine::Application::Reset();
    Engine::Random::InitState(options_.seed);
    DataManager* data = BuildMatchData(options_);
    if (!data) {
        startError_ = "the match data could not be built";
        MatchRecord record;
        record.seed = options_.seed;
        return record;
    }
    return Play(*data, onPlay);
}

// Stadium scenes are registered before the game-play roots are built, so they can be loaded by
// name once the scene starts loading.
void MatchRunner::PrepareScene() {
    RegisterScenes();
    if (!InstantiateByName("prefabs/match/GamePlayRoots")) {
        Engine::Debug::LogError("[Match] the game-play scene roots (prefabs/match/GamePlayRoots) are missing");
    }
}

namespace {

// Behaviours whose every frame only changes what would be drawn or answers a touch: the
// stadium's texture scrolls, the ball's trail, the camera's focus follow, the screens' scaling
// and their input. Nothing in the match reads them.
template <class... Drawing>
void SwitchOffDrawing() {
    (
        [] {
            // The fold runs this once for each listed type. It finds only what exists at the
            // moment of the call, so a behaviour created later stays on.
            for (Drawing* behaviour : Engine::Object::FindObjectsOfType<Drawing>(true)) behaviour->SetEnabled(false);
        }(),
        ...);
}

}  // namespace

// Fills only the hooks the caller left empty, so a caller's own hooks stay in force. It works on a
// copy, and the runner's parts_ remains as given.
MatchParts MatchRunner::HeadlessParts(MatchParts parts) {
    // Nothing is drawn here: the players' late step only places their shadows and name marks
    // under their feet, and the shadows' fades only colour and switch them; nobody sees either
    // and nothing reads them.
    if (!parts.teamLateUpdate) parts.teamLateUpdate = [](Team&) {};
    if (!parts.shadowChanging) parts.shadowChanging = [](float) {};
    return parts;
}

GamePlayScene::Outside MatchRunner::HeadlessOutside() {
    GamePlayScene::Outside outside;
    outside.confirmExit = GamePlayScene::ConfirmExitWithBox;
    // No game server and no match server here, and the content is prepared already.
    outside.sendIngameQuit = [] {};
    outside.disconnectMatchServer = [] {};
    outside.bootAppData = [] {};
    // Hands the scene a null protocol, there being no server to talk to.
    outside.makeProtocol = [] { return std::unique_ptr<IGamePlaySceneProtocol>(); };
    return outside;
}

// Builds the scene and runs frames until loading is over. Every false return leaves the reason in
// startError_; the caller does the clean-up, including the drawing hold taken here.
bool MatchRunner::Start(DataManager& data) {
    // Nobody sees the screens, the name plates or the sky, from the load on: their layouts,
    // graphics, renders and the stadium's drawing transitions wait.
    if (!parts_.watcher) drawingHold_.emplace();
    PrepareScene();
    auto* scene = Engine::GameObject::Create("GamePlayScene")->AddComponent<GamePlayScene>();
    scene->outside = HeadlessOutside();
    scene->matchParts = HeadlessParts(parts_);
    // The data is the caller's (or the prepared match's), and the scene does not own it.
    scene->matchData = std::shared_ptr<DataManager>(std::shared_ptr<DataManager>(), &data);
    // The frame == 0 test makes at least one frame run, because loadScene() may not yet report
    // loading before the first one. With a limit of 2000, frames 0 to 1999 run, and a load still
    // going on after them is a failure.
    for (int frame = 0; scene->loadScene() || frame == 0; ++frame) {
        if (frame >= LoadFrameLimit) {
            startError_ = "the match did not finish loading";
            return false;
        }
        Engine::Application::RunFrame();
    }
    GameManager* mgr = Instance::gameMgr();
    // Max stands for no module here: loading can finish without a match having been started.
    if (!mgr || mgr->curModuleType() == PlayModuleType::Max) {
        startError_ = "no play module could be started";
        return false;
    }
    // A watched match keeps them, for whoever looks at the scene.
    if (!parts_.watcher) {
        // Done after loading, when the scene's behaviours exist to be found.
        SwitchOffDrawing<UVanimator, TileUVAnimator, ScrollUVAnimator, BallTrail, DepthOfFieldSetter, Engine::CanvasScaler,
                         Engine::EventSystem>();
    }
    return true;
}

// Plays prepared data to its end. The record comes back in one of three forms: ended, stalled with
// a report, or neither when the match could not start.
MatchRecord MatchRunner::Play(DataManager& data, const std::function<void(const PlayLine&)>& onPlay) {
    // Comes before Start, because it clears startError_, which Start may set.
    BeginWatch();
    MatchRecord record;
    record.seed = options_.seed;
    record.scheduledInnings = data.setInfo().endInning > 0 ? data.setInfo().endInning : 9;
    Engine::Application::SetRealtimePace(options_.realtime);
    // Taken before loading, so wallSeconds includes the load, while the game clocks below start
    // after it.
    const auto wallStart = std::chrono::steady_clock::now();
    if (!Start(data)) {
        // The same tear-down as at the end of a played match. The record leaves with ended and
        // stalled both false, which ExitCode turns into 1.
        drawingHold_.reset();
        Instance::Destroy();
        Engine::Application::Reset();
        return record;
    }
    // Created after loading, so the fixed steps of the load are not counted.
    auto* driver = Engine::GameObject::Create("MatchRunner")->AddComponent<MatchDriver>();
    Instance::AttachDelegate("OnSkillLog", [&record](const GameInterface::Args& args) {
        // The pointer form of any_cast gives null for an argument of another type instead of
        // throwing. The handler holds record by reference and must not be called once this
        // function has returned.
        const auto* text = args.empty() ? nullptr : std::any_cast<std::string>(&args[0]);
        if (text) record.skillLogs.push_back(*text);
    });
    // Errors the match logs are events a stall report should name.
    const Engine::LogListenerToken errors =
        Engine::Debug::AddListener([this](Engine::LogType type, std::string_view text) {
            if (type == Engine::LogType::Error) watch_.Event("error " + std::string(text));
        });
    // The limit is measured on unscaled time, so the match's own time scale does not stretch it;
    // gameSeconds below uses scaled time.
    const double startVirtual = Engine::Time::unscaledTimeAsDouble();
    const double startGame = Engine::Time::timeAsDouble();
    while (true) {
        Engine::Application::RunFrame();
        Step(record, onPlay);
        // Tested before the stall, so a match that exits on the very frame the limit is reached
        // counts as ended.
        if (Instance::MatchInfo::gameState() == GameStateType::GameExit) {
            record.ended = true;
            break;
        }
        if (watch_.stalled() || Engine::Time::unscaledTimeAsDouble() - startVirtual >= options_.limitSeconds) {
            record.stalled = true;
            record.stallReport = watch_.Report();
            break;
        }
    }
    Engine::Debug::RemoveListener(errors);
    // Has to run before Instance::Destroy(): it reads the score, the teams and the players'
    // records.
    EndWatch(record, onPlay);
    record.fixedSteps = driver->fixedSteps;
    record.gameSeconds = Engine::Time::timeAsDouble() - startGame;
    record.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    drawingHold_.reset();
    Instance::Destroy();
    Engine::Application::Reset();
    return record;
}

void MatchRunner::BeginWatch() {
    // A runner may play again: nothing of the last match carries over.
    startError_.clear();
    watch_ = StallWatch(options_.stallSeconds);
    pending_.clear();
    halvesSeen_.clear();
    situationsRead_ = pitchesInAppearance_ = runsBefore_ = maxOuts_ = halfInning_ = 0;
    // No state has been seen yet, so the first step counts as a change and names the state it
    // finds.
    lastState_ = -1;
    stateName_.clear();
    nextFigureLook_ = 0.0;
}

// For a caller that runs the frames itself: BeginWatch once, Observe after each frame, EndWatch at
// the end. Play makes the same steps in its own loop.
void MatchRunner::Observe(MatchRecord& record, const std::function<void(const PlayLine&)>& onPlay) {
    Step(record, onPlay);
}

// Pending plays are finished first, because Collect counts plate appearances from record.plays.
// The last half-inning is reported here since no later half arrives to trigger it in Step.
void MatchRunner::EndWatch(MatchRecord& record, const std::function<void(const PlayLine&)>& onPlay) {
    FinishPending(record, onPlay);
    if (halfInning_ > 0 && halfInningEnded) halfInningEnded(halfInning_ / 2, halfInning_ % 2 == 0);
    Collect(record);
}

// One look at the match after a frame. The order counts: the half-inning is brought up to date
// first, then new situations are read, and then they are finished if the match is between plays,
// so a situation can be read and finished in the same frame.
void MatchRunner::Step(MatchRecord& record, const std::function<void(const PlayLine&)>& onPlay) {
    const GameStateType state = Instance::MatchInfo::gameState();
    const int stateValue = static_cast<int>(state);
    const bool stateChanged = stateValue != lastState_;
    // Pitches and pick-off throws are counted on entering a state, so a throw lasting forty frames
    // is one pitch.
    if (stateChanged) {
        lastState_ = stateValue;
        stateName_ = EnumName(state);
        watch_.Event("state " + stateName_);
        if (state == GameStateType::Throw) {
            ++record.pitches;
            ++pitchesInAppearance_;
            CountCareless(record.careless);
        }
        if (state == GameStateType::ThrowWildPitch) ++record.careless.wildPitches;
        if (state == GameStateType::Hold) {
            // A pick-off throw is the fielding side's.
            ++(Instance::defenseTeam() == Instance::homeTeam() ? record.home : record.away).pickoffAttempts;
        }
    }
    // Every frame: the inning and the outs through one look-up of the game information.
    GameInfo* info = Instance::gameInfo();
    const int inning = info ? info->inning() : 0;
    // Packs inning and side into one growing number: the top of the 3rd is 6, the bottom 7.
    // Dividing by 2 gives the inning back, and an even number means the top.
    const int half = inning * 2 + ((info ? info->inningType() : InningType::Top) == InningType::Top ? 0 : 1);
    // An inning of 0 means the match has no inning yet or no game information; it must not open a
    // half.
    if (inning > 0 && half != halfInning_) {
        if (halfInning_ > 0 && halfInningEnded) halfInningEnded(halfInning_ / 2, halfInning_ % 2 == 0);
        halfInning_ = half;
        maxOuts_ = 0;
        info = Instance::gameInfo();  // looked up again after the watcher's call
        halvesSeen_.emplace_back(info ? info->inning() : 0, (info ? info->inningType() : InningType::Top) == InningType::Top);
    }
    // Keeps the highest count of the half, so outs set back to 0 before the play is finished do
    // not lose the third out.
    maxOuts_ = std::max(maxOuts_, info ? info->outCount() : 0);
    ReadSituations(record);
    if (BetweenPlays(state)) FinishPending(record, onPlay);
    // Whether a figure still moves only matters over seconds; a look every few frames is enough.
    const double now = Engine::Time::unscaledTimeAsDouble();
    if (now >= nextFigureLook_) {
        nextFigureLook_ = now + FigureLookInterval;
        ObserveFigures();
    }
    // The name is compared only when the state moved; otherwise it is the watch's own.
    if (stateChanged) watch_.Observe(now, stateName_);
    else watch_.Observe(now);
}

// Called once per pitch. drawn counts the kind of careless pitch that came, while expected adds up
// the odds it was drawn with (0 centre, 1 hit by pitch, 2 wild pitch), so the two can be compared
// over many pitches. A pitch whose act or game information is missing adds to neither.
void MatchRunner::CountCareless(CarelessTally& tally) {
    GameManager* mgr = Instance::gameMgr();
    const GameAct* act = mgr ? mgr->gameAct() : nullptr;
    const GameAct::Pitching* pitching = act ? act->pitching() : nullptr;
    const GameInfo* info = Instance::gameInfo();
    if (!pitching || !info) return;
    const auto kind = static_cast<std::size_t>(info->carelessPitch());
    if (kind < tally.drawn.size()) ++tally.drawn[kind];
    const GameAct::Pitching::CarelessOdds& odds = pitching->carelessOdds;
    tally.expected[0] += odds.center;
    tally.expected[1] += odds.hitByPitch;
    tally.expected[2] += odds.wildPitch;
}

// situationsRead_ is a cursor into the match's log, so each entry is taken once, however often
// this runs. Empty entries are stepped over for good.
void MatchRunner::ReadSituations(MatchRecord& record) {
    GameManager* mgr = Instance::gameMgr();
    const GameSituation* log = mgr ? mgr->gameSituation() : nullptr;
    if (!log) return;
    for (; situationsRead_ < log->count(); ++situationsRead_) {
        const GameSituation::Entry entry = (*log)[situationsRead_];
        if (!entry) continue;
        PlayLine line;
        line.inning = entry->inning;
        line.top = entry->inningType == InningType::Top;
        line.cardTID = entry->cardTID;
        const Player* player = FindPlayer(entry->cardTID);
        // A card found on neither team is shown by its number, such as #1234.
        line.batter = player ? player->name() : Text::Format("#{0}", entry->cardTID);
        line.result = EnumName(entry->situation);
        if (const auto outcome = OutcomeOf(entry->situation)) {
            line.plateAppearance = true;
            line.outcome = *outcome;
            // Pitches gather until an entry ends the plate appearance. Two pitches, a steal and
            // three more before a strikeout give the strikeout 5; the steal's line takes none and
            // does not reset the count.
            line.pitches = pitchesInAppearance_;
            pitchesInAppearance_ = 0;
        }
        watch_.Event(line.result + " " + line.batter);
        pending_.push_back(std::move(line));
    }
    (void)record;
}

// Completes the waiting lines with the outs, runners and runs as they stand now, records them and
// reports them. Lines finished together share the same outs and runners.
void MatchRunner::FinishPending(MatchRecord& record, const std::function<void(const PlayLine&)>& onPlay) {
    if (pending_.empty()) return;
    const int runs = TotalRuns();
    // Compares the newest pending line with the newest half seen. If the match has already moved
    // on, the live bases and maxOuts_ belong to the next half, so the line gets empty bases and 3
    // outs instead.
    const bool sameHalf = halvesSeen_.empty() || (halvesSeen_.back().first == pending_.back().inning &&
                                                  halvesSeen_.back().second == pending_.back().top);
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        PlayLine& line = pending_[i];
        line.runners = sameHalf ? RunnersText() : "---";
        line.outs = sameHalf ? maxOuts_ : 3;
        // The runs since the last finish go to the last line, so they are counted once. With 3
        // runs before and 5 now, two pending lines get nothing and 2.
        if (i + 1 == pending_.size()) line.runs = runs - runsBefore_;
        record.plays.push_back(line);
        if (onPlay) onPlay(line);
    }
    runsBefore_ = runs;
    pending_.clear();
}

// Reports each figure's position to the stall watch, so a match whose state stands still while
// players move can be told from one where nothing happens.
void MatchRunner::ObserveFigures() {
    using Hub = Vesk::Mechanism::Instance;
    for (int i = 0; i < Hub::ActorCount(); ++i) {
        Vesk::Mechanism::Actor* actor = Hub::ActorAt(i);
        if (!actor || !actor->model) continue;
        // Named once per role and side: this runs every few frames for every figure.
        auto [slot, added] = figureSlots_.try_emplace({static_cast<int>(actor->playerRole), actor->isHomeTeam});
        if (added) slot->second = watch_.FigureSlot(EnumName(actor->playerRole) + (actor->isHomeTeam ? "/home" : "/away"));
        watch_.ObserveFigure(slot->second, actor->model->GetPosition());
    }
}

// Fills the box scores from the live teams, the scoreboard and record.plays. It appends to the
// lists and adds to the steal totals, so it must run once per record.
void MatchRunner::Collect(MatchRecord& record) const {
    GameScoreboard* score = Instance::gameScore();
    int innings = 0;
    for (const auto& [inning, top] : halvesSeen_) innings = std::max(innings, inning);
    record.inningsPlayed = innings;
    // Tells whether the home side batted in an inning; the last bottom half is not played when the
    // home side already leads.
    auto bottomPlayed = [this](int inning) {
        for (const auto& [i, top] : halvesSeen_) {
            if (i == inning && !top) return true;
        }
        return false;
    };
    for (const bool isAway : {true, false}) {
        TeamBox& box = isAway ? record.away : record.home;
        Team* team = isAway ? Instance::awayTeam() : Instance::homeTeam();
        if (team && team->teamInfo()) box.name = team->teamInfo()->teamName;
        if (box.name.empty()) box.name = isAway ? "Away" : "Home";
        for (int i = 1; i <= innings; ++i) {
            const bool played = isAway || bottomPlayed(i);
            // -1 marks a half that was not played, as opposed to 0 runs. If the home side leads
            // after the top of the 9th, its ninth entry is -1.
            box.inningRuns.push_back(played && score ? score->GetInningScore(i, isAway) : (played ? 0 : -1));
        }
        if (score) {
            const auto& totals = isAway ? score->awayRecord() : score->homeRecord();
            box.runs = totals->runs;
            box.hits = totals->hits;
            box.errors = totals->errors;
        }
        if (!team) continue;
        for (const auto& player : team->batters()) {
            if (!player) continue;
            BattingLine line = BattingOf(*player, record.plays);
            const BatterRecord* rec = player->batterRec();
            if (rec) {
                box.stolenBases += rec->GetRecord(BatterRecord::Type::StealSuccess);
                // Attempts less successes: 3 tries with 2 steals add 1 caught stealing.
                box.caughtStealing +=
                    rec->GetRecord(BatterRecord::Type::StealTry) - rec->GetRecord(BatterRecord::Type::StealSuccess);
            }
            // Lists only batters who took part. The second test keeps a player who was in the game
            // without ending a plate appearance, such as a substitute.
            if (line.plateAppearances > 0 || (rec && rec->isGamePlay())) box.batting.push_back(std::move(line));
        }
        for (const auto& player : team->pitchers()) {
            if (!player) continue;
            PitchingLine line = PitchingOf(*player);
            const PitcherRecord* rec = player->pitcherRec();
            // A pitcher with no out and no pitch is still listed when his record has a place in
            // the pitching order.
            if (line.outs > 0 || line.pitches > 0 || (rec && rec->order() != 0)) box.pitching.push_back(std::move(line));
        }
    }
}

// Finds the match screen, climbs to its root and dumps the tree from there, so screens beside it
// are included. Returns an empty string when there is no match screen.
std::string MatchRunner::DumpScreens() {
    // The screens hang under one root with the match screen, a copy of its template.
    const Engine::GameObject* screen = Engine::GameObject::Find("GamePlaySceneUI(Clone)");
    if (!screen) screen = Engine::GameObject::Find("GamePlaySceneUI");
    const Engine::Transform* root = screen ? screen->transform()->root() : nullptr;
    std::string out;
    if (root) DumpObject(*root, 0, out);
    return out;
}

// 0 for ended, 2 for stalled, 1 for a match that never started, whose record has neither flag set.
int MatchRunner::ExitCode(const MatchRecord& record) {
    if (record.ended) return 0;
    return record.stalled ? 2 : 1;
}

}  // namespace Match
