/*
 * Turns a result's two codes, its server and its message number into texts for the user and the
 * log. A server code takes precedence over a client code in the message. The server decides which
 * enumeration names the message number.
 */
#include "tables/server/Result.h"

#include "base/Format.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PROTOCOL_TYPE_AX.h"
#include "base/net/PacketRead.h"
#include "engine/log/Debug.h"
#include "tables/Utility.h"
#include "tables/server/ResultTexts.h"
#include "tables/server/ServerAlertStringTBL.h"

namespace Net {

namespace {

constexpr int GenericResultText = 999018;
constexpr const char* LockedText = "해당 패킷이 잠겨있습니다.";

SERVER_TYPE ServerOf(const PacketRead& reader) { return static_cast<SERVER_TYPE>(reader.GetServerType()); }

}  // namespace

// Reading the code consumes the first body byte, so whoever goes on with this reader starts at the
// payload. The other constructor leaves the reader where it is.
Result::Result(PacketRead& reader, std::uint16_t clientCode)
    : mServerCode(reader.ReadByte()), mClientCode(clientCode), serverType(ServerOf(reader)),
      packetNo(reader.GetPacketType()) {}

Result::Result(const PacketRead& reader, std::uint16_t serverCode, std::uint16_t clientCode)
    : mServerCode(serverCode), mClientCode(clientCode), serverType(ServerOf(reader)), packetNo(reader.GetPacketType()) {}

// The same number can mean different messages on the two servers, so the prefix tells which
// enumeration named it.
std::string Result::packetName() const {
    switch (serverType) {
        case SERVER_TYPE::GSERVER:
            return Text::Format("PROTOCOL_TYPE.{0}", static_cast<PROTOCOL_TYPE>(packetNo));
        case SERVER_TYPE::ASERVER:
            return Text::Format("PROTOCOL_TYPE_AX.{0}", static_cast<PROTOCOL_TYPE_AX>(packetNo));
        default:
            return "-";
    }
}

std::string Result::GetMessage() const {
    const std::string generic = Manage::Utility::GetString(GenericResultText);
    if (mServerCode != 0) {
        // A code without an alert row also leaves a log line from the table, before the generic
        // text is used.
        const std::string_view alert = ServerAlertStringTBL::GetString(mServerCode);
        if (!alert.empty()) return std::string(alert);
        // The message comes before the code in the output although it is the last argument: "text
        // ( PROTOCOL_TYPE.NAME :: S... )".
        return Text::Format("{0} ( {2} :: S{1} )", generic, returnCode(), packetName());
    }
    if (mClientCode != 0) {
        if (mClientCode == ClientLocked) return Text::Format("{0} ( C{1} )", LockedText, static_cast<int>(mClientCode));
        return Text::Format("{0} ( {2} :: C{1} )", generic, static_cast<int>(mClientCode), packetName());
    }
    // Both codes are 0 here, so only the message is named.
    return Text::Format("{0} ( {1} )", generic, packetName());
}

// Uses the error table by message name, not the alert table that GetMessage reads, so the two
// texts can differ.
std::string Result::ToString() const { return Manage::Utility::GetString(*this); }

void Result::Log() const {
    // Quiet for server codes below 10000 while the client code is 0 or ClientFailed: S500 with C0
    // logs nothing, S10000 with C0 does, and so does ClientLocked with any server code.
    if (mServerCode < 10000 && (mClientCode == 0 || mClientCode == ClientFailed)) return;
    Engine::Debug::LogError(Text::Format("[NETWORK] {0} >> {1} :: ( S{2}, C{3} )", GetMessage(), packetName(),
                                         static_cast<int>(mServerCode), static_cast<int>(mClientCode)));
}

void Result::DefaultMessage() const {
    Engine::Debug::LogError(Text::Format("[NET] ({2}) Result code is [ {0} ( {1} ) ] ", returnCode(),
                                         static_cast<int>(mServerCode), packetName()));
}

}  // namespace Net
