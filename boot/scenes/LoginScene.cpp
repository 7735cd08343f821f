/*
 * Takes the player from app start to the lobby. LoginScene opens the screen, makes the protocol
 * and runs a chain of steps through loginStateMgr; the steps report back through its text,
 * progress and error methods. The protocol sends the login request and handles the answer: a
 * refusal becomes a break, a new account leads to team creation, and an existing one waits for the
 * bulk loads before the lobby. An error box ends in a reload of the login scene, so Start has to
 * cope with state left by an earlier run.
 */
#include "boot/scenes/LoginScene.h"

#include "base/BreakType.h"
#include "base/Format.h"
#include "base/net/PacketRead.h"
#include "base/settings/Config.h"
#include "boot/login/ConfigFiles.h"
#include "boot/login/LoginConnect.h"
#include "boot/login/LoginPatchSteps.h"
#include "boot/login/LoginSteps.h"
#include "boot/login/Request.h"
#include "boot/scenes/LoginSceneUI.h"
#include "boot/scenes/TeamCreateScene.h"
#include "boot/service/ServiceKit.h"
#include "core/app/AppCrash.h"
#include "core/app/AppData.h"
#include "core/app/AppMaster.h"
#include "core/app/Utility.h"
#include "core/assets/AssetLoader.h"
#include "core/dev/FPS.h"
#include "core/flow/AppBreak.h"
#include "core/flow/AppScene.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/platform/DateTime.h"
#include "engine/scene/SceneManager.h"
#include "net/connection/NetworkManager.h"
#include "net/requests/GProtocol.h"
#include "net/requests/GServer.h"
#include "net/requests/Packet.h"
#include "net/requests/PacketChecker.h"
#include "ui/framework/MainUI.h"
#include "ui/message/MessageBoxUI.h"

#include <algorithm>
#include <exception>

namespace {

// One for each E_LOAD message handled by LoginSceneProtocol; a further bulk message needs this
// count, a lock in AwaitBulkLoads and a handler.
constexpr int LoginBulkLoads = 4;

// Shared by every error box of the login.
const MessageBoxUI::OnMessage& ErrorAnswer() {
    // Only Ok reloads the login; other answers leave the scene as it is.
    static const MessageBoxUI::OnMessage answer = [](MsgID id) {
        if (id == MsgID::Ok) AppScene::Load(SceneType::LoginScene, true);
    };
    return answer;
}

}  // namespace

LoginSceneProtocol::LoginSceneProtocol(const LoginSceneServices& services)
    : SceneProtocol<LoginScene>("[PROTOCOL] Login scene object failed!", services.globalRecv),
      pushLog_(services.pushLog),
      accountId_(services.accountId) {}

// Logs each message before handling it, and a missing SDK log costs only an error line. Types
// without a case here go on through PassOn.
void LoginSceneProtocol::OnRecvMessage(Net::PROTOCOL_TYPE type, Net::PacketRead& reader) {
    const std::string line = Text::Format("[ Login ] RECV Packet >> {0} !!", EnumName(type));
    Engine::Debug::Log(line);
    if (pushLog_) {
        pushLog_(line);
    } else {
        Engine::Debug::LogError("[Login] KsSDK.PushLog is not bound: the received message is not in the SDK log");
    }
    switch (type) {
        case Net::PROTOCOL_TYPE::A_ACCOUNT_LOGIN: return OnRecv_A_ACCOUNT_LOGIN(reader);
        case Net::PROTOCOL_TYPE::E_LOAD_GAMEDATA: return OnRecv_E_LOAD_GAMEDATA(reader);
        case Net::PROTOCOL_TYPE::E_LOAD_ITEMDATA: return OnRecv_E_LOAD_ITEMDATA(reader);
        case Net::PROTOCOL_TYPE::E_LOAD_BUFFDATA: return OnRecv_E_LOAD_BUFFDATA(reader);
        case Net::PROTOCOL_TYPE::E_LOAD_CARDDATA: return OnRecv_E_LOAD_CARDDATA(reader);
        default: PassOn(type, reader);
    }
}

