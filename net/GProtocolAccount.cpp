/*
 * Sends and takes in the account messages: login, account creation, logout, renaming and the
 * command message. Login exists in two forms, one for each server, and both answers free the same
 * game-server lock. Several handlers write out the receive steps themselves, because their answers
 * do not follow the usual lock, overlay and result-byte pattern.
 */
#include "net/GProtocol.h"

#include "base/Format.h"
#include "base/GameSetting.h"
#include "base/StringUtil.h"
#include "club/account/UserInfo.h"
#include "engine/log/Debug.h"
#include "net/Packet.h"
#include "ui/overlay/WaitingUI.h"

namespace Net {

Result GProtocol::OnSend_R_ACCOUNT_LOGIN(const Body::R_ACCOUNT_LOGIN& login) {
    // Only the overlay is switched off; the login still takes its message lock, which the answer
    // has to release.
    return Send(SendSpec::Of<Body::R_ACCOUNT_LOGIN>().NoOverlay(), login);
}

Result GProtocol::OnSend_R_ACCOUNT_LOGIN(const Body::R_ACCOUNT_LOGIN& login, std::int32_t matchUID) {
    return Send(SendSpec::Of<BodyAx::R_ACCOUNT_LOGIN>().NoOverlay(), BodyAx::R_ACCOUNT_LOGIN{login, matchUID});
}

Result GProtocol::OnRecv_A_ACCOUNT_LOGIN(PacketRead& reader, Body::A_ACCOUNT_LOGIN& answer) {
    // The lock goes before the body is read, so a short body that raises an exception cannot leave
    // it held.
    Packet::Unlock(PROTOCOL_TYPE::R_ACCOUNT_LOGIN);
    answer.Read(reader);
    // The code was already read as part of the answer, so it is handed over here.
    const Result result(reader, answer.code, 0);
    Engine::Debug::LogWarning(Text::Format("#Network : OnRecv_{0} Error {1}", result.packetName(), result.GetMessage()));
    return result;
}

Result GProtocol::OnRecv_A_ACCOUNT_LOGIN(PacketRead& reader) {
    // Both servers' answers release the game server's lock; the season scene frees its own.
    Packet::Unlock(PROTOCOL_TYPE::R_ACCOUNT_LOGIN);
    const Result result(reader, 0);
    Engine::Debug::LogWarning(Text::Format("#Network : OnRecv_{0} Error {1}", result.packetName(), result.GetMessage()));
    return result;
}

Result GProtocol::OnSend_R_ACCOUNT_CREATE(std::int32_t teamGroupTID) {
    return Send(SendSpec::Game(PROTOCOL_TYPE::R_ACCOUNT_CREATE), {},
                [&](PacketWriter& writer) { writer.Serialize(teamGroupTID); });
}

Result GProtocol::OnRecv_A_ACCOUNT_CREATE(PacketRead& reader) {
    // No result is tested before the setting is switched on.
    Unlock(reader);
    WaitingUI::Active(false);
    GameSetting::UpdateSetting(SettingType::UserInfoBoxNoti, true);
    return Result(reader, 0);
}

// Releases no lock and touches no overlay; the single byte is the whole answer.
Result GProtocol::OnRecv_E_ACCOUNT_LOGOUT(PacketRead& reader, std::uint8_t& logoutType) {
    logoutType = reader.ReadByte();
    return Result::OK;
}

Result GProtocol::OnSend_R_USER_NAME(std::string_view name) {
    // A name made only of blanks is not stopped here.
    const std::string trimmed = Text::Trim(name);
    return Send(SendSpec::Game(PROTOCOL_TYPE::R_USER_NAME), {}, [&](PacketWriter& writer) { writer.Serialize(trimmed); });
}

Result GProtocol::OnRecv_A_USER_NAME(PacketRead& reader) {
    // Uses OnRecv rather than Recv so that the message is logged for failures too.
    const Result result = OnRecv(reader);
    Engine::Debug::Log(result.GetMessage());
    if (!result.isOK()) return result;
    const std::string name = reader.ReadString();
    // Cash precedes gold in this body. All four fields are read before any is stored, so a short
    // body changes nothing.
    const std::int32_t cash = reader.ReadInt32();
    const std::int32_t gold = reader.ReadInt32();
    const std::int32_t count = reader.ReadInt32();
    UserInfo::SetAccountName(name);
    UserInfo::SetNameChangeCount(count);
    UserInfo::SetMoney(MoneyType::Gold, gold);
    UserInfo::SetMoney(MoneyType::Cash, cash);
    return result;
}

Result GProtocol::OnSend_R_CHEAT(const std::string& command) {
    // Written with SerializeA and read back with ReadStringA, unlike the name above; keep the two
    // ends matched.
    return Send(SendSpec::Game(PROTOCOL_TYPE::R_CHEAT), {}, [&](PacketWriter& writer) { writer.SerializeA(command); });
}

// On a failed result the caller's string keeps its old value.
Result GProtocol::OnRecv_A_CHEAT(PacketRead& reader, std::string& cheat) {
    return Recv(reader, {}, [&](PacketRead& r) { cheat = r.ReadStringA(); });
}

}  // namespace Net
