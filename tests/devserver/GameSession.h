#pragma once

#include "DevServerFixture.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "devserver/LocalServer.h"
#include "devserver/Store.h"
#include "net/connection/NetworkManager.h"
#include "net/requests/GProtocol.h"
#include "net/requests/Packet.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace DevServerTest {

// One client connection to the game server that sends what a GProtocol send function queued on
// the process-wide network manager, byte for byte, and hands back what the server answered.
class GameSession {
public:
    explicit GameSession(int port) : client_(port) {
        const auto hello = client_.Handshake();
        if (!hello || !hello->accepted) throw std::runtime_error("handshake refused");
    }

    // Runs the send function, sends its queued body and collects frames up to its answer.
    std::vector<Net::Frame> Exchange(const std::function<Net::Result()>& send) {
        return ReceiveUntil(static_cast<std::uint16_t>(Send(send) + 1));
    }
    // Logs the account in, creates its club in the team group and skips the loads that follow.
    void CreateClub(const Net::Body::R_ACCOUNT_LOGIN& login, std::int32_t teamGroup = 1) {
        Exchange([&] { return Net::GProtocol::OnSend_R_ACCOUNT_LOGIN(login); });
        Exchange([&] { return Net::GProtocol::OnSend_R_ACCOUNT_CREATE(teamGroup); });
        ReceiveUntil(static_cast<std::uint16_t>(Net::PROTOCOL_TYPE::E_LOAD_CARDDATA));
    }
    // The answer frame alone, for requests the server answers with nothing before it.
    Net::Frame ExchangeLast(const std::function<Net::Result()>& send) { return Exchange(send).back(); }
    // Reads the four bulk loads that follow an accepted login into the club managers, as the
    // login scene does; the frames as they came.
    std::vector<Net::Frame> ReadBulkLoads() {
        std::vector<Net::Frame> loads = ReceiveUntil(static_cast<std::uint16_t>(Net::PROTOCOL_TYPE::E_LOAD_CARDDATA));
        for (const Net::Frame& frame : loads) {
            Net::PacketRead reader = Reader(frame);
            switch (static_cast<Net::PROTOCOL_TYPE>(frame.packetType)) {
                case Net::PROTOCOL_TYPE::E_LOAD_GAMEDATA: Net::GProtocol::OnRecv_E_LOAD_GAMEDATA(reader); break;
                case Net::PROTOCOL_TYPE::E_LOAD_ITEMDATA: Net::GProtocol::OnRecv_E_LOAD_ITEMDATA(reader); break;
                case Net::PROTOCOL_TYPE::E_LOAD_BUFFDATA: Net::GProtocol::OnRecv_E_LOAD_BUFFDATA(reader); break;
                case Net::PROTOCOL_TYPE::E_LOAD_CARDDATA: Net::GProtocol::OnRecv_E_LOAD_CARDDATA(reader); break;
                default: break;
            }
        }
        return loads;
    }
    // Runs the send function and sends its queued body; the message's number.
    std::uint16_t Send(const std::function<Net::Result()>& send) {
        NetworkManager& manager = NetworkManager::Inst();
        manager.ResetSendQ();
        Packet::UnlockAll();
        Packet::UnlockAllAX();
        if (!send().isOK() || manager.SendQCount() != 1) throw std::runtime_error("nothing queued");
        const NetworkSend sent = manager.SendQ().front();
        manager.ResetSendQ();
        std::vector<std::uint8_t> frame;
        if (!client_.codec().PacketEncrpt(sent.packetType, sent.eENC, sent._buff, frame)) throw std::runtime_error("framing");
        client_.SendRaw(frame);
        return sent.packetType;
    }

    // Frames until one of this number arrived (it included), or none when the server fell silent.
    std::vector<Net::Frame> ReceiveUntil(std::uint16_t packetType) {
        std::vector<Net::Frame> frames;
        while (auto next = client_.Receive()) {
            frames.push_back(std::move(*next));
            if (frames.back().packetType == packetType) return frames;
        }
        throw std::runtime_error("no answer " + std::to_string(packetType));
    }
    std::optional<Net::Frame> Receive() { return client_.Receive(); }
    bool ClosedByServer() { return client_.ClosedByServer(); }

    static Net::PacketRead Reader(const Net::Frame& frame) {
        return Net::PacketRead(Net::SERVER_TYPE::GSERVER, frame.packetType, frame.body);
    }

private:
    TestClient client_;
};

}  // namespace DevServerTest
