/*
 * Runs the season mode as four pages (team, level, lobby, play) whose changes are driven mostly by
 * server answers. A page's button sends a request through the protocol, the answer updates
 * SeasonManager, and the protocol then moves the sub-scene manager to the next page. For a match,
 * the game server names a match server; the protocol connects and logs in there, opens the play
 * page and forwards the match messages to it. The scene owns protocol, manager and UI root, and
 * creates them in that order before it asks for the season.
 */
#include "boot/scenes/SeasonScene.h"

#include "base/Format.h"
#include "boot/scenes/SeasonSceneUI.h"
#include "boot/sdk/KsSDK.h"
#include "boot/service/ServiceKit.h"
#include "club/season/SeasonManager.h"
#include "core/app/AppCrash.h"
#include "core/flow/AppScene.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/platform/DateTime.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialize/ComponentRegistry.h"
#include "net/answers/GlobalProtocol.h"
#include "net/connection/NetworkManager.h"
#include "net/requests/GProtocol.h"
#include "ui/framework/MainUI.h"
#include "ui/season/SeasonMatchEndBoxUI.h"
#include "ui/season/SeasonMenuUI.h"
#include "ui/season/SeasonPages.h"

#include <exception>

VESK_COMPONENT(SeasonScene, "SeasonScene", Engine::MonoBehaviour) {}

namespace {

using Net::GProtocol;
using Net::PROTOCOL_TYPE;
using Net::PROTOCOL_TYPE_AX;
using SeasonSub = SeasonSubSceneType;

constexpr int ViewUserStatus = 4;  // MatchUserStatus View

void LogFailure(const char* answer, const Net::Result& result) {
    Engine::Debug::LogError(Text::Format("#Network : OnRecv_{0} Error {1}", answer, result.ToString()));
}

// Shared by the protocol's Initialize and the lobby page's Enter, so a fresh scene and a return to
// the lobby both start without an old match connection or messages queued for it.
void CloseMatchServer() {
    NetworkManager& network = NetworkManager::Inst();
    network.ResetQ(Net::SERVER_TYPE::ASERVER);
    network.Disconnect(Net::SERVER_TYPE::ASERVER);
}

}  // namespace

SeasonSceneServices SeasonSceneServices::FromClient() {
    SeasonSceneServices services;
    services.globalRecv = &Net::GlobalProtocol::OnRecvMessage;
    services.globalRecvAx = &Net::GlobalProtocol::OnRecvMessageAx;
    // The account identifier is read when the login is built, not when the scene is registered, so
    // a sign-in that happens in between still counts.
    services.accountId = [] { return ServiceKit::UID(); };
    services.pushLog = [](const std::string& line) { Vesk::Platform::KsSDK::PushLog(line); };
    return services;
}

// The base class is initialised before services_, so globalRecv is read while the parameter is
// still whole; the move empties it only afterwards.
SeasonSceneProtocol::SeasonSceneProtocol(SeasonSceneServices services)
    : SceneProtocol(std::string(SeasonShape.protocolFail), services.globalRecv), services_(std::move(services)) {}

bool SeasonSceneProtocol::Initialize(IScene* obj) {
    // When the base refuses the scene object, the match-server connection is left untouched.
    if (!SceneProtocol::Initialize(obj)) return false;
    CloseMatchServer();
    return true;
}

// Does nothing without a scene or manager. An answer can arrive when either is absent, since the
// protocol is set up before the manager and can still be called after the scene has gone.
void SeasonSceneProtocol::Move(SeasonSub type) {
    SeasonScene* owner = scene();
    if (owner && owner->sceneMgr()) owner->sceneMgr()->Move(type);
}

// Gives the play page only while it is the current one. Callers take null to mean that there is
// nothing on screen to refresh.
SeasonPlayScene* SeasonSceneProtocol::PlayScene() const {
    SeasonScene* owner = scene();
    SeasonSceneManager* manager = owner ? owner->sceneMgr() : nullptr;
    if (!manager || manager->currentScene() != SeasonSub::Play) return nullptr;
    return dynamic_cast<SeasonPlayScene*>(manager->currentObject());
}