// Builds the request from the environment and the bound account id. Without that binding the
// request is still sent, with userID at its default.
void LoginSceneProtocol::OnSend_R_ACCOUNT_LOGIN() {
    const service::IEnvironment& env = ServiceKit::getEnv();
    Net::Body::R_ACCOUNT_LOGIN login;
    if (accountId_) {
        login.userID = accountId_();
    } else {
        Engine::Debug::LogError("[Login] IAuth.UID is not bound: the login request carries no account");
    }
    login.version = env.VersionName();
    // Keeps the low byte, so the value stays within 0 to 255; 300 would be sent as 44. The
    // language below is cut the same way.
    login.market = static_cast<int>(env.MarketCode()) & 0xFF;
    login.deviceName = env.DeviceName();
    login.language = env.LanguageCode() & 0xFF;
    login.pushOption = 0;
    // An OLE date: days since 30 December 1899 with the time of day as the fraction, so noon ends
    // in .5.
    login.deviceTime = Engine::DateTime::Now().ToOADate();
    Net::GProtocol::OnSend_R_ACCOUNT_LOGIN(login);
}

namespace {

// The break of each refusal of the login answer; codes above 4 are all an app error.
BreakType LoginRefusal(int code) {
    switch (code) {
        case 1: return BreakType::Break_VersionUpdate;
        case 2: return BreakType::Break_Maintaince;
        case 3: return BreakType::Break_BlockUser;
        default: return BreakType::Break_AppError;
    }
}

}  // namespace

void LoginSceneProtocol::OnRecv_A_ACCOUNT_LOGIN(Net::PacketRead& reader) {
    Net::Body::A_ACCOUNT_LOGIN answer;
    Net::GProtocol::OnRecv_A_ACCOUNT_LOGIN(reader, answer);
    // An answer without a ticket is a refusal and stops here, before the stored address and ticket
    // are touched.
    if (!answer.HasTicket()) {
        AppBreak::UpdateBreakType(LoginRefusal(answer.code));
        return;
    }
    // Address and ticket are stored before the new-account test, so they are in place for team
    // creation too.
    NetworkManager& net = NetworkManager::Inst();
    net.UpdateAddress(Net::SERVER_TYPE::GSERVER, answer.address, answer.port);
    net.UpdateTicket(Net::SERVER_TYPE::GSERVER, answer.userKey, answer.loginToken);
    if (answer.code == Net::Body::A_ACCOUNT_LOGIN::NewAccount) {
        if (LoginScene* owner = scene()) owner->OnTeamCreate();
        return;
    }
    // Only an existing account gets this far; from here the arriving E_LOAD messages carry the
    // login on.
    AwaitBulkLoads();
}

// The four bulk handlers share one pattern: the message is processed first and the login state
// tested after it, so the last one to arrive opens the lobby. No order among them is assumed.
void LoginSceneProtocol::OnRecv_E_LOAD_GAMEDATA(Net::PacketRead& reader) {
    Net::GProtocol::OnRecv_E_LOAD_GAMEDATA(reader);
    LoadLobbyAfterBulkLoads();
}

void LoginSceneProtocol::OnRecv_E_LOAD_ITEMDATA(Net::PacketRead& reader) {
    Net::GProtocol::OnRecv_E_LOAD_ITEMDATA(reader);
    LoadLobbyAfterBulkLoads();
}

void LoginSceneProtocol::OnRecv_E_LOAD_BUFFDATA(Net::PacketRead& reader) {
    Net::GProtocol::OnRecv_E_LOAD_BUFFDATA(reader);
    LoadLobbyAfterBulkLoads();
}

void LoginSceneProtocol::OnRecv_E_LOAD_CARDDATA(Net::PacketRead& reader) {
    Net::GProtocol::OnRecv_E_LOAD_CARDDATA(reader);
    LoadLobbyAfterBulkLoads();
}

// Takes one lock per bulk message, so each of the four is waited for by its own type.
void AwaitBulkLoads() {
    Packet::Lock(Net::PROTOCOL_TYPE::E_LOAD_GAMEDATA);
    Packet::Lock(Net::PROTOCOL_TYPE::E_LOAD_ITEMDATA);
    Packet::Lock(Net::PROTOCOL_TYPE::E_LOAD_BUFFDATA);
    Packet::Lock(Net::PROTOCOL_TYPE::E_LOAD_CARDDATA);
}

// Does nothing while GServer doesn't yet report a login, which is why it can be called after every
// bulk message and from OnLobby.
void LoadLobbyAfterBulkLoads() {
    if (Net::GServer::isLogin()) AppScene::Load(SceneType::LobbyScene, false);
}

LoginSceneProtocol* LoginSceneState::sceneProtocol() const { return owner_.sceneProtocol(); }

void LoginScene::RegisterScene(LoginSceneServices services) {
    // Has to come before the services are moved into the lambda below, or globalRecv would be
    // passed on from a moved-from object.
    TeamCreateScene::RegisterScene(services.globalRecv);
    Engine::SceneManager::RegisterScene(SceneName, [services = std::move(services)](Engine::Scene) {
        Make(Engine::GameObject::Create(SceneName), services);
    });
}

