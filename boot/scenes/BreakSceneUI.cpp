/*
 * Opens the notice that fits a break and leads back to the login scene. Start sets up the packet
 * handler and registers logging actions in pk_ for four notification types. Each OnRecv_ method
 * then raises one of those types with a fixed payload, so Start has to run first for the raised
 * type to find its action. OnDel clears the register again.
 */
#include "boot/scenes/BreakSceneUI.h"

#include "base/Format.h"
#include "boot/login/MaintenanceUI.h"
#include "boot/login/NewVersionUI.h"
#include "boot/login/NotAvailableUI.h"
#include "core/flow/AppScene.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "net/answers/PacketHandler.h"
#include "net/connection/NetworkFailUI.h"

VESK_COMPONENT(BreakSceneUI, "BreakSceneUI", UIManager) {}

namespace {
// Runs during static initialisation: the comma operator discards the result of Register and leaves
// true for the constant. The string is the key for finding the method by name, so it has to change
// along with anything that refers to it.
[[maybe_unused]] const bool breakMethods =
    (Engine::Methods<BreakSceneUI>::Register("OnClickOK", &BreakSceneUI::OnClickOK), true);

using Net::PROTOCOL_TYPE;
}  // namespace

void BreakSceneUI::Apply(BreakType bt) {
    switch (bt) {
        case BreakType::Break_NetworkConnectError:
            NetworkFailUI::Open();
            break;
        case BreakType::Break_Maintaince:
            MaintenanceUI::Open();
            break;
        case BreakType::Break_VersionUpdate:
            NewVersionUI::Open();
            break;
        // Any type without a notice of its own lands here. The type is passed on because this
        // notice serves several of them.
        default:
            NotAvailableUI::Open(bt);
            break;
    }
}

void BreakSceneUI::Init() {
    NewBases(1);
    UIManager::Init();
}

void BreakSceneUI::Clear() { UIManager::Clear(); }

void BreakSceneUI::Start() {
    Net::PacketHandler::Initialize();
    // One notification type is registered under three UI slots, and the number in each text tells
    // which action ran.
    pk_->Regist(PROTOCOL_TYPE::A_ACCOUNT_CREATE, UI::LobbyScene, [] { Engine::Debug::LogError("OnCreate1"); });
    pk_->Regist(PROTOCOL_TYPE::A_ACCOUNT_CREATE, UI::BroadcastUI, [] { Engine::Debug::LogError("OnCreate2"); });
    pk_->Regist(PROTOCOL_TYPE::A_ACCOUNT_CREATE, UI::OptionBoxUI, [] { Engine::Debug::LogError("OnCreate3"); });
    // The payload type named here has to match what OnRecv_A_USER_NAME sends, a shared
    // std::string. That call logs "OnUserName => Quenx3"; a null payload logs an empty name.
    pk_->Regist<std::string>(PROTOCOL_TYPE::A_USER_NAME, UI::LobbyScene, [](std::shared_ptr<std::string> name) {
        Engine::Debug::LogError(Text::Format("OnUserName => {0}", name ? *name : std::string()));
    });
    pk_->Regist<TeamDeckOpenData>(PROTOCOL_TYPE::A_TEAM_DECK_OPEN, UI::LobbyScene,
                                  [](std::shared_ptr<TeamDeckOpenData> data) {
                                      Engine::Debug::LogError(
                                          Text::Format("OnTeamDeckOpen => {0}", data ? data->name : std::string()));
                                  });
    pk_->Regist<std::string>(PROTOCOL_TYPE::A_TEAM_UPGRADE_NEW, UI::LobbyScene, [](std::shared_ptr<std::string> text) {
        Engine::Debug::LogError(Text::Format("A_TEAM_UPGRADE_NEW => {0}", text ? *text : std::string()));
    });
}

void BreakSceneUI::OnClickOK() { AppScene::Load(SceneType::LoginScene, false); }

// Sent without a payload, matching the actions for this type, which take no argument.
void BreakSceneUI::OnRecv_A_ACCOUNT_CREATE() { Net::PacketHandler::PacketAction(PROTOCOL_TYPE::A_ACCOUNT_CREATE); }

void BreakSceneUI::OnRecv_A_USER_NAME() {
    Net::PacketHandler::PacketAction(PROTOCOL_TYPE::A_USER_NAME, std::make_shared<std::string>("Quenx3"));
}

void BreakSceneUI::OnRecv_A_TEAM_DECK_OPEN() {
    Net::PacketHandler::PacketAction(PROTOCOL_TYPE::A_TEAM_DECK_OPEN,
                                     std::make_shared<TeamDeckOpenData>(TeamDeckOpenData{"NEW TEAM DECK OPEN!!"}));
}

void BreakSceneUI::OnRecv_A_TEAM_UPGRADE_NEW() {
    Net::PacketHandler::PacketAction(PROTOCOL_TYPE::A_TEAM_UPGRADE_NEW, std::make_shared<std::string>("TEAM_UPGRADE_NEW!!!~~~"));
}

// Only the contents go: the register object stays owned by pk_, so pk() can still be dereferenced
// afterwards.
void BreakSceneUI::OnDel() { pk_->Clear(); }
