#pragma once

#include "base/scene/IScene.h"
#include "base/scene/IState.h"
#include "base/scene/TStateManager.h"
#include "boot/login/LoginSequence.h"
#include "core/flow/SceneProtocol.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"
#include "engine/platform/StallLimit.h"
#include "net/connection/NetworkTypes.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
}
class LoginScene;
class LoginSceneUI;

// What the login needs of the platform services, handed to the scene when it is built. A
// service that is not bound is reported by name when the login reaches it.
struct LoginSceneServices {
    // ServiceKit.Init, run by the INIT step.
    std::function<void()> serviceKitInit;
    // IAuth.UID: the account identifier the maintenance whitelist is compared with.
    std::function<std::string()> accountId;
    // KsSDK.PushLog: the platform SDK's log of received messages.
    std::function<void(const std::string& line)> pushLog;
    // GlobalProtocol.OnRecvMessage: every message the login and team creation do not handle.
    NetworkCallBack::OnRecvMessage globalRecv;
    // How long a configuration file, the patch list or a bundle may receive nothing before its
    // load fails into the error box (30 s for the client; tests hand in a clock they move).
    Engine::StallLimit transferStall;

    // The services of the running client.
    static LoginSceneServices FromClient();
};

// The login's protocol: the login request, its answer and the four bulk loads; the rest on.
class LoginSceneProtocol : public SceneProtocol<LoginScene> {
public:
    explicit LoginSceneProtocol(const LoginSceneServices& services);

    void OnRecvMessage(Net::PROTOCOL_TYPE type, Net::PacketRead& reader) override;

    // The account, version, market, device, language, push option 0 and the device's time.
    void OnSend_R_ACCOUNT_LOGIN();
    void OnRecv_A_ACCOUNT_LOGIN(Net::PacketRead& reader);
    void OnRecv_E_LOAD_GAMEDATA(Net::PacketRead& reader);
    void OnRecv_E_LOAD_ITEMDATA(Net::PacketRead& reader);
    void OnRecv_E_LOAD_BUFFDATA(Net::PacketRead& reader);
    void OnRecv_E_LOAD_CARDDATA(Net::PacketRead& reader);

private:
    std::function<void(const std::string& line)> pushLog_;
    std::function<std::string()> accountId_;
};

// Shared by the login and team creation: the locks of the four bulk loads, which the lock
// watchdog then watches, and the lobby once the fourth has been counted.
void AwaitBulkLoads();
void LoadLobbyAfterBulkLoads();

// The base of the login steps: the scene's state manager and the scene, fixed at construction.
class LoginSceneState : public IState {
public:
    LoginSceneState(TStateManager<LoginSequence>& manager, LoginScene& owner) : manager_(manager), owner_(owner) {}

    virtual TStateManager<LoginSequence>& sequenceMgr() const { return manager_; }
    virtual LoginScene& scene() const { return owner_; }
    void Enter() override {}
    void Execute() override {}
    void Exit() override {}
    LoginSceneProtocol* sceneProtocol() const;

private:
    TStateManager<LoginSequence>& manager_;
    LoginScene& owner_;
};

// The scene object of "LoginScene": on its first frame it clears the last login's data, opens
// the login screen and runs the login sequence from INIT. Each load is a new object with a new
// sequence; every failure ends in the error box, whose OK loads the scene again.
class LoginScene : public Engine::MonoBehaviour, public IScene {
public:
    // Reads the text of a configuration file into its record; false when it yields none.
    using Reader = std::function<bool(const std::string& text)>;

    static constexpr const char* SceneName = "LoginScene";

    // The engine scenes "LoginScene" and "TeamCreateScene", built with these services.
    static void RegisterScene(LoginSceneServices services);
    static LoginScene* Make(Engine::GameObject* go, LoginSceneServices services);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The back key never leaves the login.
    bool OnBack() override { return true; }
    // An unforced change of the sequence: a move to the current step is refused.
    bool OnMove(int subScene, int subTab) override;
    bool OnMove(LoginSequence state) { return OnMove(static_cast<int>(state), 0); }

    // The error box "[state:{step}]\n{message}"; its OK loads the login scene again.
    void OnError(std::string_view message);
    void UpdateText(int stringId);
    void UpdateText(std::string_view text);
    void UpdateProgress(float f);
    void ProgressActive(bool active);
    void OnTeamCreate();
    void TeamCreate();
    void OnLobby();

    // Loads a configuration file on this object, remote or built-in: a failed load shows the
    // loader's text, a text the reader refuses "format error : {formatName}".
    void LoadFile(std::string remoteUri, std::string localPath, std::string formatName, Reader reader);
    // The same for a file named by the common configuration: a name that is not plain shows
    // "format error : config" and nothing is fetched.
    void LoadNamedFile(const std::string& name, std::string_view localFolder,
                       const std::function<std::string(std::string_view)>& remoteUri, Reader reader);

    LoginSequence currentState() const { return loginStateMgr.currentState(); }
    const LoginSceneServices& services() const { return services_; }
    LoginSceneProtocol* sceneProtocol() const { return sceneProtocol_.get(); }
    LoginSceneUI* sceneUI() const { return sceneUI_.get(); }

    TStateManager<LoginSequence> loginStateMgr;

private:
    void Initialization();

    LoginSceneServices services_;
    std::unique_ptr<LoginSceneProtocol> sceneProtocol_;
    Engine::Ref<LoginSceneUI> sceneUI_;
    int loggedProgress_ = -1;  // the last tenth of the progress the log named
    std::vector<std::unique_ptr<LoginSceneState>> steps_;
};
