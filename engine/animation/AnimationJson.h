#pragma once

#include <nlohmann/json_fwd.hpp>

#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

struct Quaternion;
struct Vector3;

// Reading the animation documents: each reader leaves `out` alone when the key is missing,
// and logs an error naming `where` and the key when the value is of the wrong kind.
namespace AnimationJson {

// Logs every key of `object` that is not in `known`.
void CheckKeys(const nlohmann::json& object, std::initializer_list<std::string_view> known, const std::string& where);

bool ReadFloat(const nlohmann::json& object, std::string_view key, float& out, const std::string& where);
bool ReadInt(const nlohmann::json& object, std::string_view key, int& out, const std::string& where);
bool ReadBool(const nlohmann::json& object, std::string_view key, bool& out, const std::string& where);
bool ReadString(const nlohmann::json& object, std::string_view key, std::string& out, const std::string& where);
bool ReadVector3(const nlohmann::json& object, std::string_view key, Vector3& out, const std::string& where);
bool ReadRotation(const nlohmann::json& object, std::string_view key, Quaternion& out, const std::string& where);
// The list under `key`; null (and an error when present but not a list) otherwise.
const nlohmann::json* List(const nlohmann::json& object, std::string_view key, const std::string& where);

std::string Quoted(std::string_view text);

}  // namespace AnimationJson
}  // namespace Engine
