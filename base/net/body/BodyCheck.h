#pragma once

#include "base/EnumNames.h"
#include "base/net/MessageBody.h"
#include "base/net/PacketRead.h"
#include "engine/log/Debug.h"
#include "engine/log/Exception.h"

#include <cstdint>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

namespace Net {

// A body whose bytes are all there but one of whose fields holds what the field cannot carry: an
// enumeration value outside its members, a float that is not finite, a role or a base outside
// the field's range. The peer's message is refused whole, so nothing of it is applied.
class MalformedBodyException : public Engine::FormatException {
public:
    [[gnu::always_inline]] explicit MalformedBodyException(std::string message,
                                                           std::source_location where = std::source_location::current())
        : Engine::FormatException(std::move(message), where) {}
    std::string_view TypeName() const override { return "System.IO.InvalidDataException"; }
};

// Throws MalformedBodyException naming the field and the value read.
[[noreturn]] void RefuseField(std::string_view field, long long value);
[[noreturn]] void RefuseField(std::string_view field, std::string_view value);

float ReadFinite(PacketRead& reader, std::string_view field);

// A byte that must be a member of E. An enumeration with a member -1 carries it as the byte 255.
template <NamedEnum E>
E ReadMember(PacketRead& reader, std::string_view field) {
    const std::uint8_t raw = reader.ReadByte();
    const E value = static_cast<E>(raw == 0xFF && EnumIsDefined(static_cast<E>(-1)) ? -1 : raw);
    if (!EnumIsDefined(value)) RefuseField(field, raw);
    return value;
}

// The body, or nothing when a field refuses it: the warning "Recv - <message> dropped, bad
// <field> <value>" is logged. A body cut short still raises EndOfStreamException, which the
// caller's reader loop reports.
template <MessageBody B>
std::optional<B> ReadOrDrop(PacketRead& reader) {
    try {
        return ReadBody<B>(reader);
    } catch (const MalformedBodyException& e) {
        Engine::Debug::LogWarning("Recv - " + EnumName(B::Number) + " dropped, bad " + e.Message());
        return std::nullopt;
    }
}

}  // namespace Net
