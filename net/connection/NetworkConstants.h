#pragma once

#include <cstdint>
#include <string_view>

namespace Net {

// Constants of the framed protocol that the client and the local server both compile in.
struct NetworkConstants {
    static constexpr std::int16_t HEADER_SIZE = 8;
    static constexpr std::int32_t DEFAULT_BUFFER_SIZE = 16384;
    static constexpr std::int32_t MAX_PACKET_SEQUENCE = 200;
    // Sent in the connect handshake; a server that knows another value refuses the client.
    static constexpr std::string_view ConnectUUID = "a11c8e04-1cd3-4a3b-91cb-1b50f452f61b";
    static constexpr std::uint16_t MAX_SYSTEM_PROTOCOL = 100;

    // The size field is 16 bits and counts the header.
    static constexpr std::int32_t MAX_FRAME_SIZE = 65535;
    static constexpr std::int32_t MAX_BODY_SIZE = MAX_FRAME_SIZE - HEADER_SIZE;
};

}  // namespace Net
