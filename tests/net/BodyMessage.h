#pragma once

#include "base/net/MessageBody.h"

#include <gtest/gtest.h>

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

// A body read whole from the bytes that went out: its result byte (0 where it has one) and every
// byte used.
template <Net::MessageBody B>
B ReadWhole(const std::vector<std::uint8_t>& bytes) {
    Net::PacketRead reader(B::Server == Net::SERVER_TYPE::SERVER_MAX ? Net::SERVER_TYPE::GSERVER : B::Server,
                           Net::NumberOf<B>(), bytes);
    if constexpr (Net::HasResultByte<B>()) {
        EXPECT_EQ(reader.ReadByte(), 0) << "result byte";
    }
    B read = Net::ReadBody<B>(reader);
    EXPECT_EQ(reader.Remaining(), 0u) << "bytes left unread";
    return read;
}

}  // namespace NetTest
