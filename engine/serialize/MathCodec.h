#pragma once

#include "engine/serialize/SerializeContext.h"

namespace Engine {

struct Color;
struct Color32;
struct Quaternion;
struct Rect;
struct Vector2;
struct Vector3;
struct Vector4;

// Field forms of the math values. Vectors: [x, y(, z, w)] or {"x": .., ...}. Quaternion:
// [x, y, z] as Euler degrees, [x, y, z, w] or {"x", "y", "z", "w"}. Color: [r, g, b(, a)],
// {"r", ..} or "#RRGGBB(AA)". Color32: [r, g, b, a] bytes or "#RRGGBBAA". Rect:
// [x, y, width, height] or {"x", "y", "width", "height"}. Written as lists (Color32 as hex),
// quaternions as four components so that a round trip is exact.
void ReadFieldValue(const Json& in, Vector2& out, ReadContext& ctx);
void ReadFieldValue(const Json& in, Vector3& out, ReadContext& ctx);
void ReadFieldValue(const Json& in, Vector4& out, ReadContext& ctx);
void ReadFieldValue(const Json& in, Quaternion& out, ReadContext& ctx);
void ReadFieldValue(const Json& in, Color& out, ReadContext& ctx);
void ReadFieldValue(const Json& in, Color32& out, ReadContext& ctx);
void ReadFieldValue(const Json& in, Rect& out, ReadContext& ctx);

void WriteFieldValue(const Vector2& value, Json& out, WriteContext& ctx);
void WriteFieldValue(const Vector3& value, Json& out, WriteContext& ctx);
void WriteFieldValue(const Vector4& value, Json& out, WriteContext& ctx);
void WriteFieldValue(const Quaternion& value, Json& out, WriteContext& ctx);
void WriteFieldValue(const Color& value, Json& out, WriteContext& ctx);
void WriteFieldValue(const Color32& value, Json& out, WriteContext& ctx);
void WriteFieldValue(const Rect& value, Json& out, WriteContext& ctx);

}  // namespace Engine
