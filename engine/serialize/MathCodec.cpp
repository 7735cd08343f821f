/*
 * Reads and writes vectors, rotations, colours and rectangles as JSON, through the ReadFieldValue
 * and WriteFieldValue overloads that the codec templates find by argument-dependent lookup. The
 * float types copy their components into a local array, let ReadFloats overlay what the document
 * gives, and assign the result only when it succeeds, so a bad value leaves the field unchanged.
 * Colours also accept hexadecimal text, parsed by ParseHex. Writers emit lists of numbers, except
 * Color32, which becomes a hexadecimal text.
 */
#include "engine/serialize/MathCodec.h"

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/serialize/FieldCodec.h"
#include "engine/serialize/HexDigit.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string>

namespace Engine {

namespace {

// The position of a name is its index in the float array, so the order here must match the order
// in which the readers and writers list the components.
constexpr std::array<const char*, 4> Xyzw = {"x", "y", "z", "w"};
constexpr std::array<const char*, 4> Rgba = {"r", "g", "b", "a"};
constexpr std::array<const char*, 4> RectNames = {"x", "y", "width", "height"};

// Reads `minCount` to `names.size()` numbers from a list, or from an object by name (missing
// names keep their values). Returns how many were given, 0 after logging a bad value.
template <size_t N>
size_t ReadFloats(const Json& in, const std::array<const char*, N>& names, size_t minCount, float* out,
                  std::string_view what, ReadContext& ctx) {
    std::array<double, N> values{};
    size_t given = 0;
    // Starting from the current values is what lets a missing name or a short list keep them.
    // Results go back to `out` only after the last number has been read.
    for (size_t i = 0; i < N; ++i) values[i] = out[i];
    if (in.is_array() && in.size() >= minCount && in.size() <= N) {
        for (size_t i = 0; i < in.size(); ++i) {
            FieldScope scope(ctx, i);
            // The limit is the largest finite float, so the cast to float at the end cannot
            // overflow.
            if (!Codec::ReadReal(in[i], 3.4028234663852886e38, values[i], ctx)) return 0;
        }
        given = in.size();
    } else if (in.is_object()) {
        for (const auto& [key, value] : in.items()) {
            // An unknown name is an error rather than skipped, so a misspelt key does not pass
            // unnoticed.
            size_t i = 0;
            while (i < N && key != names[i]) ++i;
            if (i == N) {
                ctx.Error("'" + key + "' is not a component of " + std::string(what));
                return 0;
            }
            FieldScope scope(ctx, key);
            if (!Codec::ReadReal(value, 3.4028234663852886e38, values[i], ctx)) return 0;
        }
        // An object counts as complete however few names it holds, even none. For a rotation this
        // means an object is always read as quaternion components, never as degrees.
        given = N;
    } else {
        ctx.Error("expected " + std::string(what) + ", got " + Codec::Shown(in));
        return 0;
    }
    for (size_t i = 0; i < N; ++i) out[i] = static_cast<float>(values[i]);
    return given;
}

void WriteFloats(std::initializer_list<float> values, Json& out) {
    out = Json::array();
    // Each new item starts as null and is filled in place; WriteFloat gives the short decimal form
    // and the texts for non-finite values.
    for (float v : values) Codec::WriteFloat(v, out.emplace_back());
}

std::optional<std::array<int, 4>> ParseHex(const std::string& text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // Alpha starts at 255, so the six-digit form is opaque: "#FF8000" gives 255, 128, 0, 255.
    std::array<int, 4> bytes{0, 0, 0, 255};
    // Each step takes the two digits at i + 1 and i + 2, just past the '#'. With 7 characters i
    // runs over 0, 2, 4, with 9 also 6, and i / 2 is the byte's index. "80" gives 8 * 16 + 0 =
    // 128.
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        int value = 0;
        for (size_t k = 1; k <= 2; ++k) {
            char c = text[i + k];
            int digit = HexDigitValue(c);
            if (digit < 0) return std::nullopt;
            value = value * 16 + digit;
        }
        bytes[i / 2] = value;
    }
    return bytes;
}

// `in` must be a text, since get<std::string> throws for other kinds; both callers test that
// first.
bool ReadHexColor(const Json& in, std::array<int, 4>& bytes, ReadContext& ctx) {
    std::optional<std::array<int, 4>> parsed = ParseHex(in.get<std::string>());
    if (!parsed) {
        ctx.Error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + Codec::Shown(in));
        return false;
    }
    bytes = *parsed;
    return true;
}

}  // namespace

void ReadFieldValue(const Json& in, Vector2& out, ReadContext& ctx) {
    float v[2] = {out.x, out.y};
    if (ReadFloats(in, std::array<const char*, 2>{"x", "y"}, 2, v, "a 2-vector", ctx)) out = {v[0], v[1]};
}

