#pragma once

#include "base/net/MessageBody.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Golden cases of the message bodies: a value and the bytes of the whole message as the protocol
// lays it out (the result byte included where the body has one). The catalogue test checks that
// every body type has a case, that the type writes exactly those bytes and reads them back to
// the same value, using every byte.
namespace BodyCases {

struct Record {
    Net::SERVER_TYPE server;
    std::uint16_t number;
    std::string name;
    // Empty when the case holds; otherwise what differed.
    std::function<std::string()> check;
};

std::vector<Record>& All();

// "03 00 61 62 63" or "030061": the bytes, spaces ignored.
std::vector<std::uint8_t> Hex(std::string_view text);
std::string ToHex(const std::vector<std::uint8_t>& bytes);

template <Net::MessageBody B>
std::string Check(const B& value, const std::vector<std::uint8_t>& expected) {
    const std::vector<std::uint8_t> written = Net::MessageBytes(value);
    if (written != expected) return "writes " + ToHex(written) + ", the layout is " + ToHex(expected);
    Net::PacketRead reader(B::Server == Net::SERVER_TYPE::SERVER_MAX ? Net::SERVER_TYPE::GSERVER : B::Server,
                           Net::NumberOf<B>(), expected);
    if constexpr (Net::HasResultByte<B>()) {
        if (reader.ReadByte() != 0) return "the result byte does not read back as 0";
    }
    B read;
    read.Read(reader);
    if (reader.Remaining() != 0) return std::to_string(reader.Remaining()) + " bytes left unread";
    if (!(read == value)) return "reads back a different value";
    return {};
}

// One case, registered when the test program starts: `static const Case<Body::X> name{value, "hex"};`
template <Net::MessageBody B>
struct Case {
    Case(const char* name, B value, std::string_view hex) {
        All().push_back({B::Server, Net::NumberOf<B>(), name,
                         [value = std::move(value), bytes = Hex(hex)] { return Check(value, bytes); }});
    }
};

}  // namespace BodyCases