void SeasonSceneProtocol::OnRecvMessage(PROTOCOL_TYPE type, Net::PacketRead& reader) {
    const std::string line = Text::Format("[ Season ] RECV Packet >> {0} !!", EnumName(type));
    Engine::Debug::Log(line);
    if (services_.pushLog) services_.pushLog(line);
    switch (type) {
        // The series type picks the first page: NONE goes to team choice, PANNENT_RACE to the
        // lobby. Without season info the type becomes INVALID, neither test matches and the page
        // stays as it is.
        case PROTOCOL_TYPE::A_SEASON_LOAD: {
            GProtocol::OnRecv_A_SEASON_LOAD(reader);
            const auto& info = SeasonManager::Inst().seasonInfo;
            const auto series = info ? info->seriesType : SeasonInfo::SeriesType::INVALID;
            if (series == SeasonInfo::SeriesType::NONE) Move(SeasonSub::Team);
            if (series == SeasonInfo::SeriesType::PANNENT_RACE) Move(SeasonSub::Lobby);
            return;
        }
        case PROTOCOL_TYPE::A_SEASON: {
            GProtocol::OnRecv_A_SEASON(reader);
            const auto& info = SeasonManager::Inst().seasonInfo;
            // A count of 0 means the batch is played out and leads back to the lobby; with 3 games
            // left the current page stays.
            if (info && info->playCount < 1) Move(SeasonSub::Lobby);
            return;
        }
        case PROTOCOL_TYPE::A_SEASON_UPDATE_TEAM: {
            const Net::Result result = GProtocol::OnRecv_A_SEASON_UPDATE_TEAM(reader);
            // A refused request is logged and leaves the user on the current page, where the
            // choice can be made again.
            if (!result.isOK()) return LogFailure("A_SEASON_UPDATE_TEAM", result);
            return Move(SeasonSub::Level);
        }
        case PROTOCOL_TYPE::A_SEASON_BEGIN: {
            const Net::Result result = GProtocol::OnRecv_A_SEASON_BEGIN(reader);
            if (!result.isOK()) return LogFailure("A_SEASON_BEGIN", result);
            return Move(SeasonSub::Lobby);
        }
        case PROTOCOL_TYPE::A_SEASON_MATCHSTART: {
            const Net::Result result = GProtocol::OnRecv_A_SEASON_MATCHSTART(reader);
            // Success changes no page here. The play page opens later, once E_MATCH_SERVER has
            // named a server and the login there has succeeded.
            if (!result.isOK()) LogFailure("A_SEASON_MATCHSTART", result);
            return;
        }
        case PROTOCOL_TYPE::E_MATCH_SERVER: return OnRecv_E_MATCH_SERVER(reader);
        default: PassOn(type, reader);
    }
}

void SeasonSceneProtocol::OnRecv_E_MATCH_SERVER(Net::PacketRead& reader) {
    const Net::Result result = GProtocol::OnRecv_E_MATCH_SERVER(reader);
    if (!result.isOK()) return LogFailure("E_MATCH_SERVER", result);
    const MatchSvrInfo& svr = *SeasonManager::Inst().matchSvr;
    NetworkManager& network = NetworkManager::Inst();
    // The address has to be stored before connecting, because ConnectToServerEx is told only which
    // server to use, not where it is.
    network.UpdateServerInfo(Net::SERVER_TYPE::ASERVER, svr.matchSvrAdress, svr.matchSvrPort);
    // The callbacks below can outlive this protocol, so they hold a weak token instead of this.
    // alive_ is the token's owner; once the protocol is destroyed, lock() gives null and the
    // callback does not touch the dead object.
    std::weak_ptr<SeasonSceneProtocol*> token = alive_;
    network.ConnectToServerEx(
        [token](const NetworkResult& connect) {
            // A connect result that comes too late is dropped silently, unlike a late message,
            // which is logged below.
            if (const auto self = token.lock()) (*self)->OnConnectServerA(connect);
        },
        Net::SERVER_TYPE::ASERVER);
    network.CallBackRecvAx([token](PROTOCOL_TYPE_AX type, Net::PacketRead& body) {
        if (const auto self = token.lock()) {
            (*self)->OnRecvMessageAX(type, body);
            return;
        }
        Engine::Debug::LogError(
            Text::Format("[PROTOCOL] match-server message {0} arrived after the season protocol was gone; dropped", EnumName(type)));
    });
}

