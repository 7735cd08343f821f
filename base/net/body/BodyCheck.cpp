/*
 * Raises the exception for a field value that cannot be accepted; its message is the field name, a
 * space and the value, as ReadOrDrop logs it.
 */
#include "base/net/body/BodyCheck.h"

#include "base/Format.h"

#include <cmath>

namespace Net {

void RefuseField(std::string_view field, long long value) { RefuseField(field, Text::ToString(value)); }

void RefuseField(std::string_view field, std::string_view value) {
    throw MalformedBodyException(std::string(field) + " " + std::string(value));
}

float ReadFinite(PacketRead& reader, std::string_view field) {
    const float value = reader.ReadFloat();
    if (!std::isfinite(value)) RefuseField(field, std::to_string(value));
    return value;
}

}  // namespace Net
