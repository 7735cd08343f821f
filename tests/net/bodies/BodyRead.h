#pragma once

#include "base/net/MessageBody.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// A message's bytes as its body type writes them, and a body read whole from bytes that went
// out: its result byte (0 where it has one) and every byte used.
namespace BodyCases {

template <Net::MessageBody B>
std::vector<std::uint8_t> Of(const B& body) {
    return Net::MessageBytes(body);
}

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

}  // namespace BodyCases