void SeasonSceneProtocol::OnConnectServerA(const NetworkResult& result) {
    // A failed connection ends the attempt with a warning: no login is sent and the page does not
    // change.
    if (!result.bResult) {
        Engine::Debug::LogWarning("#Network Arena Connect Failed!!");
        return;
    }
    Engine::Debug::Log("#Network Arena Connect Success!!");
    Net::Body::R_ACCOUNT_LOGIN login;
    if (services_.accountId) {
        login.userID = services_.accountId();
    } else {
        // The login still goes out in this case, with userID left at its default.
        Engine::Debug::LogError("[Season] IAuth.UID is not bound: the match-server login carries no account");
    }
    const service::IEnvironment& env = ServiceKit::getEnv();
    login.version = env.VersionName();
    // Only the low byte is kept, here and for the language: a code of 300 would go out as 44.
    login.market = static_cast<int>(env.MarketCode()) & 0xFF;
    login.deviceName = env.DeviceName();
    login.language = env.LanguageCode() & 0xFF;
    login.pushOption = 0;
    login.deviceTime = Engine::DateTime::Now().ToOADate();
    // matchUID comes from the match-server info that E_MATCH_SERVER stored, and tells the server
    // which match this login is for.
    GProtocol::OnSend_R_ACCOUNT_LOGIN(login, SeasonManager::Inst().matchSvr->matchUID);
}

void SeasonSceneProtocol::OnRecv_A_ACCOUNT_LOGIN(Net::PacketRead& reader) {
    // Frees the match server's login lock; the login showed no overlay.
    Net::BodyAx::A_ACCOUNT_LOGIN answer;
    const Net::Result result = GProtocol::Recv(reader, {.unlock = true, .overlay = false, .resultByte = true}, answer);
    if (!result.isOK()) {
        Engine::Debug::LogError("#Network Arena Login Failed!! " + result.ToString());
        return;
    }
    Engine::Debug::Log("#Network Arena Login Success!!");
    // The address and ticket from the answer are stored before the move, because entering the play
    // page sends the user status.
    NetworkManager::Inst().UpdateAddress(Net::SERVER_TYPE::ASERVER, answer.address, answer.port);
    NetworkManager::Inst().UpdateTicket(Net::SERVER_TYPE::ASERVER, answer.userKey, 0);
    Move(SeasonSub::Play);
}

void SeasonSceneProtocol::OnRecvMessageAX(PROTOCOL_TYPE_AX type, Net::PacketRead& reader) {
    switch (type) {
        case PROTOCOL_TYPE_AX::A_ACCOUNT_LOGIN: return OnRecv_A_ACCOUNT_LOGIN(reader);
        case PROTOCOL_TYPE_AX::E_MATCH_INFO:
            // In each match case the message is decoded first, whichever page is open; only the
            // redraw depends on the play page being current.
            GProtocol::OnRecv_E_MATCH_INFO(reader);
            if (SeasonPlayScene* play = PlayScene()) play->AdjustMatch();
            return;
        case PROTOCOL_TYPE_AX::E_MATCH_TURN:
            GProtocol::OnRecv_E_MATCH_TURN(reader);
            if (SeasonPlayScene* play = PlayScene()) play->RefrashMatch();
            return;
        case PROTOCOL_TYPE_AX::E_MATCH_END:
            GProtocol::OnRecv_E_MATCH_END(reader);
            if (SeasonPlayScene* play = PlayScene()) play->RefrashMatchEnd();
            return;
        case PROTOCOL_TYPE_AX::E_ROUND_END: {
            GProtocol::OnRecv_E_ROUND_END(reader);
            SeasonPlayScene* play = PlayScene();
            // Without the play page the round end stops here, so the season request below is not
            // sent either.
            if (!play) return;
            play->RefrashRoundEnd();
            const auto& info = SeasonManager::Inst().seasonInfo;
            // Asks for the season again after the last game of a batch. With 2 games left nothing
            // is sent; at 0 the request goes out, and an A_SEASON that still shows 0 moves to the
            // lobby.
            if (info && info->playCount < 1) GProtocol::OnSend_R_SEASON();
            return;
        }
        default:
            // Calling an empty std::function would throw, so a missing fallback is reported and
            // the message dropped.
            if (!services_.globalRecvAx) {
                Engine::Debug::LogError("[PROTOCOL] no GlobalProtocol to receive " + EnumName(type) + "; message dropped");
                return;
            }
            services_.globalRecvAx(type, reader);
    }
}

