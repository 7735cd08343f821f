#pragma once

#include "base/net/MessageBody.h"

#include <cstdint>
#include <vector>

namespace NetTest {

// A whole message as its body type writes it: the result byte where it has one, then the fields.
template <Net::MessageBody B>
std::vector<std::uint8_t> Bytes(const B& body, std::uint8_t result = 0) {
    return Net::MessageBytes(body, result);
}

// The same as a received answer, positioned at its first byte.
template <Net::MessageBody B>
Net::PacketRead AnswerOf(const B& body, std::uint8_t result = 0) {
    return Net::PacketRead(B::Server, Net::NumberOf<B>(), Net::MessageBytes(body, result));
}

}  // namespace NetTest
