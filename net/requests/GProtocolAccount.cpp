/*
 * Builds the account, user name and cheat requests and takes in their answers through the shared
 * Send and Recv steps. A send fills a body and queues it, and the matching receive reads the
 * answer later and hands its fields to UserInfo or back through an out parameter. The login
 * answers do not go through Recv: they release the login lock by its request number and build
 * their own result. The handlers without a message number leave the reader untouched and only put
 * their out parameters in a known state.
 */
#include "net/requests/GProtocol.h"

#include "base/Format.h"
#include "base/net/body/Records.h"
#include "base/settings/GameSetting.h"
#include "base/text/StringUtil.h"
#include "club/account/UserInfo.h"
#include "club/collection/PlayerFactory.h"
#include "club/roster/UserTeamData.h"
#include "engine/log/Debug.h"
#include "net/requests/Packet.h"
#include "tables/GameGlobal.h"
#include "ui/overlay/WaitingUI.h"

namespace Net {

namespace {

void LogRefusal(const Result& result) {
    Engine::Debug::LogWarning(Text::Format("#Network : OnRecv_{0} Error {1}", result.packetName(), result.GetMessage()));
}

}  // namespace

Result GProtocol::OnSend_R_ACCOUNT_LOGIN(const Body::R_ACCOUNT_LOGIN& login) {
    // Only the overlay is dropped. The lock is still taken, so a second login sent before the
    // first is answered comes back as Locked.
    return Send(SendSpec::Of<Body::R_ACCOUNT_LOGIN>().NoOverlay(), login);
}

Result GProtocol::OnSend_R_ACCOUNT_LOGIN(const Body::R_ACCOUNT_LOGIN& login, std::int32_t matchUID) {
    // The BodyAx type is what picks the match server and its message number, since Of reads both
    // from the body type.
    return Send(SendSpec::Of<BodyAx::R_ACCOUNT_LOGIN>().NoOverlay(), BodyAx::R_ACCOUNT_LOGIN{login, matchUID});
}

Result GProtocol::OnRecv_A_ACCOUNT_LOGIN(PacketRead& reader, Body::A_ACCOUNT_LOGIN& answer) {
    // Released before the body is read, so a short body that raises an exception cannot leave the
    // login locked.
    Packet::Unlock(PROTOCOL_TYPE::R_ACCOUNT_LOGIN);
    // The code is one of the body's fields, so the whole body is read first, even for a refusal.
    // Recv would skip the body of a refused answer.
    answer.Read(reader);
    const Result result(reader, answer.code, 0);
    // Codes 0 and 4 are logins (a known club, a new account): only a refusal is worth a warning.
    if (!answer.HasTicket()) LogRefusal(result);
    return result;
}

Result GProtocol::OnRecv_A_ACCOUNT_LOGIN(PacketRead& reader) {
    // Both servers' answers release the game server's lock; the season scene frees its own.
    Packet::Unlock(PROTOCOL_TYPE::R_ACCOUNT_LOGIN);
    // Takes just the result byte and leaves the reader at the first field, where the scene carries
    // on.
    const Result result(reader, 0);
    if (!result.isOK()) LogRefusal(result);
    return result;
}

Result GProtocol::OnSend_R_ACCOUNT_CREATE(std::int32_t teamGroupTID) {
    return Send(Body::R_ACCOUNT_CREATE{.teamGroupTID = teamGroupTID});
}

Result GProtocol::OnRecv_A_ACCOUNT_CREATE(PacketRead& reader) {
    // The first receive steps are done by hand here so that they come before the setting below,
    // which in turn comes before any read.
    Unlock(reader);
    WaitingUI::Active(false);
    // Set before anything is read, so even an answer that cannot be read leaves the notice due.
    GameSetting::UpdateSetting(SettingType::UserInfoBoxNoti, true);
    Body::A_ACCOUNT_CREATE answer;
    // Lock and overlay are switched off because both were handled above. Recv sets the result byte
    // flag itself from the body type, whatever is passed here.
    return Recv(reader, {.unlock = false, .overlay = false, .resultByte = true}, answer);
}

Result GProtocol::OnRecv_E_ACCOUNT_LOGOUT(PacketRead& reader, std::uint8_t& logoutType) {
    // The event answers no request, so OnRecv is not called: no lock is released and the overlay
    // stays as it is.
    logoutType = ReadBody<Body::E_ACCOUNT_LOGOUT>(reader).logoutType;
    return Result::OK;
}

// The name goes out without its surrounding blanks. The client's own copy changes only when the
// answer brings the accepted name.
Result GProtocol::OnSend_R_USER_NAME(std::string_view name) { return Send(Body::R_USER_NAME{.name = Text::Trim(name)}); }

Result GProtocol::OnRecv_A_USER_NAME(PacketRead& reader) {
    Body::A_USER_NAME answer;
    const Result result = Recv(reader, {}, answer);
    // Logged for a success as well as for a refusal, hence before the early return.
    Engine::Debug::Log(result.GetMessage());
    if (!result.isOK()) return result;
    UserInfo::SetAccountName(answer.name);
    UserInfo::SetNameChangeCount(answer.nameChangeCount);
    // Gold and cash are set to the answer's amounts, not reduced by a price, so the local balance
    // follows the server.
    UserInfo::SetMoney(MoneyType::Gold, answer.gold);
    UserInfo::SetMoney(MoneyType::Cash, answer.cash);
    return result;
}

Result GProtocol::OnSend_R_CHEAT(const std::string& command) { return Send(Body::R_CHEAT{.command = command}); }

Result GProtocol::OnRecv_A_CHEAT(PacketRead& reader, std::string& cheat) {
    Body::A_CHEAT answer;
    const Result result = Recv(reader, {}, answer);
    // On a refusal the caller's string keeps its former value.
    if (result.isOK()) cheat = answer.reply;
    return result;
}

Result GProtocol::OnSend_R_TEAM_NAME_CHECK(std::string_view /*accountName*/) { return Result::Failed; }

Result GProtocol::OnRecv_A_TEAM_NAME_CHECK(PacketRead& /*reader*/, std::string& teamName) {
    // Emptied so that a name left from an earlier call is not taken for an answer.
    teamName.clear();
    return Result::Failed;
}

Result GProtocol::OnRecv_E_USER_GOLDENBALL_UPDATE(PacketRead& /*reader*/) { return Result::Failed; }

Result GProtocol::OnSend_R_GAME_USER_TEAM_INFO(int /*gameIndex*/) { return Result::Failed; }

Result GProtocol::OnRecv_A_GAME_USER_TEAM_INFO(PacketRead& /*reader*/, std::shared_ptr<User::UserTeamData>& userTeamInfo) {
    // The caller gets an empty object, not null, although the result is Failed.
    userTeamInfo = std::make_shared<User::UserTeamData>();
    return Result::Failed;
}

Result GProtocol::OnRecv_E_SERVER_STATUS(PacketRead& /*reader*/, int& serverState) {
    serverState = 0;
    return Result::Failed;
}

Result GProtocol::OnSend_N_COMMAND_CHEAT(std::string_view /*message*/) { return Result::OK; }

std::string GProtocol::GetDeviceID(SERVER_TYPE server) {
    const std::string deviceID = GameGlobal::GetDeviceID();
    // A trace of what the login would send: info, not the error level of a fault.
    Engine::Debug::Log(Text::Format(" [{1}] Try to login !! DeviceID = {0}", deviceID, EnumName(server)));
    return deviceID;
}

Result GProtocol::OnRead_PLAYER_CARD(PacketRead& reader, std::shared_ptr<PlayerBase>& pBase) {
    // Reads from the reader's current position and touches neither lock nor overlay, so it can be
    // used in the middle of a larger message.
    const auto card = ReadValue<Body::PlayerCardRecord>(reader);
    pBase = PlayerFactory::BuildNewCard(card.cardUID, card.cardTID);
    // OK even when no card could be built, so callers have to test pBase and not the result.
    return Result::OK;
}

}  // namespace Net