Net::Result SeasonSceneProtocol::OnSend_R_SEASON_LOAD() { return GProtocol::OnSend_R_SEASON_LOAD(); }
Net::Result SeasonSceneProtocol::OnSend_R_SEASON_UPDATE_TEAM(int teamID) { return GProtocol::OnSend_R_SEASON_UPDATE_TEAM(teamID); }
Net::Result SeasonSceneProtocol::OnSend_R_SEASON_BEGIN(int lv) {
    // The level travels as one byte, so it must lie in 0 to 255; 256 would be sent as 0. The match
    // count, user state and roster number below are narrowed in the same way.
    return GProtocol::OnSend_R_SEASON_BEGIN(static_cast<std::uint8_t>(lv));
}
Net::Result SeasonSceneProtocol::OnSend_R_SEASON_MATCHSTART(int playCount) {
    return GProtocol::OnSend_R_SEASON_MATCHSTART(static_cast<std::uint8_t>(playCount));
}
Net::Result SeasonSceneProtocol::OnSend_N_USER_STATUS(int userState) {
    return GProtocol::OnSend_N_USER_STATUS(static_cast<std::uint8_t>(userState));
}
Net::Result SeasonSceneProtocol::OnSend_R_SEASON_UPDATE_ROSTERNO(int rosterNo) {
    return GProtocol::OnSend_R_SEASON_UPDATE_ROSTERNO(static_cast<std::uint8_t>(rosterNo));
}

// Null until the scene's Start has made the UI root, or when that failed, so the pages check it
// before each use.
SeasonSceneUI* SeasonSubScene::sceneUI() const { return scene() ? scene()->sceneUI() : nullptr; }
SeasonSceneProtocol* SeasonSubScene::sceneProtocol() const { return scene() ? scene()->sceneProtocol() : nullptr; }

void SeasonTeamScene::Enter() {
    SeasonSubScene::Enter();
    SeasonSceneUI* root = sceneUI();
    auto* page = root ? root->ActiveUI<SeasonTeamSceneUI>(SeasonSub::Team) : nullptr;
    if (!page) return;
    root->InActiveMenu();
    // The handler is stored in the page's UI, while this sub-scene belongs to the scene's manager.
    // It tests the scene reference before using this, since the sub-scene goes away together with
    // the scene. The level and lobby pages do the same.
    Engine::Ref<SeasonScene> owner(scene());
    page->onTeamSelect = [this, owner](int teamID) {
        if (owner) OnTeamSelect(teamID);
    };
}

void SeasonTeamScene::Exit() {
    if (SeasonSceneUI* root = sceneUI()) root->InActiveUI(SeasonSub::Team);
}

void SeasonTeamScene::OnTeamSelect(int teamID) {
    // This team needs no update on the server, so the level page opens at once. For another team
    // the request is sent, and the same move follows when A_SEASON_UPDATE_TEAM reports success.
    if (teamID == myTeamID) {
        if (scene() && scene()->sceneMgr()) scene()->sceneMgr()->Move(SeasonSub::Level);
        return;
    }
    if (SeasonSceneProtocol* protocol = sceneProtocol()) protocol->OnSend_R_SEASON_UPDATE_TEAM(teamID);
}

