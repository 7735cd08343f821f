/*
 * Reads single values out of a JSON object for the animation loaders. The readers look the key up
 * first and return true when it is missing, so false means that a value was present and refused. A
 * refused value has been logged by then, and the caller's variable keeps what it held, which lets
 * callers fill in defaults beforehand.
 */
#include "engine/animation/AnimationJson.h"

#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/serialize/MathCodec.h"
#include "engine/serialize/SerializeContext.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Engine::AnimationJson {

namespace {

// Null both for a missing key and for a value that is not an object, so the readers treat the two
// alike.
const nlohmann::json* Find(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

void WrongKind(std::string_view key, const nlohmann::json& value, const char* wanted, const std::string& where) {
    Debug::LogError(where + ": '" + std::string(key) + "' must be " + wanted + ", not " + value.dump());
}

}  // namespace

std::string Quoted(std::string_view text) {
    std::string quoted = "'";
    quoted.append(text).append("'");
    return quoted;
}

// Reports only: an unknown key does not stop the reading, and a value that is not an object passes
// without a word.
void CheckKeys(const nlohmann::json& object, std::initializer_list<std::string_view> known, const std::string& where) {
    if (!object.is_object()) return;
    for (const auto& [key, value] : object.items()) {
        bool found = false;
        for (std::string_view k : known) found = found || k == key;
        if (!found) Debug::LogError(where + ": unknown key '" + key + "' ignored");
    }
}

bool ReadFloat(const nlohmann::json& object, std::string_view key, float& out, const std::string& where) {
    const nlohmann::json* v = Find(object, key);
    if (!v) return true;
    // The kind is tested first because get throws on a text or a list. The range is tested as a
    // double: 1e300 is finite there but has no float to go to.
    if (!v->is_number() || !std::isfinite(v->get<double>()) ||
        std::fabs(v->get<double>()) > std::numeric_limits<float>::max()) {
        WrongKind(key, *v, "a finite number", where);
        return false;
    }
    out = v->get<float>();
    return true;
}

bool ReadInt(const nlohmann::json& object, std::string_view key, int& out, const std::string& where) {
    const nlohmann::json* v = Find(object, key);
    if (!v) return true;
    if (v->is_number_integer() && v->get<long long>() >= std::numeric_limits<int>::min() &&
        v->get<long long>() <= std::numeric_limits<int>::max()) {
        out = v->get<int>();
        return true;
    }
    // A whole number written with a point counts too: 3.0 gives 3, while 3.5 is refused. The range
    // test comes before the cast, which is undefined for a double outside int.
    if (v->is_number_float() && std::isfinite(v->get<double>()) && std::floor(v->get<double>()) == v->get<double>() &&
        std::fabs(v->get<double>()) <= std::numeric_limits<int>::max()) {
        out = static_cast<int>(v->get<double>());
        return true;
    }
    WrongKind(key, *v, "a 32-bit integer", where);
    return false;
}

bool ReadBool(const nlohmann::json& object, std::string_view key, bool& out, const std::string& where) {
    const nlohmann::json* v = Find(object, key);
    if (!v) return true;
    if (!v->is_boolean()) {
        WrongKind(key, *v, "true or false", where);
        return false;
    }
    out = v->get<bool>();
    return true;
}

bool ReadString(const nlohmann::json& object, std::string_view key, std::string& out, const std::string& where) {
    const nlohmann::json* v = Find(object, key);
    if (!v) return true;
    if (!v->is_string()) {
        WrongKind(key, *v, "a text", where);
        return false;
    }
    out = v->get<std::string>();
    return true;
}

bool ReadVector3(const nlohmann::json& object, std::string_view key, Vector3& out, const std::string& where) {
    const nlohmann::json* v = Find(object, key);
    if (!v) return true;
    ReadContext ctx(where);
    FieldScope scope(ctx, key);
    // The value is read into a copy and handed over only when the read counted no error, so one
    // that fails halfway leaves `out` whole. The context is new for this read, so its count covers
    // nothing else.
    Vector3 value = out;
    ReadFieldValue(*v, value, ctx);
    if (ctx.errorCount() > 0) return false;
    out = value;
    return true;
}

bool ReadRotation(const nlohmann::json& object, std::string_view key, Quaternion& out, const std::string& where) {
    const nlohmann::json* v = Find(object, key);
    if (!v) return true;
    ReadContext ctx(where);
    FieldScope scope(ctx, key);
    Quaternion value = out;
    ReadFieldValue(*v, value, ctx);
    if (ctx.errorCount() > 0) return false;
    out = value;
    return true;
}

const nlohmann::json* List(const nlohmann::json& object, std::string_view key, const std::string& where) {
    const nlohmann::json* v = Find(object, key);
    if (!v) return nullptr;
    if (!v->is_array()) {
        WrongKind(key, *v, "a list", where);
        return nullptr;
    }
    return v;
}

}  // namespace Engine::AnimationJson