// Gives null for a null object. The services are set after the component is added, so they must be
// in place before its Start, which builds the protocol from them.
LoginScene* LoginScene::Make(Engine::GameObject* go, LoginSceneServices services) {
    if (!go) return nullptr;
    LoginScene* scene = go->AddComponent<LoginScene>();
    scene->services_ = std::move(services);
    return scene;
}

void LoginScene::Start() {
    try {
        // The login can be entered again in the same run, so the app data and assets of the last
        // session are dropped before anything new is set up.
        AppData::Destroy();
        AssetLoader::Destroy();
        AppScene::Push(this);
        // Locks left by a session that broke off would otherwise still stand when the new login
        // begins.
        PacketChecker::UnlockAll();
        AppMaster::Initialize();
        Net::GServer::OnDefault(LoginBulkLoads);
        Initialization();
    } catch (...) {
        AppCrash::CrashProcess(std::current_exception());
    }
}

// The screen and the protocol are made before the first step is entered, because the steps write
// to the one and send through the other. A screen that fails to open is logged and the login goes
// on without it.
void LoginScene::Initialization() {
    MainUI::SettingUI();
    sceneUI_ = MainUI::ActiveUI<LoginSceneUI>(eUIRootType::Camera, UI::LoginScene, UIResc("Login", "LoginSceneUI"), 5000,
                                              true, false);
    if (!sceneUI_) Engine::Debug::LogError("[Login] the login screen Login/LoginSceneUI could not be opened");
    sceneProtocol_ = std::make_unique<LoginSceneProtocol>(services_);
    // On the first start the pump is made by INIT's network start, which registers the protocol
    // again; asking before would only lose the callback.
    if (NetworkManager::Inst().g_Network) sceneProtocol_->Initialize(this);
    FPS::Active();

    // steps_ owns the step objects and loginStateMgr gets bare pointers, so the list must not be
    // cleared while the manager still uses them.
    steps_.clear();
    steps_.push_back(std::make_unique<Login_Init>(loginStateMgr, *this));
    steps_.push_back(std::make_unique<Login_Config>(loginStateMgr, *this));
    steps_.push_back(std::make_unique<Login_Platform>(loginStateMgr, *this));
    steps_.push_back(std::make_unique<Login_Service>(loginStateMgr, *this));
    steps_.push_back(std::make_unique<Login_Maintance>(loginStateMgr, *this));
    steps_.push_back(std::make_unique<Login_PatchAnalisys>(loginStateMgr, *this));
    steps_.push_back(std::make_unique<Login_PatchDownLoad>(loginStateMgr, *this));
    steps_.push_back(std::make_unique<Login_LoadResc>(loginStateMgr, *this));
    steps_.push_back(std::make_unique<Login_Connect>(loginStateMgr, *this));
    // Matched to steps_ by position: index 4 pairs MAINTANCE with Login_Maintance. A new step
    // needs an entry at the same place in both lists, since the loop below runs by the size of
    // steps_ and would read past a shorter array.
    const LoginSequence order[] = {LoginSequence::INIT,           LoginSequence::CONFIG,         LoginSequence::PLATFORM,
                                   LoginSequence::SERVICE,        LoginSequence::MAINTANCE,      LoginSequence::PATCH_ANALISYS,
                                   LoginSequence::PATCH_DOWNLOAD, LoginSequence::LOADRESC,       LoginSequence::CONNECT};
    for (std::size_t i = 0; i < steps_.size(); ++i) loginStateMgr.Add(order[i], steps_[i].get());

    // The manager already stands on INIT (0): only a forced change enters it.
    loginStateMgr.ChangeState(LoginSequence::INIT, true);

    if (LoginSceneUI* ui = sceneUI_.get()) {
        ui->Apply(ServiceKit::getEnv().VersionName());
        // The screen keeps this callback and could call it after the scene is gone, so it holds a
        // Ref and tests it.
        Engine::Ref<LoginScene> self(this);
        ui->onTeamCreate = [self] {
            if (self) self->TeamCreate();
        };
    }
}

void LoginScene::Update() { loginStateMgr.Update(); }

void LoginScene::OnDestroy() {
    if (sceneProtocol_) sceneProtocol_->Destroy();
    sceneProtocol_.reset();
    if (sceneUI_) {
        sceneUI_ = nullptr;
        MainUI::CleanUIs();
    }
}