void SeasonLevelScene::Enter() {
    SeasonSubScene::Enter();
    SeasonSceneUI* root = sceneUI();
    auto* page = root ? root->ActiveUI<SeasonLevelSceneUI>(SeasonSub::Level) : nullptr;
    if (!page) return;
    root->InActiveMenu();
    Engine::Ref<SeasonScene> owner(scene());
    page->onSelectLevel = [this, owner](int lv) {
        if (owner) OnSelectLevel(lv);
    };
}

void SeasonLevelScene::Exit() {
    if (SeasonSceneUI* root = sceneUI()) root->InActiveUI(SeasonSub::Level);
}

void SeasonLevelScene::OnSelectLevel(int lv) {
    // The page does not move by itself: a successful A_SEASON_BEGIN opens the lobby, and a failed
    // one leaves the level choice open.
    if (SeasonSceneProtocol* protocol = sceneProtocol()) protocol->OnSend_R_SEASON_BEGIN(lv);
}

void SeasonLobbyScene::Enter() {
    SeasonSubScene::Enter();
    // Placed before the UI checks, so the match server is closed even when the lobby page cannot
    // be shown.
    CloseMatchServer();
    SeasonSceneUI* root = sceneUI();
    if (!root) return;
    if (auto* page = root->ActiveUI<SeasonLobbySceneUI>(SeasonSub::Lobby)) {
        Engine::Ref<SeasonScene> owner(scene());
        page->onStartMatch = [this, owner](int playCount) {
            if (owner) OnStartMatch(playCount);
        };
    }
    // Outside the page's block on purpose: the menu is shown and filled even if the lobby page is
    // missing.
    uiMenu = root->ActiveMenu();
    if (uiMenu) uiMenu->Adjust();
}

void SeasonLobbyScene::Exit() {
    if (SeasonSceneUI* root = sceneUI()) root->InActiveUI(SeasonSub::Lobby);
}

void SeasonLobbyScene::OnStartMatch(int playCount) {
    const auto& info = SeasonManager::Inst().seasonInfo;
    // The argument is the number of games asked for; info->playCount is what remains of the
    // current batch. With 2 remaining the press is ignored; with 0, or with no season info yet,
    // the request is sent.
    if (info && info->playCount != 0) return;
    if (SeasonSceneProtocol* protocol = sceneProtocol()) protocol->OnSend_R_SEASON_MATCHSTART(playCount);
}

SeasonPlaySceneUI* SeasonPlayScene::ui() const {
    SeasonSceneUI* root = sceneUI();
    return root ? root->GetUI<SeasonPlaySceneUI>(static_cast<int>(SeasonSub::Play)) : nullptr;
}

void SeasonPlayScene::Enter() {
    SeasonSubScene::Enter();
    SeasonSceneUI* root = sceneUI();
    auto* page = root ? root->ActiveUI<SeasonPlaySceneUI>(SeasonSub::Play) : nullptr;
    // Without its page the scene stops here, and the server is not told that the user is viewing.
    if (!page) return;
    page->Init();
    uiMenu = root->ActiveMenu();
    // Sent last, once page and menu are in place to show match messages. The menu is not filled
    // here; AdjustMatch does that when E_MATCH_INFO arrives.
    if (SeasonSceneProtocol* protocol = sceneProtocol()) protocol->OnSend_N_USER_STATUS(ViewUserStatus);
}

void SeasonPlayScene::Exit() {
    if (SeasonSceneUI* root = sceneUI()) root->InActiveUI(SeasonSub::Play);
}

// A new match changes the menu as well as the score board, whereas a turn, in RefrashMatch,
// redraws only the board.
void SeasonPlayScene::AdjustMatch() {
    if (uiMenu) uiMenu->Adjust();
    if (SeasonPlaySceneUI* page = ui()) page->AdjustScoreBoard();
}

