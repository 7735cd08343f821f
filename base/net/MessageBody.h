#pragma once

#include "base/Format.h"
#include "base/net/PACKET_ENCRYPT_TYPE.h"
#include "base/net/PacketRead.h"
#include "base/net/PacketWriter.h"
#include "base/net/SERVER_TYPE.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

// Names a body's or record's fields once, in the order they travel; its Read and Write then read
// and write `Tie()` (ReadTied, WriteTied), so a field added to the list is added to both.
#define VESK_FIELDS(...)                                    \
    auto Tie() { return std::tie(__VA_ARGS__); }            \
    auto Tie() const { return std::tie(__VA_ARGS__); }

namespace Net {

// A message body: the one definition of a message's fields that the client's codecs, the local
// server's handlers and the tests all read and write. A body type names its server and number;
// `Read` reads every field front to back (a short body raises EndOfStreamException) and `Write`
// writes them in the same order. A body that follows a result byte (most answers) says so with
// `ResultByte`; its fields are then those after that byte, present only when the result is 0.
// A request may name its encryption (`Encryption`); the others take the sender's default.
// The system messages, which both connections carry, name SERVER_MAX as their server.
template <class B>
concept MessageBody = std::default_initializable<B> && requires(B body, const B& written, PacketRead& reader,
                                                                PacketWriter& writer) {
    { B::Server } -> std::convertible_to<SERVER_TYPE>;
    static_cast<std::uint16_t>(B::Number);
    body.Read(reader);
    written.Write(writer);
};

template <class B>
constexpr bool HasResultByte() {
    if constexpr (requires { B::ResultByte; }) return B::ResultByte;
    return false;
}

template <class B>
constexpr PACKET_ENCRYPT_TYPE EncryptionOf(PACKET_ENCRYPT_TYPE fallback = PACKET_ENCRYPT_TYPE::pET_NONE) {
    if constexpr (requires { B::Encryption; }) return B::Encryption;
    return fallback;
}

// A second body type for a number that already has one: another reader of the same number with
// a layout of its own (the versus snapshot beside the season's). A dispatch by number finds the
// first type; the second is reached by its own reader.
template <class B>
constexpr bool IsSecondLayout() {
    if constexpr (requires { B::SecondLayout; }) return B::SecondLayout;
    return false;
}

template <MessageBody B>
constexpr std::uint16_t NumberOf() {
    return static_cast<std::uint16_t>(B::Number);
}

template <MessageBody B>
B ReadBody(PacketRead& reader) {
    B body;
    body.Read(reader);
    return body;
}

// A whole message as it travels: the result byte where the body has one (0 for success), then
// the fields when the result is 0.
template <MessageBody B>
void WriteMessage(PacketWriter& writer, const B& body, std::uint8_t result = 0) {
    if constexpr (HasResultByte<B>()) writer.Serialize(result);
    if (result == 0) body.Write(writer);
}

template <MessageBody B>
std::vector<std::uint8_t> MessageBytes(const B& body, std::uint8_t result = 0) {
    PacketWriter writer(NumberOf<B>(), EncryptionOf<B>());
    WriteMessage(writer, body, result);
    return {writer.Body().begin(), writer.Body().end()};
}

// Lists carry a one-byte count (0 to 255). A longer list cannot travel: the writer is refused
// and nothing of the message is sent.
inline constexpr std::size_t MaxListCount = 255;

template <class T>
void WriteValue(PacketWriter& writer, const T& value) {
    if constexpr (requires { value.Write(writer); }) {
        value.Write(writer);
    } else if constexpr (std::is_enum_v<T>) {
        writer.Serialize(static_cast<std::uint8_t>(value));
    } else {
        writer.Serialize(value);
    }
}

template <class T>
T ReadValue(PacketRead& reader) {
    if constexpr (requires(T value) { value.Read(reader); }) {
        T value{};
        value.Read(reader);
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        // The one byte WriteValue writes; the value is not checked against the members.
        return static_cast<T>(reader.ReadByte());
    } else if constexpr (std::is_same_v<T, bool>) {
        return reader.ReadBoolean();
    } else if constexpr (std::is_same_v<T, std::uint8_t>) {
        return reader.ReadByte();
    } else if constexpr (std::is_same_v<T, std::int16_t>) {
        return reader.ReadInt16();
    } else if constexpr (std::is_same_v<T, std::uint16_t>) {
        return reader.ReadUInt16();
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return reader.ReadInt32();
    } else if constexpr (std::is_same_v<T, std::uint32_t>) {
        return reader.ReadUInt32();
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return reader.ReadInt64();
    } else if constexpr (std::is_same_v<T, float>) {
        return reader.ReadFloat();
    } else if constexpr (std::is_same_v<T, double>) {
        return reader.ReadDouble();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return reader.ReadString();
    } else {
        static_assert(sizeof(T) == 0, "no wire form for this field type");
    }
}

template <class T>
void WriteList(PacketWriter& writer, const std::vector<T>& list) {
    if (list.size() > MaxListCount) {
        writer.Refuse(Text::Format("a list of {0} entries", list.size()));
        return;
    }
    writer.Serialize(static_cast<std::uint8_t>(list.size()));
    for (const T& entry : list) WriteValue(writer, entry);
}

template <class T>
std::vector<T> ReadList(PacketRead& reader) {
    const std::uint8_t count = reader.ReadByte();
    std::vector<T> list;
    list.reserve(count);
    for (std::uint8_t i = 0; i < count; ++i) list.push_back(ReadValue<T>(reader));
    return list;
}

// The body types of one feature, walked by the catalogue (tests, fuzzing, dispatch by number).
template <class... B>
struct BodyList {};

template <class... L>
struct JoinBodies;
template <>
struct JoinBodies<> {
    using type = BodyList<>;
};
template <class... A>
struct JoinBodies<BodyList<A...>> {
    using type = BodyList<A...>;
};
template <class... A, class... B, class... Rest>
struct JoinBodies<BodyList<A...>, BodyList<B...>, Rest...> {
    using type = typename JoinBodies<BodyList<A..., B...>, Rest...>::type;
};

// Calls visit.template operator()<B>() for the body type of `number` on `server` (never a second
// layout); false when the list has none.
template <class Visit, class... B>
bool VisitBody(BodyList<B...>, SERVER_TYPE server, std::uint16_t number, Visit&& visit) {
    return ((!IsSecondLayout<B>() && B::Server == server && NumberOf<B>() == number
                 ? (visit.template operator()<B>(), true)
                 : false) ||
            ...);
}

template <class Visit, class... B>
void ForEachBody(BodyList<B...>, Visit&& visit) {
    (visit.template operator()<B>(), ...);
}

}  // namespace Net
