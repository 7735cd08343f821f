// One message body of either server or of the system messages, as a peer reads it: the first
// byte picks the server (0 game, 1 match, 2 system), the next two the message number (little
// endian; a number with no body type picks one by its value), the rest is the body. A body that
// reads must write bytes that read back to a body writing the same bytes.
#include "base/net/body/Catalogue.h"
#include "engine/log/Exception.h"
#include "fuzz/FuzzSupport.h"

#include <cstdlib>
#include <vector>

namespace {

template <class B>
void RoundTrip(const Net::SERVER_TYPE server, std::vector<std::uint8_t> bytes) {
    Net::PacketRead reader(server, Net::NumberOf<B>(), std::move(bytes));
    B body;
    try {
        if constexpr (Net::HasResultByte<B>()) {
            if (reader.ReadByte() != 0) return;
        }
        body = Net::ReadBody<B>(reader);
    } catch (const Engine::Exception&) {
        return;  // refused: the reader's failure path
    }
    // What was read must travel: a refusal here is a body the reader takes and the writer cannot send.
    const std::vector<std::uint8_t> written = Net::MessageBytes(body);
    Net::PacketRead again(server, Net::NumberOf<B>(), written);
    if constexpr (Net::HasResultByte<B>()) again.ReadByte();
    const B reread = Net::ReadBody<B>(again);
    if (again.Remaining() != 0 || Net::MessageBytes(reread) != written) std::abort();
}

int TestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    static const Net::SERVER_TYPE servers[] = {Net::SERVER_TYPE::GSERVER, Net::SERVER_TYPE::ASERVER, Net::SERVER_TYPE::SERVER_MAX};
    const Net::SERVER_TYPE server = servers[data[0] % 3];
    const auto number = static_cast<std::uint16_t>(data[1] | (data[2] << 8));
    const std::vector<std::uint8_t> body(data + 3, data + size);
    // A system body travels on either connection; the game server's reader stands for both.
    const Net::SERVER_TYPE readAs = server == Net::SERVER_TYPE::SERVER_MAX ? Net::SERVER_TYPE::GSERVER : server;
    const auto visit = [&]<class B>() { RoundTrip<B>(readAs, body); };
    if (Net::VisitBody(Net::AllBodies{}, server, number, visit)) return 0;
    std::size_t count = 0;
    Net::ForEachBody(Net::AllBodies{}, [&]<class B>() { ++count; });
    std::size_t index = 0;
    const std::size_t pick = number % count;
    Net::ForEachBody(Net::AllBodies{}, [&]<class B>() {
        if (index++ == pick) RoundTrip<B>(B::Server == Net::SERVER_TYPE::SERVER_MAX ? Net::SERVER_TYPE::GSERVER : B::Server, body);
    });
    return 0;
}

const Fuzz::Registration registration{"body", nullptr, TestOneInput};

}  // namespace