void SeasonPlayScene::RefrashMatch() {
    if (SeasonPlaySceneUI* page = ui()) page->AdjustScoreBoard();
}

void SeasonPlayScene::RefrashMatchEnd() {
    // The box is made at the first match end and reused for later ones; Apply then refreshes its
    // content each time.
    if (!uiMatchEndBoxUI) {
        uiMatchEndBoxUI = MainUI::ActiveUI<SeasonMatchEndBoxUI>(eUIRootType::Overlay, UI::SeasonMatchEndBoxUI,
                                                               UIResc("Season/BoxUI", "SeasonMatchEndBoxUI"), 930, true, false);
    }
    // Tested again because making the box can fail, which leaves the reference empty.
    if (uiMatchEndBoxUI) {
        uiMatchEndBoxUI->Apply();
    } else {
        Engine::Debug::LogError("[Season] SeasonMatchEndBoxUI could not be made");
    }
}

void SeasonPlayScene::RefrashRoundEnd() {
    if (uiMenu) uiMenu->Adjust();
}

SeasonSceneManager::SeasonSceneManager()
    : SubSceneManager(SeasonShape, [](SeasonScene& scene) {
          // The pages hold a plain pointer to the scene and do not own it, so they must be gone
          // before the scene is; OnDestroy sees to that.
          std::vector<std::unique_ptr<Base>> pages;
          pages.push_back(std::make_unique<SeasonTeamScene>(&scene));
          pages.push_back(std::make_unique<SeasonLevelScene>(&scene));
          pages.push_back(std::make_unique<SeasonLobbyScene>(&scene));
          pages.push_back(std::make_unique<SeasonPlayScene>(&scene));
          return pages;
      }) {}

void SeasonScene::RegisterScene(SeasonSceneServices services) {
    Engine::SceneManager::RegisterScene(SceneName, [services = std::move(services)](Engine::Scene) {
        // Each load gets its own copy of the services. They must be in place before Start runs,
        // because Start builds the protocol from them.
        Engine::GameObject::Create(SceneName)->AddComponent<SeasonScene>()->services_ = services;
    });
}

// The order matters: the protocol comes first because pages send through it, then the manager that
// answers move, then the UI root the pages draw in. The load request goes last, so its answer
// finds all three. An exception on the way is handed to the crash handler instead of leaving a
// half-built scene running.
void SeasonScene::Start() {
    try {
        AppScene::Push(this);
        sceneProtocol_ = std::make_shared<SeasonSceneProtocol>(services_);
        sceneProtocol_->Initialize(this);
        sceneMgr_ = std::make_unique<SeasonSceneManager>();
        sceneMgr_->Initialize(this);
        sceneUI_ = MainUI::ActiveUI<SeasonSceneUI>(eUIRootType::Camera, UI::SeasonScene, UIResc("Season", "SeasonSceneUI"),
                                                   9000, true, false);
        // A missing UI root is only logged; the season is still requested, and the pages skip
        // their UI work.
        if (!sceneUI_) Engine::Debug::LogError("[ SeasonSceneUI ] Load failed!! ");
        sceneProtocol_->OnSend_R_SEASON_LOAD();
    } catch (...) {
        AppCrash::CrashProcess(std::current_exception());
    }
}

void SeasonScene::OnDestroy() {
    // Empty if Start failed before making the manager. The pages are torn down while sceneUI_ is
    // still set, so they can reach the UI root until the end.
    if (sceneMgr_) {
        sceneMgr_->DestroyScenes();
        sceneMgr_.reset();
    }
    if (sceneUI_) {
        // The reference is dropped before the clean-up, so sceneUI() no longer hands out a root
        // that is being removed.
        sceneUI_ = nullptr;
        MainUI::CleanUIs();
    }
}

// Returns false whether or not a move was made, and ignores the tab argument. The number is cast
// unchecked, so callers must pass a SeasonSubSceneType value.
bool SeasonScene::OnMove(int subScene, int) {
    if (sceneMgr_) sceneMgr_->Move(static_cast<SeasonSub>(subScene));
    return false;
}