void ReadFieldValue(const Json& in, Vector3& out, ReadContext& ctx) {
    float v[3] = {out.x, out.y, out.z};
    if (ReadFloats(in, std::array<const char*, 3>{"x", "y", "z"}, 3, v, "a 3-vector", ctx)) out = {v[0], v[1], v[2]};
}

void ReadFieldValue(const Json& in, Vector4& out, ReadContext& ctx) {
    float v[4] = {out.x, out.y, out.z, out.w};
    if (ReadFloats(in, Xyzw, 4, v, "a 4-vector", ctx)) out = {v[0], v[1], v[2], v[3]};
}

void ReadFieldValue(const Json& in, Quaternion& out, ReadContext& ctx) {
    float v[4] = {out.x, out.y, out.z, out.w};
    size_t given = ReadFloats(in, Xyzw, 3, v, "a rotation ([x, y, z] degrees or [x, y, z, w])", ctx);
    // The length of the list decides the meaning: [0, 90, 0] is an angle in degrees about y, [0,
    // 0, 0, 1] the four components as they are. The writer emits four, so a stored rotation reads
    // back without passing through angles.
    if (given == 3) {
        out = Quaternion::Euler(v[0], v[1], v[2]);
    } else if (given == 4) {
        out = {v[0], v[1], v[2], v[3]};
    }
}

void ReadFieldValue(const Json& in, Color& out, ReadContext& ctx) {
    if (in.is_string()) {
        std::array<int, 4> bytes{};
        if (ReadHexColor(in, bytes, ctx)) {
            out = {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
        }
        return;
    }
    // A list of three numbers means an opaque colour, whatever alpha the field had. An object
    // keeps the old alpha unless it names "a", so {"r": 1} changes red alone.
    float v[4] = {out.r, out.g, out.b, 1.0f};
    if (in.is_object()) v[3] = out.a;
    if (ReadFloats(in, Rgba, 3, v, "a colour", ctx)) out = {v[0], v[1], v[2], v[3]};
}

void ReadFieldValue(const Json& in, Color32& out, ReadContext& ctx) {
    std::array<int, 4> bytes{};
    if (in.is_string()) {
        if (!ReadHexColor(in, bytes, ctx)) return;
    } else if (in.is_array() && in.size() == 4) {
        for (size_t i = 0; i < 4; ++i) {
            FieldScope scope(ctx, i);
            std::int64_t value = 0;
            // The range 0 to 255 makes the narrowing casts below exact. Leaving here on a bad item
            // drops the bytes already read, and `out` stays as it was.
            if (!Codec::ReadInteger(in[i], 0, 255, value, ctx)) return;
            bytes[i] = static_cast<int>(value);
        }
    } else {
        ctx.Error("expected a colour \"#RRGGBBAA\" or [r, g, b, a] bytes, got " + Codec::Shown(in));
        return;
    }
    out = {static_cast<std::uint8_t>(bytes[0]), static_cast<std::uint8_t>(bytes[1]),
           static_cast<std::uint8_t>(bytes[2]), static_cast<std::uint8_t>(bytes[3])};
}

void ReadFieldValue(const Json& in, Rect& out, ReadContext& ctx) {
    float v[4] = {out.x, out.y, out.width, out.height};
    if (ReadFloats(in, RectNames, 4, v, "a rectangle", ctx)) out = {v[0], v[1], v[2], v[3]};
}

void WriteFieldValue(const Vector2& value, Json& out, WriteContext&) { WriteFloats({value.x, value.y}, out); }
void WriteFieldValue(const Vector3& value, Json& out, WriteContext&) {
    WriteFloats({value.x, value.y, value.z}, out);
}
void WriteFieldValue(const Vector4& value, Json& out, WriteContext&) {
    WriteFloats({value.x, value.y, value.z, value.w}, out);
}
void WriteFieldValue(const Quaternion& value, Json& out, WriteContext&) {
    WriteFloats({value.x, value.y, value.z, value.w}, out);
}
// Written as floats because hexadecimal text would round each channel to steps of 1/255 and could
// not hold values above 1.
void WriteFieldValue(const Color& value, Json& out, WriteContext&) {
    WriteFloats({value.r, value.g, value.b, value.a}, out);
}
void WriteFieldValue(const Color32& value, Json& out, WriteContext&) {
    // Room for '#', eight digits and the terminating zero.
    char text[10];
    // The zero padding keeps the length at 9, which ParseHex requires: a channel of 5 must appear
    // as "05".
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", value.r, value.g, value.b, value.a);
    out = text;
}
void WriteFieldValue(const Rect& value, Json& out, WriteContext&) {
    WriteFloats({value.x, value.y, value.width, value.height}, out);
}

}  // namespace Engine