// Takes subScene as a LoginSequence value. A change that succeeds towards a step nobody added
// leaves the manager with nothing to run, so it is logged. The move counts as handled either way.
bool LoginScene::OnMove(int subScene, int) {
    const auto target = static_cast<LoginSequence>(subScene);
    if (loginStateMgr.ChangeState(target, false) && !loginStateMgr.Find(target))
        Engine::Debug::LogWarning(Text::Format("[Login] the step {0} is not in this client; the login stops here", EnumName(target)));
    return true;
}

// Puts the current step's name above the message, so the box and the log both tell where the login
// stopped. If the box can't be opened, the log is the only trace.
void LoginScene::OnError(std::string_view message) {
    const std::string text = Text::Format("[state:{0}]\n{1}", EnumName(currentState()), message);
    Engine::Debug::LogError(Text::Format("[Login] {0}", text));
    if (!MessageBoxUI::Open(MsgType::Ok, ErrorAnswer(), text, Manage::Utility::GetString(900957)))
        Engine::Debug::LogError("[Login] no MessageBoxUI to show the login error");
}

void LoginScene::UpdateText(int stringId) {
    Engine::Debug::Log(Text::Format("[Login] {0} : {1}", EnumName(currentState()), Manage::Utility::GetString(stringId)));
    // Resets the tenth last logged; no real tenth is -1, so the next progress call writes a line
    // even if it is 0%.
    loggedProgress_ = -1;
    if (LoginSceneUI* ui = sceneUI()) ui->UpdateText(stringId);
}

void LoginScene::UpdateText(std::string_view text) {
    Engine::Debug::Log(Text::Format("[Login] {0} : {1}", EnumName(currentState()), text));
    loggedProgress_ = -1;
    if (LoginSceneUI* ui = sceneUI()) ui->UpdateText(text);
}

void LoginScene::UpdateProgress(float f) {
    // A line per tenth: the gauge moves every frame.
    const int tenth = static_cast<int>(std::clamp(f, 0.0f, 1.0f) * 10.0f);
    if (tenth != loggedProgress_) {
        loggedProgress_ = tenth;
        Engine::Debug::Log(Text::Format("[Login] {0} progress {1}%", EnumName(currentState()), tenth * 10));
    }
    if (LoginSceneUI* ui = sceneUI()) ui->UpdateProgress(f);
}

void LoginScene::ProgressActive(bool active) {
    if (LoginSceneUI* ui = sceneUI()) ui->ProgressActive(active);
}

// Only shows the start button for a new account. The scene changes later, when the screen calls
// onTeamCreate and that reaches TeamCreate.
void LoginScene::OnTeamCreate() {
    if (LoginSceneUI* ui = sceneUI()) ui->ActiveGameStart(true);
}

void LoginScene::TeamCreate() { AppScene::Load(SceneType::TeamCreateScene, false); }

void LoginScene::OnLobby() { LoadLobbyAfterBulkLoads(); }

// Fetches a text from the local or the remote place, as Config decides, and gives it to reader.
// Both ways end in the same callback, so a failed transfer and a text the reader refuses both
// reach OnError.
void LoginScene::LoadFile(std::string remoteUri, std::string localPath, std::string formatName, Reader reader) {
    // The callback uses this directly; the coroutine is started on this component, and the scene
    // has to be alive when the result comes in. On failure resultStr holds the error text, on
    // success the content.
    auto onResult = [this, formatName = std::move(formatName), reader = std::move(reader)](const www::Result& result) {
        if (!result.isOk) {
            OnError(result.resultStr);
            return;
        }
        if (!reader(result.resultStr)) OnError(Text::Format("format error : {0}", formatName));
    };
    if (Config::isLocalConfig()) {
        StartCoroutine(www::Request::LoadLocalUri(std::move(localPath), std::move(onResult)));
    } else {
        // Only the remote transfer gets the stall setting from the services.
        StartCoroutine(www::Request::LoadRemoteUri(std::move(remoteUri), std::move(onResult), services_.transferStall));
    }
}

void LoginScene::LoadNamedFile(const std::string& name, std::string_view localFolder,
                               const std::function<std::string(std::string_view)>& remoteUri, Reader reader) {
    // The name comes from the configuration and becomes part of a path and a URI, so it is checked
    // before either is built. The log shows the refused name, while the box names only the
    // configuration.
    if (!ConfigFiles::IsSafeName(name)) {
        Engine::Debug::LogError(Text::Format("[Login] file name \"{0}\" in the configuration is not a plain name", name));
        OnError(Text::Format("format error : {0}", Config::name));
        return;
    }
    // Folder "cfg" and name "a.json" give the local path "cfg/a.json"; the remote address is left
    // to the caller's function.
    LoadFile(remoteUri(name), Text::Format("{0}/{1}", localFolder, name), name, std::move(reader));
}
